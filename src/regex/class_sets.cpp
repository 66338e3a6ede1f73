// Character classes, and what the v flag adds to them: nesting, intersection, subtraction and strings.
#include <cstdint>

#include "regex/grammar.h"

namespace kiv::regex {
namespace {

constexpr std::string_view class_set_syntax_characters = "()[]{}/-\\|";
constexpr std::string_view reserved_when_doubled = "&!#$%*+,.:;<=>?@^`~";
constexpr std::string_view escapable_punctuators = "&-!#%,:;<=>@`~";

struct ClassSetOperand {
  CharacterSet set{};
  bool is_range = false;  // Only a union may hold a bare range.
};

std::optional<char32_t> parse_class_set_character(RegexParseState& p) {
  Cursor& cursor = p.cursor;
  if (cursor.eat('\\')) {
    if (cursor.eat('b')) return '\b';
    if (is_one_of(cursor.peek(), escapable_punctuators)) return cursor.take();
    return parse_regex_escape(p);
  }
  const char c = cursor.peek();
  if (is_one_of(c, class_set_syntax_characters)) return std::nullopt;
  if (c == cursor.peek(1) && is_one_of(c, reserved_when_doubled)) return std::nullopt;
  return parse_source_character(cursor);
}

// One alternative of `\q{...}`. Anything but exactly one character is a string, even nothing at all.
std::optional<CharacterSet> parse_class_string(RegexParseState& p) {
  size_t length = 0;
  for (; !p.cursor.at('|') && !p.cursor.at('}'); ++length) {
    if (!parse_class_set_character(p)) return std::nullopt;
  }
  return CharacterSet{.may_contain_strings = length != 1};
}

// The rest of \q{ ClassString | ClassString ... }
std::optional<CharacterSet> parse_class_strings(RegexParseState& p) {
  CharacterSet all;
  do {
    const std::optional<CharacterSet> string = parse_class_string(p);
    if (!string) return std::nullopt;
    all.may_contain_strings |= string->may_contain_strings;
  } while (p.cursor.eat('|'));
  p.cursor.skip();  // A string ends only at `|` or `}`.
  return all;
}

std::optional<ClassSetOperand> parse_character_or_range(RegexParseState& p) {
  const std::optional<char32_t> from = parse_class_set_character(p);
  if (!from) return std::nullopt;
  if (p.cursor.at("--") || !p.cursor.eat('-')) return ClassSetOperand{};

  const std::optional<char32_t> to = parse_class_set_character(p);
  if (!to || *from > *to) return std::nullopt;
  return ClassSetOperand{.is_range = true};
}

std::optional<ClassSetOperand> as_operand(std::optional<CharacterSet> set) {
  if (!set) return std::nullopt;
  return ClassSetOperand{.set = *set};
}

std::optional<ClassSetOperand> parse_class_set_operand(RegexParseState& p) {
  if (p.cursor.at('[')) return as_operand(parse_nested(p, parse_character_class));
  if (at_class_escape(p)) return as_operand(parse_class_escape(p));
  if (p.cursor.eat("\\q{")) return as_operand(parse_class_strings(p));
  return parse_character_or_range(p);
}

enum class SetOperator : uint8_t { Union, Intersection, Subtraction };

// A union has no sign: its operands just follow one another.
SetOperator parse_set_operator(Cursor& cursor) {
  // Left alone, `&&&` is refused as a doubled punctuator.
  if (!cursor.at("&&&") && cursor.eat("&&")) return SetOperator::Intersection;
  return cursor.eat("--") ? SetOperator::Subtraction : SetOperator::Union;
}

CharacterSet combine(CharacterSet left, SetOperator op, CharacterSet right) {
  if (op == SetOperator::Union) return {left.may_contain_strings || right.may_contain_strings};
  if (op == SetOperator::Intersection) return {left.may_contain_strings && right.may_contain_strings};
  return left;
}

// Up to the `]`. The operators have no precedence, so one class may use only one of them.
std::optional<CharacterSet> parse_class_set_expression(RegexParseState& p) {
  if (p.cursor.at(']')) return CharacterSet{};
  const std::optional<ClassSetOperand> first = parse_class_set_operand(p);
  if (!first) return std::nullopt;

  Cursor ahead = p.cursor;
  const SetOperator op = parse_set_operator(ahead);
  const auto is_allowed = [op](ClassSetOperand operand) { return op == SetOperator::Union || !operand.is_range; };
  if (!is_allowed(*first)) return std::nullopt;

  CharacterSet result = first->set;
  while (!p.cursor.at(']')) {
    if (parse_set_operator(p.cursor) != op) return std::nullopt;
    const std::optional<ClassSetOperand> next = parse_class_set_operand(p);
    if (!next || !is_allowed(*next)) return std::nullopt;
    result = combine(result, op, next->set);
  }
  return result;
}

std::optional<CharacterSet> parse_class_contents(RegexParseState& p) {
  if (p.options.unicode_sets) return parse_class_set_expression(p);
  return parse_class_ranges(p) ? std::optional(CharacterSet{}) : std::nullopt;
}

}  // namespace

// [ ClassContents ]   [^ ClassContents ]
std::optional<CharacterSet> parse_character_class(RegexParseState& p) {
  p.cursor.skip();
  const bool negated = p.cursor.eat('^');
  const std::optional<CharacterSet> contents = parse_class_contents(p);
  if (!contents || !p.cursor.eat(']')) return std::nullopt;
  return negated ? complement(*contents) : contents;
}

}  // namespace kiv::regex
