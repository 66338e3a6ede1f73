// Single characters, as written or escaped. Each rule gives the code point, by which class ranges are ordered.
#include <charconv>
#include <cstdint>

#include "regex/grammar.h"
#include "unicode/ascii.h"

namespace kiv::regex {
namespace {

constexpr std::string_view syntax_characters = "^$\\.*+?()[]{}|";

constexpr bool is_line_terminator(char32_t c) { return c == '\n' || c == '\r' || c == U'\u2028' || c == U'\u2029'; }

// Empty when there are no digits or their value overflows.
std::optional<char32_t> hex_value(std::string_view digits) {
  uint32_t value = 0;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ec != std::errc()) return std::nullopt;
  return value;
}

// Reads nothing unless all `count` digits are there.
std::optional<char32_t> parse_hex_digits(Cursor& cursor, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (!is_hex_digit(cursor.peek(i))) return std::nullopt;
  }
  const std::string_view digits(cursor.position(), count);
  cursor.skip(count);
  return hex_value(digits);
}

std::optional<char32_t> parse_code_unit(Cursor& cursor) { return parse_hex_digits(cursor, 4); }

// As many as three digits, while the value fits a byte: `\400` is `\40` and then `0`.
char32_t parse_legacy_octal_escape(Cursor& cursor) {
  char32_t value = 0;
  for (int remaining = cursor.peek() <= '3' ? 3 : 2; remaining > 0 && is_octal_digit(cursor.peek()); --remaining)
    value = value * 8 + (cursor.take() - '0');
  return value;
}

// Whether a backslash before `c` just means `c`.
bool is_identity_escape(char32_t c, RegexOptions options) {
  if (options.unicode) return c == '/' || is_one_of(c, syntax_characters);
  return c != 'k' || !options.named_groups;
}

}  // namespace

std::optional<char32_t> parse_source_character(Cursor& cursor) {
  const std::optional<char32_t> c = cursor.take_code_point();
  return c && is_line_terminator(*c) ? std::nullopt : c;
}

bool at_literal_backslash(const RegexParseState& p) {
  return !p.options.unicode && p.cursor.at("\\c") && !is_letter(p.cursor.peek(2));
}

// \u{1F600}   \uD83D\uDE00   \u0041
std::optional<char32_t> parse_regex_unicode_escape(Cursor& cursor) {
  if (cursor.eat('{')) {
    const std::optional<char32_t> value = hex_value(cursor.take_while(is_hex_digit));
    return value && *value <= max_code_point && cursor.eat('}') ? value : std::nullopt;
  }

  const std::optional<char32_t> unit = parse_code_unit(cursor);
  if (!unit || !is_high_surrogate(*unit)) return unit;

  Cursor ahead = cursor;
  const std::optional<char32_t> low = ahead.eat("\\u") ? parse_code_unit(ahead) : std::nullopt;
  if (!low || !is_low_surrogate(*low)) return unit;
  cursor = ahead;
  return combine_surrogates(*unit, *low);
}

std::optional<char32_t> parse_regex_escape(RegexParseState& p) {
  Cursor& cursor = p.cursor;
  const bool unicode = p.options.unicode;
  if (!unicode && is_octal_digit(cursor.peek())) return parse_legacy_octal_escape(cursor);

  const std::optional<char32_t> c = parse_source_character(cursor);
  if (!c) return std::nullopt;
  switch (*c) {
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case 'c':
      if (!is_letter(cursor.peek())) return std::nullopt;
      return control_character(cursor.take());
    case '0':
      if (is_digit(cursor.peek())) return std::nullopt;
      return '\0';
    // Under Annex B, `\u` and `\x` without their digits are the letters themselves.
    case 'u': return unicode ? parse_regex_unicode_escape(cursor) : parse_code_unit(cursor).value_or('u');
    case 'x': return unicode ? parse_hex_digits(cursor, 2) : parse_hex_digits(cursor, 2).value_or('x');
    default: return is_identity_escape(*c, p.options) ? c : std::nullopt;
  }
}

}  // namespace kiv::regex
