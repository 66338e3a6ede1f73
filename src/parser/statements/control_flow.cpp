/*
 * Parses the statements that steer control, apart from the `for` loops. Each routine starts with
 * its keyword as the current token, notes the offset, reads the parts in source order and ends in
 * `finish`, which makes the node. The statements with a parenthesized head share `parse_head`, and
 * the bodies of `if`, `while`, `do` and `with` go through `parse_single_statement`, which rules
 * out declarations there. `TRY` leaves a routine at the first failure, while `push_diagnostic`
 * records an error and lets the parse go on, so the choice between them decides what is still read
 * after a mistake.
 */
#include "parser/statements/control_flow.h"

#include "parser/expressions/expressions.h"
#include "parser/functions/functions.h"
#include "parser/identifiers.h"
#include "parser/statements/statements.h"
#include "parser/statements/variables.h"
#include "parser/typescript/types.h"

namespace kiv {
namespace {

// The two errors that differ from one parenthesized head to the next. `parse_head` takes them as a
// parameter, so one routine serves all such statements.
struct HeadMessages {
  Message unopened;
  Message unclosed;
};

constexpr HeadMessages if_head{{"Expected '(' after 'if'"}, {"Expected ')' after if condition"}};
constexpr HeadMessages switch_head{{"Expected '(' after 'switch'"}, {"Expected ')' after switch expression"}};
// Used for `do … while (…)` too, whose condition has the same form.
constexpr HeadMessages while_head{{"Expected '(' after 'while'"}, {"Expected ')' after while condition"}};
constexpr HeadMessages with_head{{"Expected '(' after 'with'"}, {"Expected ')' after with expression"}};
constexpr Message missing_while{"Expected 'while' after do statement body"};
constexpr Message missing_switch_body{"Expected '{' to start switch body"};
constexpr Message unclosed_switch_body{"Expected '}' to close switch body"};
constexpr Message missing_case_colon{"Expected ':' after case"};
constexpr Message using_in_case{"Using declaration cannot appear in the bare case statement.",
                                "Wrap this declaration in a block statement"};
constexpr Message line_break_after_throw{"Illegal newline after throw"};
constexpr Message bare_try{"Try statement requires catch or finally clause"};
constexpr Message unclosed_catch_parameter{"Expected ')' after catch parameter"};

// keyword ( Expression )
Parsed parse_head(Parser& p, const HeadMessages& messages) {
  // Steps over the keyword without checking which one it is, so the caller must already be at it.
  TRY(bump_token(p));
  TRY(expect(p, TokenKind::LeftParen, messages.unopened));
  TRY_LET(expression, parse_expression(p));
  TRY(expect(p, TokenKind::RightParen, messages.unclosed));
  return expression;
}

// case Expression : StatementList, default : StatementList
Parsed parse_switch_case(Parser& p) {
  const Offset start = p.token.start;
  const bool has_test = at(p, TokenKind::Case);
  TRY(bump_token(p));
  // Stays absent for `default`, and this is how the node tells `default:` from `case x:`.
  OptionalNodeId test;
  if (has_test) TRY_SET(test, parse_expression(p));
  TRY(expect(p, TokenKind::Colon, missing_case_colon));
  ListBuilder consequent(p);
  // Stopping at the end of the source as well keeps an unclosed switch from looping. The caller
  // then finds no `}` and reports it.
  while (!at(p, TokenKind::Case, TokenKind::Default, TokenKind::RightBrace, TokenKind::Eof)) {
    TRY_LET(statement, parse_statement(p));
    // The statement parser accepts `using` here because the context is `Block`, so the node has to
    // be inspected afterwards. `case 1: using a = b;` is reported but kept, while `case 1: { using
    // a = b; }` gives a block and passes.
    const auto declaration = p.ast.get_if<VariableDeclaration>(statement);
    if (declaration && is_using(declaration->variable_kind)) push_diagnostic(p, p.ast.span(statement), using_in_case);
    consequent.push(statement);
  }
  return finish(p, start, SwitchCase{.consequent = consequent.copy_to_extra(), .test = test});
}

// break LabelIdentifier? ; and the same for `continue`
template <typename JumpLayout>
Parsed parse_jump(Parser& p) {
  const Offset start = p.token.start;
  TRY(bump_token(p));
  OptionalNodeId label;
  // A label must stand on the same line. `break` followed by a line break and `a` is a complete
  // `break`, and `a` begins the next statement.
  if (at_word(p) && !p.token.newline_before()) {
    TRY_SET(label, parse_identifier<LabelIdentifier>(p, IdentifierRole::Label));
  }
  TRY(expect_statement_end(p));
  return finish(p, start, JumpLayout{label});
}

// catch ( CatchParameter ) Block, catch Block
Parsed parse_catch_clause(Parser& p) {
  const Offset start = p.token.start;
  TRY(bump_token(p));
  // The parameter and its type stay absent for `catch { … }`, which has no parentheses.
  CatchClause clause{};
  if (at(p, TokenKind::LeftParen)) {
    TRY(advance_token(p));
    TRY_SET(clause.parameter, parse_binding_target(p));
    TRY_SET(clause.type_annotation, parse_optional_type_annotation(p));
    TRY(expect(p, TokenKind::RightParen, unclosed_catch_parameter));
  }
  TRY_SET(clause.body, parse_block_statement(p));
  return finish(p, start, clause);
}

}  // namespace

// if ( Expression ) Statement else Statement
Parsed parse_if_statement(Parser& p) {
  const Offset start = p.token.start;
  TRY_LET(test, parse_head(p, if_head));
  TRY_LET(consequent, parse_single_statement(p));
  // In `if (a) if (b) c; else d` the inner call gets to this line first and takes the `else`, so
  // it belongs to the nearest `if`.
  TRY_LET(has_else, eat(p, TokenKind::Else));
  OptionalNodeId alternate;
  if (has_else) TRY_SET(alternate, parse_single_statement(p));
  return finish(p, start, IfStatement{test, consequent, alternate});
}

// switch ( Expression ) { CaseClauses }
Parsed parse_switch_statement(Parser& p) {
  const Offset start = p.token.start;
  TRY_LET(discriminant, parse_head(p, switch_head));
  TRY(expect(p, TokenKind::LeftBrace, missing_switch_body));
  // The cases form a list of their own, where declarations are allowed even if the switch is
  // itself a single-statement body, as in `if (a) switch (b) { case 1: let c; }`. The old context
  // returns when the function is left.
  const ScopedValue context(p.statement_context, StatementContext::Block);
  ListBuilder cases(p);
  while (at(p, TokenKind::Case, TokenKind::Default)) TRY(cases.push(parse_switch_case(p)));
  TRY(expect(p, TokenKind::RightBrace, unclosed_switch_body));
  return finish(p, start, SwitchStatement{.cases = cases.copy_to_extra(), .discriminant = discriminant});
}

// while ( Expression ) Statement
Parsed parse_while_statement(Parser& p) {
  const Offset start = p.token.start;
  TRY_LET(test, parse_head(p, while_head));
  TRY_LET(body, parse_single_statement(p));
  return finish(p, start, WhileStatement{.test = test, .body = body});
}

// do Statement while ( Expression ) ;?
Parsed parse_do_while_statement(Parser& p) {
  const Offset start = p.token.start;
  TRY(bump_token(p));
  TRY_LET(body, parse_single_statement(p));
  // Must be tested here, as `parse_head` would skip whatever token is current.
  if (!at(p, TokenKind::While)) return fail_expected(p, missing_while);
  TRY_LET(test, parse_head(p, while_head));
  // The `;` is optional even without a line break: `do a(); while (b) c()` is two statements.
  // `expect_statement_end` would refuse that.
  TRY(eat(p, TokenKind::Semicolon));
  return finish(p, start, DoWhileStatement{.body = body, .test = test});
}

Parsed parse_break_statement(Parser& p) { return parse_jump<BreakStatement>(p); }

Parsed parse_continue_statement(Parser& p) { return parse_jump<ContinueStatement>(p); }

// return Expression? ;
Parsed parse_return_statement(Parser& p) {
  const Offset start = p.token.start;
  TRY(bump_token(p));
  // A misplaced `return` is only reported. Its argument is still read, so the statements after it
  // are parsed as usual.
  if (!p.context.has(ContextFlag::ReturnAllowed)) {
    report_outside_function_error(p, OutsideFunctionKind::Return, span_from(p, start));
  }
  OptionalNodeId argument;
  // A line break ends the statement: `return`, a line break and `a` give a `return` without
  // argument and then the statement `a`.
  if (!at(p, TokenKind::Semicolon) && !at_implicit_semicolon(p)) TRY_SET(argument, parse_expression(p));
  TRY(expect_statement_end(p));
  return finish(p, start, ReturnStatement{argument});
}

// throw Expression ;
Parsed parse_throw_statement(Parser& p) {
  const Offset start = p.token.start;
  TRY(bump_token(p));
  // Unlike `return`, `throw` has no form without an argument, so a line break can't end it. The
  // error is recorded and the expression on the next line still becomes the argument.
  if (p.token.newline_before()) push_diagnostic(p, p.token.span(), line_break_after_throw);
  TRY_LET(argument, parse_expression(p));
  TRY(expect_statement_end(p));
  return finish(p, start, ThrowStatement{argument});
}

// try Block Catch? Finally?
Parsed parse_try_statement(Parser& p) {
  const Offset start = p.token.start;
  TRY(bump_token(p));
  TRY_LET(block, parse_block_statement(p));
  TryStatement statement{block};
  // The error lands on the token after the block, and the node is still made, with neither handler
  // nor finalizer.
  if (!at(p, TokenKind::Catch, TokenKind::Finally)) push_diagnostic(p, p.token.span(), bare_try);
  if (at(p, TokenKind::Catch)) TRY_SET(statement.handler, parse_catch_clause(p));
  TRY_LET(has_finally, eat(p, TokenKind::Finally));
  if (has_finally) TRY_SET(statement.finalizer, parse_block_statement(p));
  return finish(p, start, statement);
}

// with ( Expression ) Statement
Parsed parse_with_statement(Parser& p) {
  const Offset start = p.token.start;
  TRY_LET(object, parse_head(p, with_head));
  TRY_LET(body, parse_single_statement(p));
  return finish(p, start, WithStatement{.object = object, .body = body});
}

// debugger ;
Parsed parse_debugger_statement(Parser& p) {
  const Offset start = p.token.start;
  TRY(bump_token(p));
  TRY(expect_statement_end(p));
  return finish(p, start, DebuggerStatement{});
}

}  // namespace kiv
