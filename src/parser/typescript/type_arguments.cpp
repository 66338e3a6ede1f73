// Type arguments, and whether a `<` after an expression opens them or is an operator.
#include "parser/speculation.h"
#include "parser/typescript/angle_brackets.h"
#include "parser/typescript/type_grammar.h"

namespace kiv {
namespace {

constexpr Message empty_type_arguments{"A type argument list cannot be empty"};
constexpr Message unclosed_type_arguments{"Expected '>' to close a type argument list", unclosed_angle_help};

// After an expression only a plain `>` closes the list: `a < b >> c` and `a < b >= c` are operators throughout.
enum class Closer : uint8_t { MaySplit, Plain };

// < Type, … >
Parsed parse_type_arguments(Parser& p, Closer closer) {
  const Offset start = p.token.start;
  ListBuilder types(p);
  TRY(parse_angle_list_items(p, types, empty_type_arguments, parse_type));
  if (closer == Closer::Plain && !at(p, TokenKind::Greater)) return failure;
  TRY(parse_closing_angle_bracket(p, unclosed_type_arguments));
  return finish(p, start, TsTypeParameterInstantiation{types.copy_to_extra()});
}

// A list inside an attempt. The pre-scan keeps a long chain of comparisons, `a < b < c < …`, from being followed as
// lists inside lists.
Parsed try_type_arguments_after_name(Parser& p) {
  const SpeculationKey key = speculation_key(p, Attempt::TypeArguments);
  if (p.failed_speculations.contains(key) || !prescan_angle_brackets(p)) return failure;
  const Parsed list = parse_type_arguments(p, Closer::MaySplit);
  if (list.failed()) p.failed_speculations.insert(key);
  return list;
}

// What could be the right operand of a `>` speaks against type arguments, except for the arguments of a call.
bool may_follow_type_arguments(const Token& token) {
  using enum TokenKind;
  const TokenKind kind = token.kind;
  if (is_any(kind, LeftParen, NoSubstitutionTemplate, TemplateHead)) return true;
  if (is_any(kind, Less, Greater, Plus, Minus)) return false;
  if (token.newline_before() || is_any(kind, As, Satisfies)) return true;
  return !is_usable_as_identifier(kind) && !is_numeric(kind) && !is_prefix_operator(kind) &&
         !is_any(kind, True, False, Null, Function, Class, Super, Import, New, This, String, RegExp, LeftBrace,
                 LeftBracket, PlusPlus, MinusMinus, Ellipsis, At, PrivateName);
}

Parsed parse_expression_type_arguments(Parser& p) {
  const ScopedValue depth(p.speculation_depth, p.speculation_depth + 1);
  TRY_LET(list, parse_type_arguments(p, Closer::Plain));
  if (!may_follow_type_arguments(p.token)) return failure;
  return list;
}

bool is_known_operator(Parser& p) {
  // The outermost attempt costs less than a scan would, so it only uses what earlier scans have found.
  if (is_speculating(p) ? !prescan_angle_brackets(p) : p.memos.unmatched_angles.contains(p.token.start)) return true;
  return p.failed_speculations.contains(speculation_key(p, Attempt::TypeArguments));
}

}  // namespace

Parsed parse_type_arguments_after_name(Parser& p) {
  return is_speculating(p) ? try_type_arguments_after_name(p) : parse_type_arguments(p, Closer::MaySplit);
}

MaybeParsed try_expression_type_arguments(Parser& p) {
  TRY_LET(next, peek_or_fail(p));
  if (!is_type_start_token(next.kind) && next.kind != TokenKind::Greater) return absent;
  if (is_known_operator(p)) return absent;
  return speculate(p, Attempt::ExpressionTypeArguments, [&] { return parse_expression_type_arguments(p); });
}

}  // namespace kiv
