// The rules that the files of the pattern grammar call in one another. A rule that succeeds leaves the cursor after
// what it read. One that fails, with `false` or an empty result, leaves it anywhere: the pattern is invalid.
#pragma once

#include <optional>
#include <string_view>

#include "regex/parse_state.h"

namespace kiv::regex {

// What a class or a class escape matches, as far as validity depends on it.
struct CharacterSet {
  bool may_contain_strings = false;
};

// A set that may contain strings has no complement.
constexpr std::optional<CharacterSet> complement(CharacterSet set) {
  return set.may_contain_strings ? std::nullopt : std::optional(set);
}

// pattern.cpp
[[nodiscard]] bool parse_regex_pattern(RegexParseState& p);
[[nodiscard]] bool parse_regex_disjunction(RegexParseState& p);

// groups.cpp
[[nodiscard]] bool parse_group(RegexParseState& p);            // At the `(`.
[[nodiscard]] bool parse_group_body(RegexParseState& p);       // After an opening such as `(?=`.
[[nodiscard]] bool parse_group_reference(RegexParseState& p);  // After the `\k`.

// characters.cpp
[[nodiscard]] std::optional<char32_t> parse_source_character(Cursor& cursor);
[[nodiscard]] std::optional<char32_t> parse_regex_escape(RegexParseState& p);      // After the backslash.
[[nodiscard]] std::optional<char32_t> parse_regex_unicode_escape(Cursor& cursor);  // After the `\u`.
// Whether the cursor is at a backslash that stands for itself. Annex B allows that before a `c` with no control letter.
bool at_literal_backslash(const RegexParseState& p);

// class_escapes.cpp
bool at_class_escape(const RegexParseState& p);
[[nodiscard]] std::optional<CharacterSet> parse_class_escape(RegexParseState& p);  // Where `at_class_escape` holds.

// class_ranges.cpp
[[nodiscard]] bool parse_class_ranges(RegexParseState& p);  // Up to the `]`.

// class_sets.cpp
[[nodiscard]] std::optional<CharacterSet> parse_character_class(RegexParseState& p);  // At the `[`.

// What `\c` makes of the character after it.
constexpr char32_t control_character(char c) { return c % 32; }

constexpr bool is_one_of(char32_t c, std::string_view ascii_characters) {
  return is_ascii(c) && ascii_characters.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace kiv::regex
