// The top of the pattern grammar: disjunctions, terms, assertions, atoms and quantifiers.
#include <algorithm>
#include <charconv>
#include <compare>
#include <cstdint>
#include <limits>

#include "regex/grammar.h"
#include "unicode/ascii.h"

namespace kiv::regex {
namespace {

enum class Quantifier : uint8_t { None, Valid, OutOfOrder };

// Bounds may have any number of digits, so they are never converted to numbers.
std::strong_ordering compare_decimal_strings(std::string_view a, std::string_view b) {
  a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
  b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
  return a.size() == b.size() ? a <=> b : a.size() <=> b.size();
}

std::string_view parse_decimal_digits(Cursor& cursor) { return cursor.take_while(is_digit); }

// *   +   ?   {n}   {n,}   {n,m}
// Reads nothing when there is none.
Quantifier parse_quantifier(Cursor& cursor) {
  if (cursor.eat('*') || cursor.eat('+') || cursor.eat('?')) return Quantifier::Valid;

  Cursor ahead = cursor;
  if (!ahead.eat('{')) return Quantifier::None;
  const std::string_view minimum = parse_decimal_digits(ahead);
  const std::string_view maximum = ahead.eat(',') ? parse_decimal_digits(ahead) : "";
  if (minimum.empty() || !ahead.eat('}')) return Quantifier::None;

  cursor = ahead;
  const bool in_order = maximum.empty() || std::is_lteq(compare_decimal_strings(minimum, maximum));
  return in_order ? Quantifier::Valid : Quantifier::OutOfOrder;
}

bool parse_optional_quantifier(Cursor& cursor) {
  const Quantifier quantifier = parse_quantifier(cursor);
  if (quantifier == Quantifier::Valid) cursor.eat('?');
  return quantifier != Quantifier::OutOfOrder;
}

void parse_backreference(RegexParseState& p) {
  const std::string_view digits = parse_decimal_digits(p.cursor);
  // Annex B reads a number that names no group as an octal escape or as plain digits.
  if (!p.options.unicode) return;

  uint32_t number = std::numeric_limits<uint32_t>::max();  // Stays so when the digits overflow.
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  p.max_backreference = std::max(p.max_backreference, number);
}

bool parse_atom_escape(RegexParseState& p) {
  if (at_class_escape(p)) return parse_class_escape(p).has_value();
  if (at_literal_backslash(p)) return p.cursor.eat('\\');

  p.cursor.skip();
  if (is_digit(p.cursor.peek()) && !p.cursor.at('0')) {
    parse_backreference(p);
    return true;
  }
  if (p.options.named_groups && p.cursor.eat('k')) return parse_group_reference(p);
  return parse_regex_escape(p).has_value();
}

bool parse_regex_atom(RegexParseState& p) {
  switch (p.cursor.peek()) {
    case '(': return parse_group(p);
    case '[': return parse_character_class(p).has_value();
    case '\\': return parse_atom_escape(p);
    case '*':
    case '+':
    case '?':
    case '{':
    case '}':
    case ']':
      // A quantifier here has nothing to repeat. Any other bracket is an ordinary character under Annex B.
      if (p.options.unicode || parse_quantifier(p.cursor) != Quantifier::None) return false;
      [[fallthrough]];
    default: return parse_source_character(p.cursor).has_value();
  }
}

// An assertion, or an atom with an optional quantifier. A quantifier after an assertion is left for the next term to
// refuse.
bool parse_term(RegexParseState& p) {
  Cursor& cursor = p.cursor;
  if (cursor.eat('^') || cursor.eat('$') || cursor.eat("\\b") || cursor.eat("\\B")) return true;
  if (cursor.eat("(?<=") || cursor.eat("(?<!")) return parse_group_body(p);
  if (cursor.eat("(?=") || cursor.eat("(?!")) {
    // Annex B lets a lookahead be repeated.
    return parse_group_body(p) && (p.options.unicode || parse_optional_quantifier(cursor));
  }
  return parse_regex_atom(p) && parse_optional_quantifier(cursor);
}

bool parse_regex_alternative(RegexParseState& p) {
  while (!p.cursor.at_end() && !p.cursor.at('|') && !p.cursor.at(')')) {
    if (!parse_term(p)) return false;
  }
  return true;
}

}  // namespace

bool parse_regex_disjunction(RegexParseState& p) {
  DisjunctionFrame& frame = p.frames[p.depth];
  frame.start = p.cursor.position();
  do {
    frame.alternative_start = p.cursor.position();
    if (!parse_regex_alternative(p)) return false;
  } while (p.cursor.eat('|'));
  return true;
}

bool parse_regex_pattern(RegexParseState& p) { return parse_regex_disjunction(p) && p.cursor.at_end(); }

}  // namespace kiv::regex
