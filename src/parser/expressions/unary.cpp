// Prefix operators, and the choice among the forms of operand.
#include "ast/queries.h"
#include "parser/expressions/literals.h"
#include "parser/expressions/operands.h"
#include "parser/expressions/operator_codes.h"
#include "parser/expressions/patterns.h"
#include "parser/jsx/jsx.h"
#include "parser/typescript/types.h"

namespace kiv {
namespace {

// Raised by finish_update for the prefix and the postfix form alike.
constexpr Message invalid_update_operand{
    "Invalid operand for increment/decrement operator",
    "The '++' and '--' operators require a variable or property reference, not a literal or complex expression."};
constexpr Message unclosed_type_assertion{"Expected '>' to close a type assertion",
                                          "A type assertion is written '<Type>expression'"};

// The operator is looked up before bump_token, because that call replaces p.token. The operand is
// read at Unary precedence: in `-a * b` it is `a`, and the multiplication is left to the caller,
// while `!-a` nests through recursion.
[[gnu::noinline]] Parsed parse_prefix_expression(Parser& p) {
  const Offset start = p.token.start;
  const UnaryOperator op = unary_operator(p.token.kind);
  TRY(bump_token(p));
  TRY_LET(argument, parse_expression_at(p, Precedence::Unary));
  return finish(p, start, UnaryExpression{.argument = argument, .op = op});
}

enum class UpdatePosition : bool { Postfix, Prefix };

// Shared end of `++a` and `a++`. The caller passes the start, so the node can begin at the
// operator or at the operand. Parentheses are dropped from the stored argument: `(a)++` holds `a`,
// though its span still covers them.
Parsed finish_update(Parser& p, Offset start, NodeId operand, UpdateOperator op, UpdatePosition position) {
  // A hard failure, unlike the pushed diagnostics elsewhere: no node is made. It points at the
  // operand, not at the whole expression.
  if (!is_simple_assignment_target(p.ast, operand)) return fail(p, p.ast.span(operand), invalid_update_operand);
  return finish(
      p, start,
      UpdateExpression{
          .argument = without_parentheses(p.ast, operand), .op = op, .prefix = position == UpdatePosition::Prefix});
}

[[gnu::noinline]] Parsed parse_prefix_update(Parser& p) {
  const Offset start = p.token.start;
  const UpdateOperator op = update_operator(p.token.kind);
  TRY(advance_token(p));
  // The operand may be a full unary expression, so `++-a` is read to its end and then refused in
  // finish_update.
  TRY_LET(operand, parse_expression_at(p, Precedence::Unary));
  return finish_update(p, start, operand, op, UpdatePosition::Prefix);
}

// < Type > UnaryExpression
Parsed parse_type_assertion(Parser& p) {
  const Offset start = p.token.start;
  TRY(advance_token(p));
  TRY_LET(type, parse_annotation_type(p));
  TRY(expect(p, TokenKind::Greater, unclosed_type_assertion));
  TRY_LET(expression, parse_expression_at(p, Precedence::Unary));
  // For `<T>x = 1` the operand stops before `=`, which makes the target visible here. The report
  // is soft, so the node is still built and the caller can go on.
  if (is_assignment_operator(p.token.kind)) push_diagnostic(p, span_from(p, start), assertion_as_target);
  return finish(p, start, TsTypeAssertion{.type = type, .expression = expression});
}

// In TypeScript, `<` begins a generic arrow function or else, by the language, an element or a type assertion.
[[gnu::noinline]] Parsed parse_angle_operand(Parser& p, Precedence min_precedence) {
  // An arrow function is an assignment-level expression. As the right operand of a tighter
  // operator, as in `a * <T>(x) => x`, it isn't tried.
  if (min_precedence <= Precedence::Assignment) {
    TRY_LET(arrow, parse_generic_arrow_function(p, p.token.start, ArrowKind::Normal));
    // An empty result means that no arrow function begins here, and `<` is then read in one of the
    // other two ways. A real failure has already left through TRY_LET.
    if (arrow) return *arrow;
  }
  if (!is_jsx(p.lang)) return parse_type_assertion(p);
  // Turns the flag on for what is nested in the element, whatever the expression around it had
  // set. The scope puts the old context back on return.
  const ContextScope scope(p, p.context.with(ContextFlag::ArrowReturnTypeAllowed));
  return parse_jsx(p);
}

}  // namespace

// Call at `++` or `--` with the operand already read. The node starts where the operand does,
// since p.token is past it by now.
Parsed parse_postfix_update(Parser& p, NodeId operand) {
  const UpdateOperator op = update_operator(p.token.kind);
  TRY(advance_token(p));
  return finish_update(p, p.ast.span(operand).start, operand, op, UpdatePosition::Postfix);
}

// Picks the reader from the current token, plus the context and min_precedence where the token
// alone doesn't settle it. Cases that break out of the switch end in parse_primary_expression, so
// a word such as `await` outside an Await context is handled there.
Parsed parse_unary_expression(Parser& p, Precedence min_precedence) {
  if (is_numeric(p.token.kind)) return parse_numeric_literal(p);
  if (at(p, TokenKind::String)) return parse_string_literal(p);
  if (is_prefix_operator(p.token.kind)) return parse_prefix_expression(p);
  switch (p.token.id()) {
    case TokenId::PlusPlus:
    case TokenId::MinusMinus: return parse_prefix_update(p);
    case TokenId::LeftParen:
      // Parentheses can be arrow parameters where an assignment expression fits. In `a * (b)` the
      // minimum is higher, so `(b)` is plain grouping and a `=>` after it isn't taken up here.
      return min_precedence <= Precedence::Assignment ? parse_arrow_or_parenthesized(p)
                                                      : parse_parenthesized_expression(p);
    case TokenId::New: return parse_new_expression(p);
    case TokenId::Async: return parse_async_operand(p, min_precedence);
    case TokenId::Less:
      if (p.typescript) return parse_angle_operand(p, min_precedence);
      break;
    case TokenId::Await:
      if (p.context.has(ContextFlag::Await)) return parse_await_operand(p);
      break;
    case TokenId::Yield:
      // Both conditions matter: the context makes `yield` an operator, and min_precedence tells
      // whether so loose an expression may stand here.
      if (p.context.has(ContextFlag::Yield) && may_begin_yield(min_precedence)) return parse_yield_expression(p);
      break;
    default: break;
  }
  return parse_primary_expression(p, min_precedence);
}

// Narrower than parse_unary_expression: prefix operators aren't dispatched, and `(` is read as
// grouping without trying an arrow function. Passing Precedence::Primary keeps looser forms out of
// the primary reader too.
Parsed parse_left_hand_side_head(Parser& p) {
  const NestingGuard nesting(p);
  if (at(p, TokenKind::LeftParen)) return parse_parenthesized_expression(p);
  if (at(p, TokenKind::New)) return parse_new_expression(p);
  return parse_primary_expression(p, Precedence::Primary);
}

}  // namespace kiv
