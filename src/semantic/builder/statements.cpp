// Statements, and the block scopes that they open.
#include "semantic/builder/walk.h"
#include "semantic/checks/checks.h"
#include "semantic/tree_queries.h"

namespace kiv::semantic {
namespace {

// Function bodies and catch bodies that share the parameter's scope don't come through here, as
// this opens a scope of its own for the block.
void visit_block_statement(SemanticBuilder& b, NodeId node) {
  const auto scope = enter_scope(b, node, ScopeKind::Block);
  const EnteredNode entered(b, node);
  visit_statements(b, b.ast.get<BlockStatement>(node).statements);
}

// Neither branch gets a scope from the `if` itself; a branch in braces opens its own as a block
// statement.
void visit_if_statement(SemanticBuilder& b, NodeId node) {
  const auto statement = b.ast.get<IfStatement>(node);
  const EnteredNode entered(b, node);
  visit_expression(b, statement.test);
  visit_statement(b, statement.consequent);
  if (statement.alternate) visit_statement(b, *statement.alternate);
}

void visit_while_statement(SemanticBuilder& b, NodeId node) {
  const auto loop = b.ast.get<WhileStatement>(node);
  const EnteredNode entered(b, node);
  visit_expression(b, loop.test);
  visit_statement(b, loop.body);
}

void visit_do_while_statement(SemanticBuilder& b, NodeId node) {
  const auto loop = b.ast.get<DoWhileStatement>(node);
  const EnteredNode entered(b, node);
  // The body precedes the test, as in the source, and its block scope is closed by then. In `do {
  // let x; } while (x)` the tested `x` is therefore not the one in the body.
  visit_statement(b, loop.body);
  visit_expression(b, loop.test);
}

void visit_for_init(SemanticBuilder& b, NodeId init) {
  if (b.ast.is<VariableDeclaration>(init)) return visit_variable_declaration(b, init);
  visit_expression(b, init);
}

[[gnu::noinline]] void visit_for_statement(SemanticBuilder& b, NodeId node) {
  const auto loop = b.ast.get<ForStatement>(node);
  // The loop's scope holds what the head declares, as `i` in `for (let i = 0; i < n; i++)`. A body
  // in braces opens another scope below it, so a `let i` there shadows the head's `i` and doesn't
  // clash with it.
  const auto scope = enter_scope(b, node, ScopeKind::Block);
  const EnteredNode entered(b, node);
  if (loop.init) visit_for_init(b, *loop.init);
  visit_optional_expression(b, loop.test);
  visit_optional_expression(b, loop.update);
  visit_statement(b, loop.body);
}

void visit_for_in_of_head(SemanticBuilder& b, NodeId left) {
  if (b.ast.is<VariableDeclaration>(left)) return visit_variable_declaration(b, left);
  // Without a declaration the head assigns to existing names, so `for (x of xs)` records `x` as
  // written.
  visit_binding_pattern(b, left, b.base_context.accessing(ReferenceFlag::Write));
}

[[gnu::noinline]] void visit_for_in_of_statement(SemanticBuilder& b, NodeId node) {
  // Both loops are read through the for-in layout, so the kind must be asked for separately.
  const auto loop = b.ast.get_like<ForInStatement>(node);
  const bool is_for_in = b.ast.is<ForInStatement>(node);
  {
    // The inner braces close the scope and the parent stack entry before the checks below, which
    // run in the surroundings of the loop.
    const auto scope = enter_scope(b, node, ScopeKind::Block);
    const EnteredNode entered(b, node);
    visit_for_in_of_head(b, loop.left);
    // The right side is visited inside the loop's scope: in `for (const x of x)` the second `x` is
    // recorded where the first is declared.
    visit_expression(b, loop.right);
    visit_statement(b, loop.body);
  }
  if (!is_for_in) check_for_await(b, node);
  check_for_in_of_declaration(b, loop.left, is_for_in);
  check_eval_arguments_target(b, loop.left);
}

[[gnu::noinline]] void visit_switch_statement(SemanticBuilder& b, NodeId node) {
  const auto statement = b.ast.get<SwitchStatement>(node);
  const EnteredNode entered(b, node);
  // The discriminant lies outside the scope of the cases, so in `switch (x) { case 0: let x; }`
  // the first `x` is an outer name.
  visit_expression(b, statement.discriminant);
  // A switch without cases can declare nothing, so it gets no scope.
  if (statement.cases.empty()) return;

  // All clauses share one scope. A `let x` under `case 0` and another under `case 1` are therefore
  // duplicates.
  const auto scope = enter_scope(b, node, ScopeKind::Block);
  for (const NodeId item : b.ast.items(statement.cases)) {
    const auto clause = b.ast.get<SwitchCase>(item);
    visit_optional_expression(b, clause.test);
    visit_statements(b, clause.consequent);
  }
  check_duplicate_default_clause(b, statement.cases);
}

void visit_catch_clause(SemanticBuilder& b, NodeId node) {
  const auto clause = b.ast.get<CatchClause>(node);
  const auto scope = enter_scope(b, node, ScopeKind::Block);
  const EnteredNode entered(b, node);
  // The context covers the rest of the function, but what the body declares goes through the
  // visitors of its own statements.
  const auto bindings =
      declaring(b, b.current_scope, SymbolFlag::CatchParameter | SymbolFlag::Var, excludes::catch_parameter);
  // The parameter must be declared before the body is visited, since the body may share its scope.
  if (clause.parameter) visit_binding_pattern(b, *clause.parameter, b.base_context);
  visit_type_annotation(b, clause.type_annotation);

  // An expression in the parameter must not see the names of the body. Without one, the two share a scope.
  if (clause.parameter && pattern_has_expression(b.ast, *clause.parameter))
    return visit_block_statement(b, clause.body);
  // Calling visit_block_statement here would open a second scope. The body still goes on the
  // parent stack, so its statements have the same parent in both cases.
  const EnteredNode entered_body(b, clause.body);
  visit_statements(b, b.ast.get<BlockStatement>(clause.body).statements);
}

// The `try` statement puts no entry of its own on the parent stack; its blocks and the catch
// clause each add theirs. They are siblings, so none sees the names of another.
[[gnu::noinline]] void visit_try_statement(SemanticBuilder& b, NodeId node) {
  const auto statement = b.ast.get<TryStatement>(node);
  visit_block_statement(b, statement.block);
  if (statement.handler) visit_catch_clause(b, *statement.handler);
  if (statement.finalizer) visit_block_statement(b, *statement.finalizer);
}

[[gnu::noinline]] void visit_with_statement(SemanticBuilder& b, NodeId node) {
  const auto statement = b.ast.get<WithStatement>(node);
  {
    const EnteredNode entered(b, node);
    visit_expression(b, statement.object);
    // The object is evaluated outside the `with`, so its names are recorded in the surrounding
    // scope. Only references in the body lie below the With scope.
    const auto scope = enter_scope(b, node, ScopeKind::With);
    visit_statement(b, statement.body);
  }
  check_with_statement(b, node);
}

[[gnu::noinline]] void visit_labeled_statement(SemanticBuilder& b, NodeId node) {
  const auto statement = b.ast.get<LabeledStatement>(node);
  check_label_name(b, statement.label);
  {
    const EnteredNode entered(b, node);
    // The label lasts only while the body is walked, so a jump further on can't find it. The
    // function depth goes with it because a jump can't cross the border of a function.
    const EnteredLabel labeled(b.labels, b.ast.name(statement.label), {node, b.parent_stack.function_depth()});
    visit_statement(b, statement.body);
  }
  // By now both the label and the parent stack entry are gone, so the check sees the statement
  // from outside.
  check_labeled_statement(b, node);
}

[[gnu::noinline]] void visit_jump(SemanticBuilder& b, NodeId node) {
  // Break and continue are read through one layout, as each has just an optional label.
  if (const OptionalNodeId label = b.ast.get_like<BreakStatement>(node).label) check_label_name(b, *label);
  if (b.ast.is<BreakStatement>(node)) return check_break_statement(b, node);
  check_continue_statement(b, node);
}

}  // namespace

void visit_statement(SemanticBuilder& b, NodeId node) {
  const Ast& ast = b.ast;
  // Simple statements go straight to their expression and leave no entry on the parent stack.
  // Import and export forms are dispatched here too, wherever they stand.
  switch (ast.kind(node)) {
    case NodeKind::ExpressionStatement: return visit_expression(b, ast.get<ExpressionStatement>(node).expression);
    case NodeKind::ReturnStatement: return visit_optional_expression(b, ast.get<ReturnStatement>(node).argument);
    case NodeKind::ThrowStatement: return visit_expression(b, ast.get<ThrowStatement>(node).argument);
    case NodeKind::DebuggerStatement:
    case NodeKind::EmptyStatement: return;
    case NodeKind::BlockStatement: return visit_block_statement(b, node);
    case NodeKind::IfStatement: return visit_if_statement(b, node);
    case NodeKind::WhileStatement: return visit_while_statement(b, node);
    case NodeKind::DoWhileStatement: return visit_do_while_statement(b, node);
    case NodeKind::ForStatement: return visit_for_statement(b, node);
    case NodeKind::ForInStatement:
    case NodeKind::ForOfStatement: return visit_for_in_of_statement(b, node);
    case NodeKind::SwitchStatement: return visit_switch_statement(b, node);
    case NodeKind::TryStatement: return visit_try_statement(b, node);
    case NodeKind::WithStatement: return visit_with_statement(b, node);
    case NodeKind::LabeledStatement: return visit_labeled_statement(b, node);
    case NodeKind::BreakStatement:
    case NodeKind::ContinueStatement: return visit_jump(b, node);
    case NodeKind::ImportDeclaration: return visit_import_declaration(b, node);
    case NodeKind::ExportNamedDeclaration: return visit_export_named_declaration(b, node);
    case NodeKind::ExportDefaultDeclaration: return visit_export_default_declaration(b, node);
    case NodeKind::ExportAllDeclaration: return visit_export_all_declaration(b, node);
    case NodeKind::TsExportAssignment: return visit_export_assignment(b, node);
    case NodeKind::TsNamespaceExportDeclaration: return visit_namespace_export_declaration(b, node);
    // What has no case above is taken for a declaration, so a new kind of statement needs a case
    // of its own.
    default: return visit_declaration(b, node);
  }
}

void visit_statements(SemanticBuilder& b, NodeRun statements) {
  for (const NodeId statement : b.ast.items(statements)) visit_statement(b, statement);
}

void visit_body(SemanticBuilder& b, NodeRun directives, NodeRun statements) {
  // Directives are checked but not walked as statements. Whether they make the scope strict must
  // be settled by the caller when it opens the scope, as visit_program does.
  for (const NodeId directive : b.ast.items(directives)) check_use_strict_directive(b, directive);
  visit_statements(b, statements);
}

}  // namespace kiv::semantic
