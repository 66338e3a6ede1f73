/*
 * Reads variable declarations and decides whether `let`, `using` or `await` begins one at all. The
 * routine for each keyword consumes it and hands the start offset and the kind to
 * `parse_variable_statement`, which reads the declarators and the end of the statement and then
 * checks that a declaration may stand there. If the word turns out to be a name, the statement is
 * read as an expression instead. `DeclaratorContext` decides whether a missing initializer is
 * reported at once, since `for` heads use the same declarator reader but can't know that yet.
 */
#include "parser/statements/variables.h"

#include "parser/expressions/expressions.h"
#include "parser/functions/functions.h"
#include "parser/identifiers.h"
#include "parser/statements/statements.h"
#include "parser/typescript/declarations.h"
#include "parser/typescript/types.h"

namespace kiv {
namespace {

constexpr Message misplaced_lexical_declaration{"Lexical declaration cannot appear in a single-statement context",
                                                "Wrap this declaration in a block statement"};
constexpr Message missing_declarator{"Expected a variable declarator after ','"};
constexpr Message using_with_pattern{"Using declaration cannot have destructuring patterns."};
constexpr Message misplaced_definite{"A definite assignment assertion is not permitted in this context"};
constexpr Message uninitialized_pattern{"Destructuring declaration must have an initializer",
                                        "Add '= value' to provide the object or array to destructure from."};
constexpr Message uninitialized_const{
    "'const' declarations must be initialized",
    "Add '= value' to initialize the constant, or use 'let' if you need to assign it later."};
constexpr Message uninitialized_using{
    "'{}' declarations must be initialized",
    "Disposable resources require an initial value that implements the dispose protocol."};
constexpr Message misplaced_await_using{
    "'await using' is only valid in async functions or at the top level of modules"};

// The pattern test comes first because a pattern needs a value whatever the keyword: `var {a};` is
// reported as well. A plain name with `var` or `let` passes.
void check_uninitialized(Parser& p, NodeId binding, VariableKind kind) {
  if (!p.ast.is<BindingIdentifier>(binding)) return push_diagnostic(p, p.ast.span(binding), uninitialized_pattern);
  if (kind == VariableKind::Const) return push_diagnostic(p, p.ast.span(binding), uninitialized_const);
  if (is_using(kind)) report_uninitialized_using(p, p.ast.span(binding), kind);
}

// Binding !? TypeAnnotation? Initializer?
Parsed parse_variable_declarator(Parser& p, VariableKind kind, DeclaratorContext context) {
  const Offset start = p.token.start;
  // Must be taken before the binding is read, while its first token is still current.
  const bool is_pattern = !at_word(p);
  TRY_LET(binding, at(p, TokenKind::Identifier) ? parse_name<BindingIdentifier>(p) : parse_binding_target(p));
  if (is_pattern && is_using(kind)) push_diagnostic(p, p.ast.span(binding), using_with_pattern);

  VariableDeclarator declarator{binding};
  // The `!` must be on the same line as the name, as in `let a!: number`.
  if (p.typescript && is_on_same_line(p.token, TokenKind::Bang)) {
    const Span bang = p.token.span();
    TRY(advance_token(p));
    declarator.definite = true;
    // The assertion is kept in the node even where it is refused, so the type after it is still
    // read.
    if (is_pattern || context == DeclaratorContext::ForHead) push_diagnostic(p, bang, misplaced_definite);
  }
  TRY_SET(declarator.type_annotation, parse_optional_type_annotation(p));
  if (at(p, TokenKind::Assign)) {
    TRY(advance_token(p));
    // Stops at a comma, so that in `let a = 1, b = 2` the second name becomes a declarator of its
    // own.
    TRY_SET(declarator.initializer, parse_assignment_expression(p));
  } else if (context == DeclaratorContext::Statement) {
    check_uninitialized(p, binding, kind);
  }
  return finish(p, start, declarator);
}

// At the last keyword of the declaration.
Parsed parse_keyword_and_declarators(Parser& p, Offset start, VariableKind kind) {
  TRY(bump_token(p));
  return parse_variable_statement(p, start, kind);
}

// In TypeScript `const` needs a look at the next token, which is read only once.
Status bump_const_after_lookahead(Parser& p) {
  Lookahead ahead(p);
  TRY(ahead.next_or_fail());
  // Must come before the commit, after which `p.token` is the token behind `const`.
  if (p.token.escaped()) report_escaped_keyword(p, p.token.span());
  ahead.commit();
  return success;
}

}  // namespace

// Shared with the `for` head. The message has a gap for the keywords, so one text serves `using`
// and `await using`.
void report_uninitialized_using(Parser& p, Span binding, VariableKind kind) {
  push_diagnostic(p, Diagnostic::formatted(binding, uninitialized_using, using_keywords(kind)));
}

Result<NodeRun> parse_variable_declarators(Parser& p, VariableKind kind, DeclaratorContext context) {
  ListBuilder declarators(p);
  while (true) {
    TRY(declarators.push(parse_variable_declarator(p, kind, context)));
    if (!at(p, TokenKind::Comma)) break;
    TRY(advance_token(p));
    // For `let a, ;` the error is recorded and the list ends with `a`, so the declaration can
    // still be finished at the `;`.
    if (!begins_binding(p.token.kind)) {
      report_expected_but_found(p, missing_declarator);
      break;
    }
  }
  return declarators.copy_to_extra();
}

Parsed parse_variable_statement(Parser& p, Offset start, VariableKind kind, DeclareKeyword declare) {
  const bool declared = declare == DeclareKeyword::Present;
  // Either source of ambience lifts the need for initializers, but only a written `declare` is
  // stored in the node.
  const bool ambient = declared || p.context.has(ContextFlag::Ambient);
  TRY_LET(declarators,
          parse_variable_declarators(p, kind, ambient ? DeclaratorContext::Ambient : DeclaratorContext::Statement));
  TRY(expect_statement_end(p));
  // Checked after the end has been read, so that the span covers the whole declaration. `var` is
  // allowed anywhere, so `if (a) var b;` passes while `if (a) const b = 1;` is reported.
  if (kind != VariableKind::Var && !allows_declarations(p.statement_context)) {
    push_diagnostic(p, span_from(p, start), misplaced_lexical_declaration);
  }
  return finish(p, start, VariableDeclaration{.declarators = declarators, .variable_kind = kind, .declare = declared});
}

// Consumes `let` only if the result is true; otherwise it remains the current token and can be
// read as a name. `parse_let_statement` and the `for` head rule out an escaped `let` before they
// call this.
Result<bool> eat_let_keyword(Parser& p, StatementContext context) {
  Lookahead ahead(p);
  TRY_LET(next, ahead.next_or_fail());
  // In `if (a) let` the word is a name, but no expression statement may begin with `let [`.
  const bool declares = allows_declarations(context) ? begins_binding(next.kind) : next.kind == TokenKind::LeftBracket;
  if (declares) ahead.commit();
  return declares;
}

// With the `Await` flag set the declaration is valid, and if the goal is still open, it settles it
// as a module.
void check_await_using_context(Parser& p, Span await) {
  if (!p.context.has(ContextFlag::Await)) return push_diagnostic(p, await, misplaced_await_using);
  if (p.context.has(ContextFlag::AwaitDecidesGoal)) commit_module_goal(p);
}

Parsed parse_var_statement(Parser& p) { return parse_keyword_and_declarators(p, p.token.start, VariableKind::Var); }

Parsed parse_const_statement(Parser& p) {
  const Offset start = p.token.start;
  if (!p.typescript) return parse_keyword_and_declarators(p, start, VariableKind::Const);
  TRY(bump_const_after_lookahead(p));
  // `const enum` is an enum, not a variable. The start offset was taken before `const`, so the
  // node covers both words.
  if (at(p, TokenKind::Enum)) return parse_enum_declaration(p, start, EnumModifier::Const);
  return parse_variable_statement(p, start, VariableKind::Const);
}

Parsed parse_let_statement(Parser& p) {
  if (p.token.escaped()) return parse_expression_or_labeled_statement(p);
  const Offset start = p.token.start;
  TRY_LET(declares, eat_let_keyword(p, p.statement_context));
  return declares ? parse_variable_statement(p, start, VariableKind::Let) : parse_expression_or_labeled_statement(p);
}

Parsed parse_using_statement(Parser& p) {
  TRY_LET(next, peek_or_fail(p));
  // Only a peek has happened so far, so `using` is still current and `using(a)` can be read as a
  // call.
  if (!begins_using_binding(next)) return parse_expression_or_labeled_statement(p);
  return parse_keyword_and_declarators(p, p.token.start, VariableKind::Using);
}

Parsed parse_await_statement(Parser& p) {
  TRY_LET(before_using, peek_is_on_same_line(p, TokenKind::Using));
  if (!before_using) return parse_expression_or_labeled_statement(p);

  const Span await = p.token.span();
  // Telling `await using a = b` from `await using(a)` takes the token after `using`, so `await` is
  // consumed before the choice is made.
  TRY(bump_token(p));
  TRY_LET(next, peek_or_fail(p));
  check_await_using_context(p, await);
  // The offset of `await` is passed on, so the declaration covers both keywords.
  if (begins_using_binding(next)) return parse_keyword_and_declarators(p, await.start, VariableKind::AwaitUsing);
  TRY_LET(operand, parse_await_expression(p, await.start));
  // The operand was read outside the usual expression entry, so the operators behind it are picked
  // up here. Starting at comma precedence lets `await using(a) + 1, b` become one expression.
  TRY_LET(expression, continue_expression(p, operand, Precedence::Comma));
  return finish_expression_statement(p, await.start, expression);
}

}  // namespace kiv
