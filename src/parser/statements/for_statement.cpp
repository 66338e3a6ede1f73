// The three loops that begin with `for`. Which one it is shows only after the first thing in the head.
#include "parser/expressions/expressions.h"
#include "parser/expressions/patterns.h"
#include "parser/statements/control_flow.h"
#include "parser/statements/statements.h"
#include "parser/statements/variables.h"

namespace kiv {
namespace {

constexpr Message missing_for_head{"Expected '(' after 'for'"};
constexpr Message missing_for_await_head{"Expected '(' after 'for await'"};
constexpr Message misplaced_for_await{"'for await' is only valid in async functions or at the top level of modules"};
constexpr Message for_await_classic{"'for await' is only valid with for-of loops"};
constexpr Message for_await_in{"'for await' requires 'of', not 'in'"};
constexpr Message unterminated_init{"Expected ';' after for-loop init"};
constexpr Message unterminated_test{"Expected ';' after for-loop condition"};
constexpr Message unclosed_classic_head{"Expected ')' after for-loop update"};
constexpr Message unclosed_for_in_head{"Expected ')' after for-in expression"};
constexpr Message unclosed_for_of_head{"Expected ')' after for-of expression"};
constexpr Message using_in_for_in{"The left-hand side of a for...in statement cannot be an {} declaration.",
                                  "Did you mean to use a for...of statement?"};
constexpr Message uninitialized_pattern{"Destructuring declaration in for loop initializer must be initialized"};
constexpr Message uninitialized_const{"'const' declarations in for loop initializer must be initialized"};
constexpr Message let_before_of{"The left-hand side of a for-of statement may not start with 'let'",
                                "Rename the variable or wrap it in parentheses: 'for ((let).x of ...)'"};
constexpr Message async_before_of{"'for (async of ...)' is not allowed, it is ambiguous with 'for await'"};

// What the start of the statement has settled, carried through the head to whichever tail makes
// the node.
struct Loop {
  Offset start;
  bool is_await;
};

using MaybeVariableKind = Result<std::optional<VariableKind>>;
// The head doesn't begin with a declaration and is to be read as an expression.
constexpr std::optional<VariableKind> no_declaration;

// An expression that may be left out, and the token that ends it.
MaybeParsed parse_clause(Parser& p, TokenKind terminator, const Message& unterminated) {
  OptionalNodeId expression;
  // If the terminator comes at once, the clause is absent. In `for (;;)` both the test and the
  // update take this path, the first ending at `;` and the second at `)`.
  if (!at(p, terminator)) TRY_SET(expression, parse_expression(p));
  TRY(expect(p, terminator, unterminated));
  return expression;
}

// ; Expression? ; Expression? ) Statement
Parsed parse_for_classic_tail(Parser& p, Loop loop, OptionalNodeId init) {
  // Fails instead of recording an error and going on, as the `in` loop does too: neither node has
  // a place for `await`.
  if (loop.is_await) return fail(p, p.token.span(), for_await_classic);
  // Any token other than `in` or `of` after the first part of the head leads here, so this is also
  // where a stray token is reported.
  TRY(expect(p, TokenKind::Semicolon, unterminated_init));
  TRY_LET(test, parse_clause(p, TokenKind::Semicolon, unterminated_test));
  TRY_LET(update, parse_clause(p, TokenKind::RightParen, unclosed_classic_head));
  TRY_LET(body, parse_single_statement(p));
  return finish(p, loop.start, ForStatement{init, test, update, body});
}

// in Expression ) Statement
Parsed parse_for_in_tail(Parser& p, Loop loop, NodeId left) {
  if (loop.is_await) return fail(p, p.token.span(), for_await_in);
  TRY(bump_token(p));
  // A full expression, so `for (a in b, c)` loops over the value of `b, c`. The head's ban on the
  // `in` operator has ended by now.
  TRY_LET(right, parse_expression(p));
  TRY(expect(p, TokenKind::RightParen, unclosed_for_in_head));
  TRY_LET(body, parse_single_statement(p));
  return finish(p, loop.start, ForInStatement{left, right, body});
}

// of AssignmentExpression ) Statement
Parsed parse_for_of_tail(Parser& p, Loop loop, NodeId left) {
  TRY(bump_token(p));
  // Narrower than in a `for…in` loop: `for (a of b, c)` stops at the comma and fails at the
  // missing `)`.
  TRY_LET(right, parse_assignment_expression(p));
  TRY(expect(p, TokenKind::RightParen, unclosed_for_of_head));
  TRY_LET(body, parse_single_statement(p));
  return finish(p, loop.start, ForOfStatement{left, right, body, loop.is_await});
}

// Whether `using` begins a declaration here or is an ordinary name. The lookahead is never
// committed, so `using` is still the current token afterwards.
Result<bool> at_using_declaration(Parser& p) {
  Lookahead ahead(p);
  TRY_LET(name, ahead.next_or_fail());
  if (!begins_using_binding(name)) return false;
  // Any name but a plain `of` settles it. An `of` written with an escape can't be the loop's
  // keyword, so it counts as a name too.
  if (name.kind != TokenKind::Of || name.escaped()) return true;
  // `for (using of list)` loops with a variable named `using`, while `for (using of = a;;)` declares `of`.
  TRY_LET(after_name, ahead.next_or_fail());
  // These tokens can follow a declared name but can't begin the expression to loop over. `for
  // (using of: T = a;;)` declares `of`.
  return is_any(after_name.kind, TokenKind::Colon, TokenKind::Assign, TokenKind::Semicolon);
}

// Looks two tokens ahead and consumes nothing. `of` needs no special case as it does after a lone
// `using`: `await using` read as an expression can't be assigned to, so it can't stand before the
// keyword `of`.
Result<bool> at_await_using_declaration(Parser& p) {
  if (!p.context.has(ContextFlag::Await)) return false;
  Lookahead ahead(p);
  TRY_LET(next, ahead.next_or_fail());
  if (!is_on_same_line(next, TokenKind::Using)) return false;
  TRY_LET(name, ahead.next_or_fail());
  return begins_using_binding(name);
}

// Skips the current keyword, which for `await using` is the second one, and passes on the kind.
MaybeVariableKind bump_keyword_of(Parser& p, VariableKind kind) {
  TRY(bump_token(p));
  return std::optional(kind);
}

// Consumes the keywords of a declaration, if the head begins with one.
[[gnu::noinline]] MaybeVariableKind eat_declaration_keywords(Parser& p) {
  if (at(p, TokenKind::Var)) return bump_keyword_of(p, VariableKind::Var);
  if (at(p, TokenKind::Const)) return bump_keyword_of(p, VariableKind::Const);
  // An escaped `let` falls through to the expression reading. `Block` is passed rather than the
  // current statement context, because a head may declare variables even where the loop itself is
  // a single-statement body: `if (a) for (let i = 0;;) b();`.
  if (at(p, TokenKind::Let) && !p.token.escaped()) {
    TRY_LET(declares, eat_let_keyword(p, StatementContext::Block));
    if (declares) return std::optional(VariableKind::Let);
  } else if (at(p, TokenKind::Using)) {
    TRY_LET(declares, at_using_declaration(p));
    if (declares) return bump_keyword_of(p, VariableKind::Using);
  } else if (at(p, TokenKind::Await)) {
    TRY_LET(declares, at_await_using_declaration(p));
    if (!declares) return no_declaration;
    // Must come before the keywords are consumed, so that the span is that of `await`. The
    // lookahead has already made sure of the `Await` flag, so the call reports nothing here, but
    // it may still settle the goal as a module.
    check_await_using_context(p, p.token.span());
    TRY(bump_token(p));
    return bump_keyword_of(p, VariableKind::AwaitUsing);
  }
  return no_declaration;
}

// Does for a classic loop what the declarator reader skips in a head. A pattern is reported
// whatever the keyword, as in `for (var [a];;)`, while a plain `var` or `let` name may go without
// a value.
void check_classic_initializers(Parser& p, NodeRun declarators, VariableKind kind) {
  for (const NodeId node : p.ast.items(declarators)) {
    const auto declarator = p.ast.get<VariableDeclarator>(node);
    if (declarator.initializer) continue;
    const Span binding = p.ast.span(declarator.binding);
    if (!p.ast.is<BindingIdentifier>(declarator.binding)) {
      push_diagnostic(p, binding, uninitialized_pattern);
    } else if (is_using(kind)) {
      report_uninitialized_using(p, binding, kind);
    } else if (kind == VariableKind::Const) {
      push_diagnostic(p, binding, uninitialized_const);
    }
  }
}

[[gnu::noinline]] Parsed parse_for_declaration_head(Parser& p, Offset start, VariableKind kind) {
  // Without this `a in b` in `for (var x = a in b)` would be read as one expression and the loop's
  // keyword lost. The scope ends with this function, so the rest of the head may use `in` as an
  // operator again.
  const ContextScope scope(p, p.context.without(ContextFlag::AllowIn));
  TRY_LET(declarators, parse_variable_declarators(p, kind, DeclaratorContext::ForHead));
  // Only the token after the declarators shows whether values are needed: `for (const a of b)`
  // gets them from the loop, `for (const a;;)` doesn't.
  if (!at(p, TokenKind::In, TokenKind::Of)) check_classic_initializers(p, declarators, kind);
  if (at(p, TokenKind::In) && is_using(kind)) {
    push_diagnostic(p, Diagnostic::formatted(span_from(p, start), using_in_for_in, using_keywords(kind)));
  }
  return finish(p, start, VariableDeclaration{.declarators = declarators, .variable_kind = kind});
}

// Gives an assignment target if `in` or `of` follows.
[[gnu::noinline]] Parsed parse_for_expression_head(Parser& p, Loop loop) {
  // Copied because reading the expression moves on, and the checks below depend on how the head
  // began.
  const Token first = p.token;
  const ContextScope scope(p, p.context.without(ContextFlag::AllowIn));
  TRY_LET(expression, parse_expression(p));
  // In a classic loop the expression is evaluated as it stands, so it isn't turned into a target.
  if (!at(p, TokenKind::In, TokenKind::Of)) return expression;
  // The `let` check covers any expression that starts with the word, such as `let.x`, whereas
  // `async` is refused only as the whole left side: `for (async.x of a)` passes. In `for ((let).x
  // of a)` the first token is `(`, so nothing is reported.
  if (at(p, TokenKind::Of) && !first.escaped()) {
    if (first.kind == TokenKind::Let) push_diagnostic(p, first.span(), let_before_of);
    if (first.kind == TokenKind::Async && !loop.is_await && p.ast.is<IdentifierReference>(expression)) {
      push_diagnostic(p, first.span(), async_before_of);
    }
  }
  // `[a, b]` was read as an array literal and has to become a pattern before the loop can assign
  // to it.
  return convert_to_assignment_target(p, expression);
}

// After `(`.
Parsed parse_for_head(Parser& p, Loop loop) {
  if (at(p, TokenKind::Semicolon)) return parse_for_classic_tail(p, loop, absent);
  const Offset start = p.token.start;
  TRY_LET(kind, eat_declaration_keywords(p));
  // Both readers stop in front of `in`, `of` or `;`, and that token picks the tail.
  TRY_LET(first, kind ? parse_for_declaration_head(p, start, *kind) : parse_for_expression_head(p, loop));
  if (at(p, TokenKind::Of)) return parse_for_of_tail(p, loop, first);
  if (at(p, TokenKind::In)) return parse_for_in_tail(p, loop, first);
  return parse_for_classic_tail(p, loop, first);
}

}  // namespace

Parsed parse_for_statement(Parser& p) {
  const Offset start = p.token.start;
  TRY(bump_token(p));
  const bool is_await = at(p, TokenKind::Await);
  if (is_await) {
    // Reported without stopping, so the loop is still parsed as `for await`.
    if (!p.context.has(ContextFlag::Await)) push_diagnostic(p, p.token.span(), misplaced_for_await);
    // While the goal is open, `await` used as a keyword here is what decides for a module.
    if (p.context.has(ContextFlag::AwaitDecidesGoal)) commit_module_goal(p);
    TRY(bump_token(p));
  }
  TRY(expect(p, TokenKind::LeftParen, is_await ? missing_for_await_head : missing_for_head));
  return parse_for_head(p, {start, is_await});
}

}  // namespace kiv
