// The contents of a class without the v flag: characters, class escapes and ranges.
#include "regex/grammar.h"
#include "unicode/ascii.h"

namespace kiv::regex {
namespace {

// Under Annex B a pattern is made of UTF-16 code units, so a character beyond U+FFFF is two members of a class: `first`
// may end a range and `last` may begin one. In every other case the two are equal.
struct ClassAtom {
  bool is_class_escape = false;
  char32_t first = 0;
  char32_t last = 0;
};

std::optional<char32_t> parse_class_character(RegexParseState& p) {
  Cursor& cursor = p.cursor;
  if (!cursor.at('\\')) return parse_source_character(cursor);
  if (cursor.eat("\\b")) return '\b';
  if (cursor.eat("\\-")) return '-';

  // Inside a class, Annex B has more control letters.
  if (!p.options.unicode && cursor.at("\\c") && (is_digit(cursor.peek(2)) || cursor.peek(2) == '_')) {
    cursor.skip(2);
    return control_character(cursor.take());
  }
  if (at_literal_backslash(p)) return cursor.take();
  cursor.skip();
  return parse_regex_escape(p);
}

std::optional<ClassAtom> parse_class_atom(RegexParseState& p) {
  if (at_class_escape(p)) {
    if (!parse_class_escape(p)) return std::nullopt;
    return ClassAtom{.is_class_escape = true};
  }
  const std::optional<char32_t> c = parse_class_character(p);
  if (!c) return std::nullopt;
  if (p.options.unicode || *c <= max_code_unit) return ClassAtom{.first = *c, .last = *c};
  return ClassAtom{.first = high_surrogate_of(*c), .last = low_surrogate_of(*c)};
}

bool is_valid_range(const ClassAtom& from, const ClassAtom& to, RegexOptions options) {
  // Annex B reads `\d-z` as three members.
  if (from.is_class_escape || to.is_class_escape) return !options.unicode;
  return from.last <= to.first;
}

// A `-` that is the last member of its class stands for itself.
bool eat_range_dash(Cursor& cursor) { return !cursor.at("-]") && cursor.eat('-'); }

}  // namespace

bool parse_class_ranges(RegexParseState& p) {
  while (!p.cursor.at(']')) {
    std::optional<ClassAtom> from = parse_class_atom(p);
    if (!from) return false;
    while (eat_range_dash(p.cursor)) {
      const std::optional<ClassAtom> to = parse_class_atom(p);
      if (!to || !is_valid_range(*from, *to, p.options)) return false;
      if (to->first == to->last) break;
      from = to;  // The range took only the high surrogate, so the low one may begin another.
    }
  }
  return true;
}

}  // namespace kiv::regex
