// The climbing loop and the operators that follow an operand.
#include <algorithm>
#include <array>

#include "ast/queries.h"
#include "parser/expressions/chains.h"
#include "parser/expressions/operands.h"
#include "parser/expressions/operator_codes.h"
#include "parser/expressions/patterns.h"
#include "parser/identifiers.h"
#include "parser/typescript/types.h"

namespace kiv {
namespace {

constexpr Message unary_before_exponent{
    "The left-hand side of '**' cannot be an unparenthesized unary expression",
    "Add parentheses to make precedence explicit, for example `(-x) ** y` or `-(x ** y)`."};
constexpr Message assertion_before_exponent{"The left-hand side of '**' cannot be an unparenthesized type assertion",
                                            "Add parentheses to make precedence explicit, for example `(<T>x) ** y`."};
constexpr Message await_before_exponent{"The left-hand side of '**' cannot be an unparenthesized await expression",
                                        "Add parentheses to make precedence explicit, for example `(await x) ** y`."};
constexpr Message mixed_coalescing{"Logical expressions and nullish coalescing cannot be mixed"};
constexpr Message unexpected_arrow{"Unexpected '=>'"};
constexpr Message cast_changes_grouping{
    "An unparenthesized `as` or `satisfies` expression cannot be followed by an operator that would bind differently "
    "after type erasure",
    "Wrap the expression in parentheses."};
constexpr Message missing_conditional_colon{
    "Expected ':' after conditional expression consequent",
    "The ternary operator requires a colon (:) to separate the consequent and alternate expressions."};
constexpr Message unexpected_operator{
    "Unexpected token '{}' in expression",
    "This token cannot be used here. Expected an operator, semicolon, or end of expression."};

// For each kind of node, the greatest binding power of an operator that may take it as its left operand, in a byte.
constexpr auto expression_classes = [] {
  using enum NodeKind;
  constexpr auto byte = [](Precedence level) { return static_cast<uint8_t>(level); };
  std::array<uint8_t, node_kind_names.size()> classes{};
  // Kinds not named below are Primary: they may be followed by member accesses and calls as well
  // as by operators.
  classes.fill(byte(Precedence::Primary));
  for (const NodeKind kind : {BinaryExpression, LogicalExpression, UnaryExpression, UpdateExpression, AwaitExpression,
                              TsAsExpression, TsSatisfiesExpression, TsTypeAssertion}) {
    // An operator above Unary cannot take these whole. Looser ones can, so after `a + b` the loop
    // may go on with `- c`.
    classes[static_cast<uint8_t>(kind)] = byte(Precedence::Unary);
  }
  for (const NodeKind kind :
       {ConditionalExpression, AssignmentExpression, ArrowFunctionExpression, SequenceExpression, YieldExpression}) {
    // Only a comma may follow these. After `() => {}` a `+` binds more tightly than Comma, so the
    // loop stops there and does not add to the function.
    classes[static_cast<uint8_t>(kind)] = byte(Precedence::Comma);
  }
  return classes;
}();

Precedence expression_class(const Parser& p, NodeId node) {
  return static_cast<Precedence>(expression_classes[static_cast<uint8_t>(p.ast.kind(node))]);
}

// After a line break these begin the next statement.
bool starts_new_statement(const Token& token) {
  using enum TokenKind;
  // These two carry on across a line break; only when spelled with an escape do they end the
  // expression here.
  if (is_any(token.kind, In, Instanceof)) return token.escaped();
  return is_any(token.kind, PlusPlus, MinusMinus, As, Satisfies, Bang);
}

// The binding power of the current token where it stands, or None if it is no operator there.
Precedence operator_power(const Parser& p) {
  if (p.token.newline_before() && starts_new_statement(p.token)) [[unlikely]]
    return Precedence::None;
  // After an operand `!` is the non-null assertion of TypeScript and binds like a call. In plain
  // JavaScript it is no operator in this place.
  if (at(p, TokenKind::Bang)) [[unlikely]]
    return p.typescript ? Precedence::Call : Precedence::None;
  return binding_power(p.token.kind);
}

// What the right operand of an operator that groups to the left must bind at least as tightly as. The levels of those
// operators have no gaps between them, so the next one up is always a level of its own.
constexpr Precedence tighter(Precedence level) { return static_cast<Precedence>(static_cast<uint32_t>(level) + 1); }

Offset start_of(const Parser& p, NodeId node) { return p.ast.span(node).start; }

void check_exponent_base(Parser& p, NodeId left) {
  // Casts are looked through, since they disappear with the types and leave the operand below as
  // the base. An error does not stop the exponentiation from being built.
  const NodeId base = without(p.ast, left, Wrapper::Cast);
  if (p.ast.is<UnaryExpression>(base)) push_diagnostic(p, p.ast.span(base), unary_before_exponent);
  if (p.ast.is<TsTypeAssertion>(base)) push_diagnostic(p, p.ast.span(base), assertion_before_exponent);
  if (p.ast.is<AwaitExpression>(base)) push_diagnostic(p, p.ast.span(base), await_before_exponent);
}

// After the operator.
[[gnu::always_inline]] inline Parsed parse_right_operand(Parser& p, NodeId left, TokenKind op, Precedence minimum) {
  // `minimum` settles the grouping: one level above that of the operator groups to the left, its
  // own level groups to the right.
  TRY_LET(right, parse_expression_at(p, minimum));
  return finish(p, start_of(p, left), BinaryExpression{.left = left, .right = right, .op = binary_operator(op)});
}

[[gnu::always_inline]] inline Parsed parse_binary_expression(Parser& p, NodeId left) {
  // Saved before advancing, as the operator decides both the level of the right operand and the
  // code in the node.
  const TokenKind op = p.token.kind;
  TRY(advance_token(p));
  // In `a - b - c` the right operand of the first `-` must bind more tightly than `-`, so it is
  // just `b`. The loop then takes the second `-` with `a - b` on its left.
  return parse_right_operand(p, left, op, tighter(binding_power(op)));
}

// It groups to the right.
Parsed parse_exponentiation(Parser& p, NodeId left) {
  check_exponent_base(p, left);
  TRY(advance_token(p));
  // Accepting the same level again makes `a ** b ** c` into `a ** (b ** c)`.
  return parse_right_operand(p, left, TokenKind::StarStar, Precedence::Exponent);
}

// `in` or `instanceof`.
Parsed parse_relation_word(Parser& p, NodeId left) {
  const TokenKind op = p.token.kind;
  TRY(bump_token(p));
  return parse_right_operand(p, left, op, tighter(binding_power(op)));
}

bool mixes_with(const Ast& ast, NodeId operand, LogicalOperator op) {
  const auto logical = ast.get_if<LogicalExpression>(operand);
  return logical && (logical->op == LogicalOperator::Coalesce) != (op == LogicalOperator::Coalesce);
}

[[gnu::always_inline]] inline Parsed parse_logical_expression(Parser& p, NodeId left) {
  const TokenKind token = p.token.kind;
  TRY(advance_token(p));
  TRY_LET(right, parse_expression_at(p, tighter(binding_power(token))));
  const LogicalOperator op = logical_operator(token);
  const Span span = span_from(p, start_of(p, left));
  // The other operator may have ended up in either operand, so both are tested. One error covers
  // the whole expression, and the node is built regardless.
  if (mixes_with(p.ast, left, op) || mixes_with(p.ast, right, op)) push_diagnostic(p, span, mixed_coalescing);
  return p.ast.push(span, LogicalExpression{.left = left, .right = right, .op = op});
}

[[gnu::always_inline]] inline Parsed parse_assignment(Parser& p, NodeId left) {
  const TokenKind op = p.token.kind;
  NodeId target = left;
  // Names and member accesses are targets for every assignment operator as they stand, so the
  // common case skips the conversion.
  if (!p.ast.is<IdentifierReference, MemberExpression>(left)) [[unlikely]] {
    // Only `=` can destructure: `[a] = b` has its array turned into a pattern, while `[a] += b` is
    // held to the rule for simple targets.
    TRY_SET(target,
            op == TokenKind::Assign ? convert_to_assignment_target(p, left) : check_simple_assignment_target(p, left));
  }
  TRY(advance_token(p));
  // The value is read at the level of assignment itself, so `a = b = c` becomes `a = (b = c)`.
  TRY_LET(value, parse_assigned_value(p));
  return finish(p, start_of(p, left),
                AssignmentExpression{.target = target, .value = value, .op = assignment_operator(op)});
}

// Test ? AssignmentExpression : AssignmentExpression
Parsed parse_conditional_expression(Parser& p, NodeId test) {
  TRY(advance_token(p));
  // Between `?` and `:` the word `in` is an operator again, even in the head of a `for`. Arrow
  // return types are off, because in `a ? (b) : c => d` the colon would otherwise be taken for the
  // start of one.
  TRY_LET(consequent, parse_assignment_expression_in(
                          p, p.context.with(ContextFlag::AllowIn).without(ContextFlag::ArrowReturnTypeAllowed)));
  TRY(expect(p, TokenKind::Colon, missing_conditional_colon));
  // The alternate keeps the outer context, so a ban on `in` still holds here. It may be another
  // conditional: `a ? b : c ? d : e` groups to the right.
  TRY_LET(alternate, parse_assignment_expression(p));
  return finish(p, start_of(p, test), ConditionalExpression{test, consequent, alternate});
}

// In `a + b as T * c` the cast takes `a + b`, but with the type erased the product would take `b`. A cast binds tighter
// than `&&`, `||` and `??`, so it never takes one of them without parentheses.
bool regroups_after_erasure(const Ast& ast, NodeId left, TokenKind next) {
  const NodeId operand = without(ast, left, Wrapper::Cast);
  // An operand that is not binary has nothing to regroup, and no operator binds more tightly than
  // Primary.
  Precedence power = Precedence::Primary;
  if (const auto binary = ast.get_if<BinaryExpression>(operand)) power = binding_power(operator_token(binary->op));
  // For `a + b as T * c`, `*` is stronger than `+`, so the result is true; for `a * b as T + c` it
  // is false. `**` counts at equal strength too, as it groups to the right: erasing the type from
  // `a ** b as T ** c` leaves `a ** (b ** c)`.
  return binding_power(next) > power || (next == TokenKind::StarStar && binding_power(next) == power);
}

// Expression as Type, Expression satisfies Type
template <typename CastLayout>
Parsed parse_cast(Parser& p, NodeId left) {
  // The loop goes by binding power, which `as` and `satisfies` have in plain JavaScript too, so
  // they are turned away here.
  if (!p.typescript) return fail_unexpected_token(p, unexpected_operator);
  TRY(bump_token(p));
  TRY_LET(type, parse_annotation_type(p));
  const Span span = span_from(p, start_of(p, left));
  // The operator after the type is only looked at; the loop in climb_operators consumes it later,
  // with the cast as its left operand.
  const TokenKind next = p.token.kind;
  if ((is_binary_operator(next) || is_logical_operator(next)) && regroups_after_erasure(p.ast, left, next)) {
    push_diagnostic(p, p.token.span(), cast_changes_grouping);
  }
  // `x as T = y` is caught here. In `(x as T) = y` the token after the type is `)`, so nothing is
  // reported.
  if (is_assignment_operator(next)) push_diagnostic(p, span, assertion_as_target);
  return p.ast.push(span, CastLayout{.expression = left, .type = type});
}

// Handles the operators that climb_operators does not take itself. It relies on tail_continues
// having accepted the current token, and does not repeat the checks for line breaks and `in`.
[[gnu::noinline]] Parsed parse_expression_tail(Parser& p, NodeId left) {
  switch (p.token.id()) {
    case TokenId::Question: return parse_conditional_expression(p, left);
    case TokenId::Comma: return parse_sequence_expression(p, left);
    case TokenId::StarStar: return parse_exponentiation(p, left);
    case TokenId::In:
    case TokenId::Instanceof: return parse_relation_word(p, left);
    case TokenId::PlusPlus:
    case TokenId::MinusMinus: return parse_postfix_update(p, left);
    case TokenId::As: return parse_cast<TsAsExpression>(p, left);
    case TokenId::Satisfies: return parse_cast<TsSatisfiesExpression>(p, left);
    case TokenId::Arrow:
      // Only a lone name can be the parameter at this point, so `a.b => c` fails with the error
      // placed on `a.b`.
      if (!p.ast.is<IdentifierReference>(left)) return fail(p, p.ast.span(left), unexpected_arrow);
      return parse_identifier_arrow(p, start_of(p, left), left, ArrowKind::Normal);
    default: return fail_unexpected_token(p, unexpected_operator);
  }
}

// The operators that need no look at their surroundings.
constexpr bool is_plain_binary_operator(TokenKind kind) {
  // `in` and `instanceof` are words and depend on the context or on escapes after a line break;
  // `**` has to check its base and groups the other way.
  return is_binary_operator(kind) && !is_identifier_name(kind) && kind != TokenKind::StarStar;
}

bool tail_continues(const Parser& p, NodeId left) {
  // In the head of a `for`, `in` belongs to the loop and must be left for it.
  if (at(p, TokenKind::In) && !p.context.has(ContextFlag::AllowIn)) return false;
  const Precedence power = operator_power(p);
  // None needs a test of its own, since it would also pass the comparison with the class.
  return power != Precedence::None && power <= expression_class(p, left);
}

[[gnu::always_inline]] inline Parsed climb_operators(Parser& p, NodeId left, Precedence minimum) {
  // The lower bound is what the caller accepts, the upper what `left` may be an operand of; both
  // are tested anew as `left` grows. In `a + b * c` the `+` is taken first, and its right operand
  // comes back as `b * c`.
  while (binding_power(p.token.kind) >= minimum && binding_power(p.token.kind) <= expression_class(p, left)) {
    const TokenKind op = p.token.kind;
    if (is_plain_binary_operator(op)) {
      TRY_SET(left, parse_binary_expression(p, left));
    } else if (is_assignment_operator(op)) {
      TRY_SET(left, parse_assignment(p, left));
    } else if (is_logical_operator(op)) {
      TRY_SET(left, parse_logical_expression(p, left));
    } else if (tail_continues(p, left)) {
      // The loop condition judged the token by its kind alone; tail_continues has now also weighed
      // the line break, the language and the context.
      TRY_SET(left, parse_expression_tail(p, left));
    } else {
      // The token stays unread, for the enclosing construct or the next statement.
      break;
    }
  }
  return left;
}

}  // namespace

[[gnu::noinline]] Parsed continue_expression(Parser& p, NodeId operand, Precedence min_precedence) {
  // Links attach only to a Primary operand: an arrow function or a unary expression cannot be
  // called or accessed without parentheses.
  if (expression_class(p, operand) == Precedence::Primary) TRY_SET(operand, parse_postfix_chain(p, operand));
  return climb_operators(p, operand, min_precedence);
}

// Every operand passes here, so the commonest ones, their links and the operators after them share one stack frame.
// With the nodes pushed in line too, that took minified code from 56 to 49 instructions a byte.
[[gnu::noinline]] Parsed parse_expression_at(Parser& p, Precedence min_precedence) {
  // Right operands and nested expressions come back to this function, so the guard is placed here.
  const NestingGuard nesting(p);
  NodeId operand{};
  if (at(p, TokenKind::Identifier) && !p.token.escaped()) {
    TRY_SET(operand, parse_name<IdentifierReference>(p));
  } else if (at(p, TokenKind::This)) {
    TRY_SET(operand, parse_single_token<ThisExpression>(p));
  } else {
    TRY_SET(operand, parse_unary_expression(p, min_precedence));
    // Leaves early when neither a link nor an operator can follow. The limit is capped at
    // Relational, the level of `<`, because `<` may also open the type arguments of a call, even
    // where `min_precedence` is higher.
    if (binding_power(p.token.kind) < std::min(min_precedence, Precedence::Relational)) return operand;
    if (expression_class(p, operand) != Precedence::Primary) return continue_expression(p, operand, min_precedence);
  }
  TRY_SET(operand, parse_postfix_chain(p, operand));
  return climb_operators(p, operand, min_precedence);
}

Parsed parse_cover_element(Parser& p) {
  if (!at_name_in_signature(p)) [[likely]]
    return parse_assignment_expression(p);
  // Read as a name first, since the usual path would take `await` or `yield` for an operator; the
  // rest of the expression then continues from that name.
  TRY_LET(name, parse_identifier_reference(p));
  return continue_expression(p, name, Precedence::Assignment);
}

Parsed parse_sequence_expression(Parser& p, NodeId first) {
  ListBuilder items(p);
  items.push(first);
  while (at(p, TokenKind::Comma)) {
    TRY(advance_token(p));
    // An item stops at the next comma, so `a, b, c` becomes one flat node with three items.
    TRY(items.push(parse_assignment_expression(p)));
  }
  return finish(p, start_of(p, first), SequenceExpression{items.copy_to_extra()});
}

// True after `() => {}` when `+` follows: the operator is there, but the arrow function cannot be
// its left operand. A token that operator_power rates None gives false.
bool binds_tighter_than(const Parser& p, NodeId left) { return operator_power(p) > expression_class(p, left); }

}  // namespace kiv
