// `await` and `yield`, which are operators in some contexts and names in others.
#include "parser/expressions/literals.h"
#include "parser/expressions/operands.h"
#include "parser/identifiers.h"

namespace kiv {
namespace {

constexpr Message missing_delegate{"Expected expression after 'yield*'"};
constexpr Message misplaced_await{
    "Await expressions are only allowed within async functions and at the top level of modules"};
constexpr Message misplaced_yield{"A yield expression is only allowed in a generator body"};

// `in` is here for `for (var a = yield in x);`.
bool ends_yield(TokenKind kind) {
  using enum TokenKind;
  return is_any(kind, RightParen, RightBracket, RightBrace, Comma, Semicolon, Colon, In, Eof);
}

// Whether the current token could as well follow a name as begin the operand of the `await` before it.
bool is_await_operand_ambiguous(const Parser& p) {
  using enum TokenKind;
  if (p.token.newline_before() || is_template_start(p.token.kind)) return true;
  if (at(p, LeftParen, LeftBracket, Less, Plus, Minus, Slash, SlashAssign, Bang)) return true;
  if (p.token.escaped()) return false;
  if (at(p, In)) return p.context.has(ContextFlag::AllowIn);
  return at(p, Instanceof, Of) || (p.typescript && at(p, As, Satisfies));
}

// Whether a token could only be an operand, and not something that follows a name.
bool is_plainly_an_operand(const Token& token) {
  if (token.newline_before() || binding_power(token.kind) != Precedence::None || token.kind == TokenKind::Of)
    return false;
  return is_identifier_name(token.kind) || is_numeric(token.kind) || token.kind == TokenKind::String;
}

}  // namespace

// yield, yield AssignmentExpression, yield * AssignmentExpression
[[gnu::noinline]] Parsed parse_yield_expression(Parser& p) {
  const Offset start = p.token.start;
  TRY(bump_token(p));
  if (p.token.newline_before()) return finish(p, start, YieldExpression{});
  TRY_LET(delegate, eat(p, TokenKind::Star));
  OptionalNodeId argument;
  if (!ends_yield(p.token.kind)) {
    TRY_SET(argument, parse_assignment_expression(p));
  } else if (delegate) {
    report_expected_but_found(p, missing_delegate);
  }
  return finish(p, start, YieldExpression{.argument = argument, .delegate = delegate});
}

Parsed parse_await_expression(Parser& p, Offset start) {
  TRY_LET(argument, parse_expression_at(p, Precedence::Unary));
  return finish(p, start, AwaitExpression{argument});
}

[[gnu::noinline]] Parsed parse_await_operand(Parser& p) {
  const Offset start = p.token.start;
  TRY(bump_token(p));
  if (!p.context.has(ContextFlag::AwaitDecidesGoal)) return parse_await_expression(p, start);

  const bool ambiguous = is_await_operand_ambiguous(p);
  const size_t mark = p.diagnostics.size();
  TRY_LET(expression, parse_await_expression(p, start));
  if (!ambiguous && is_error_free_since(p, mark)) {
    commit_module_goal(p);
  } else {
    p.goal.retry_as_script = true;
  }
  return expression;
}

[[gnu::noinline]] Parsed parse_misplaced_await_or_yield(Parser& p, Precedence min_precedence) {
  const bool is_yield = at(p, TokenKind::Yield);
  const bool may_be_operator = is_yield ? may_begin_yield(min_precedence) : min_precedence <= Precedence::Unary;
  if (!may_be_operator || !is_plainly_an_operand(peek_next_token(p))) return parse_identifier_reference(p);

  const Offset start = p.token.start;
  if (!is_yield) TRY(bump_token(p));
  TRY_LET(expression, is_yield ? parse_yield_expression(p) : parse_await_expression(p, start));
  if (!p.context.has(ContextFlag::InTsModuleBlock)) {
    push_diagnostic(p, p.ast.span(expression), is_yield ? misplaced_yield : misplaced_await);
  }
  return expression;
}

}  // namespace kiv
