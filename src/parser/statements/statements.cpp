/*
 * Chooses a parser for each statement by its first token and reads the lists that blocks and
 * bodies consist of. `parse_statement` first asks whether a TypeScript declaration begins, then
 * switches on the token, and what has no case there is read as an expression that may turn out to
 * be a label. `p.statement_context` tells the nested rules whether declarations are allowed; it is
 * set for the length of one call and then restored. Bodies go through `BodyBuilder`, which also
 * separates the leading directives from the statements.
 */
#include "parser/statements/statements.h"

#include "parser/classes/classes.h"
#include "parser/expressions/expressions.h"
#include "parser/expressions/literals.h"
#include "parser/functions/functions.h"
#include "parser/modules/modules.h"
#include "parser/statements/control_flow.h"
#include "parser/statements/variables.h"
#include "parser/typescript/declarations.h"

namespace kiv {
namespace {

constexpr Message missing_block{"Expected '{' to start block statement",
                                "Block statements must be enclosed in braces: { ... }"};
constexpr Message unclosed_block{
    "Expected '}' to close block statement",
    "Add a closing brace '}' to complete the block statement, or check for unbalanced braces inside."};

// The end of the source counts too, or the list loops would never finish on an unclosed `{`.
bool at_end_of_list(const Parser& p) { return at(p, TokenKind::RightBrace, TokenKind::Eof); }

// The context is put back on return, including an early return on failure, so it doesn't leak into
// the statements that follow.
Parsed parse_statement_in(Parser& p, StatementContext context) {
  const ScopedValue scope(p.statement_context, context);
  return parse_statement(p);
}

// In `x => {} (y)` the `(` can't continue the arrow function, but it can begin the next statement, so the parse goes
// on.
[[gnu::cold]] Status recover_from_missing_semicolon(Parser& p, NodeId expression) {
  using enum TokenKind;
  // The error is recorded in either case. The result only says whether the caller may finish this
  // statement and let the next one begin at the current token.
  report_expected_but_found(p, missing_semicolon);
  const bool begins_expression =
      is_template_start(p.token.kind) ||
      at(p, LeftParen, LeftBracket, Plus, Minus, Slash, SlashAssign, PlusPlus, MinusMinus, As, Satisfies, Bang);
  if (begins_expression && allows_declarations(p.statement_context) && binds_tighter_than(p, expression))
    return success;
  return failure;
}

// At the `:`. The label was read as an expression.
[[gnu::noinline]] Parsed parse_labeled_statement(Parser& p, NodeId reference) {
  const Span span = p.ast.span(reference);
  // The name was stored as a reference to a variable, so a label node with the same name and span
  // is made for the statement to use.
  const NodeId label = p.ast.push(span, LabelIdentifier{p.ast.get<IdentifierReference>(reference).name});
  TRY(advance_token(p));
  // The body may be labelled again: `a: b: c;` comes back here for `b`.
  TRY_LET(body, parse_statement_in(p, StatementContext::Labelled));
  return finish(p, span.start, LabeledStatement{.label = label, .body = body});
}

// `async` is a keyword only if `function` follows on the same line. After a line break, `async` is
// an expression statement and the function a separate, ordinary one.
[[gnu::noinline]] Parsed parse_async_statement(Parser& p) {
  TRY_LET(is_function, peek_is_on_same_line(p, TokenKind::Function));
  if (!is_function) return parse_expression_or_labeled_statement(p);
  const Offset start = p.token.start;
  TRY(bump_token(p));
  return parse_function(p, start, {.async = true});
}

// At a string in the prologue: a directive if nothing continues it.
[[gnu::noinline]] Parsed parse_directive_or_statement(Parser& p) {
  const Span span = p.token.span();
  TRY_LET(expression, parse_expression(p));
  // `"a" + b` also begins with a string, but the result is no longer a lone literal, so it ends as
  // a normal statement.
  if (!p.ast.is<StringLiteral>(expression)) return finish_expression_statement(p, span.start, expression);
  TRY(expect_statement_end(p));
  // The raw text is the source between the quotes, with escapes left as written. `"use strict"` at
  // offsets 0 to 12 gives 1 to 11.
  return finish(p, span.start,
                Directive{.raw = StringRef::of_source({span.start + 1, span.end - 1}), .literal = expression});
}

// `let`, `using`, `await` and `async` can also be plain names. Their routines look further and
// return to the expression reading if no declaration follows.
Parsed parse_javascript_statement(Parser& p) {
  switch (p.token.id()) {
    case TokenId::LeftBrace: return parse_block_statement(p);
    case TokenId::Semicolon: return parse_single_token<EmptyStatement>(p);
    case TokenId::Var: return parse_var_statement(p);
    case TokenId::Const: return parse_const_statement(p);
    case TokenId::Let: return parse_let_statement(p);
    case TokenId::Using: return parse_using_statement(p);
    case TokenId::Await: return parse_await_statement(p);
    case TokenId::Async: return parse_async_statement(p);
    case TokenId::Function: return parse_function(p, p.token.start, {});
    case TokenId::Class: return parse_class(p, p.token.start, {});
    case TokenId::At: return parse_decorated_statement(p);
    case TokenId::Import: return parse_import_statement(p);
    case TokenId::Export: return parse_export(p);
    case TokenId::If: return parse_if_statement(p);
    case TokenId::Switch: return parse_switch_statement(p);
    case TokenId::For: return parse_for_statement(p);
    case TokenId::While: return parse_while_statement(p);
    case TokenId::Do: return parse_do_while_statement(p);
    case TokenId::Break: return parse_break_statement(p);
    case TokenId::Continue: return parse_continue_statement(p);
    case TokenId::Return: return parse_return_statement(p);
    case TokenId::Throw: return parse_throw_statement(p);
    case TokenId::Try: return parse_try_statement(p);
    case TokenId::With: return parse_with_statement(p);
    case TokenId::Debugger: return parse_debugger_statement(p);
    default: return parse_expression_or_labeled_statement(p);
  }
}

}  // namespace

Parsed parse_statement(Parser& p) {
  const NestingGuard nesting(p);
  // Has to come before the switch: a word such as `interface` has no case there and would be read
  // as an expression.
  TRY_LET(is_ts_declaration, is_ts_declaration_start(p));
  return is_ts_declaration ? parse_ts_declaration(p) : parse_javascript_statement(p);
}

// In this context `parse_variable_statement` reports `const a = 1`, and `let` is taken as a name
// unless `[` follows.
Parsed parse_single_statement(Parser& p) { return parse_statement_in(p, StatementContext::SingleStatement); }

// Sets the context itself, unlike `parse_body_items`, and knows no directives: a string at the
// start of a block is an ordinary statement.
Status parse_block_items(Parser& p, ListBuilder& statements) {
  const ScopedValue context(p.statement_context, StatementContext::Block);
  while (!at_end_of_list(p)) TRY(statements.push(parse_statement(p)));
  return success;
}

// { StatementList }
Parsed parse_block_statement(Parser& p) {
  const Offset start = p.token.start;
  TRY(expect(p, TokenKind::LeftBrace, missing_block));
  ListBuilder statements(p);
  TRY(parse_block_items(p, statements));
  TRY(expect(p, TokenKind::RightBrace, unclosed_block));
  return finish(p, start, BlockStatement{statements.copy_to_extra()});
}

// Differs from `expect_statement_end` in that a missing `;` doesn't always end in failure.
Parsed finish_expression_statement(Parser& p, Offset start, NodeId expression) {
  if (at(p, TokenKind::Semicolon)) {
    TRY(advance_token(p));
  } else if (!at_implicit_semicolon(p)) {
    TRY(recover_from_missing_semicolon(p, expression));
  }
  return finish(p, start, ExpressionStatement{expression});
}

Parsed parse_expression_or_labeled_statement(Parser& p) {
  const Offset start = p.token.start;
  TRY_LET(expression, parse_expression(p));
  // Only a bare name can be a label. After `a.b` a `:` on the same line is treated as a missing
  // semicolon.
  if (at(p, TokenKind::Colon) && p.ast.is<IdentifierReference>(expression))
    return parse_labeled_statement(p, expression);
  return finish_expression_statement(p, start, expression);
}

Parsed BodyBuilder::parse_statement_list_item() {
  // The two counts are equal only while everything read so far is a directive. In `"a"; f(); "b"`
  // the list holds two items and one directive when `"b"` comes, so it is an ordinary statement.
  const bool may_be_directive = at(p_, TokenKind::String) && items_.size() == directive_count_;
  TRY_LET(item, may_be_directive ? parse_directive_or_statement(p_) : parse_statement(p_));
  // A string that turned out to begin a longer expression adds to the list but not to this count,
  // which closes the prologue for good.
  if (may_be_directive && p_.ast.is<Directive>(item)) ++directive_count_;
  items_.push(item);
  return item;
}

// Copies the list once and cuts it in two. With five items from 40 on, two of them directives, the
// runs are 40 to 42 and 42 to 45, where the end is exclusive.
BodyRuns BodyBuilder::copy_to_extra() const {
  const NodeRun all = items_.copy_to_extra();
  const uint32_t first_statement = all.start + directive_count_;
  return {.directives = {all.start, first_statement}, .statements = {first_statement, all.end}};
}

// Leaves the statement context alone, so the caller has to set it beforehand.
Result<BodyRuns> parse_body_items(Parser& p) {
  BodyBuilder body(p);
  while (!at_end_of_list(p)) TRY(body.parse_statement_list_item());
  return body.copy_to_extra();
}

}  // namespace kiv
