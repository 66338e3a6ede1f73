// The outermost scopes, and the start of the walk.
#include "semantic/builder/walk.h"
#include "semantic/checks/checks.h"
#include "semantic/tree_queries.h"

namespace kiv::semantic {
namespace {

// The root holds the globals. A module or a CommonJS file keeps its own names in a scope below it.
void open_top_level(SemanticBuilder& b, bool directive_strict) {
  // The branches below compare the source type with the kinds they know, so an unresolved one
  // would get the root scope alone and its `use strict` directive would be ignored.
  check(b.source_type != SourceType::Unambiguous,
        "internal error: entered unreachable code: unambiguous source type must be resolved before semantic analysis");
  // The scope count is guessed from the node count: 300 nodes reserve 104 places.
  b.scopes.reserve(b.ast.nodes.size() / 3 + 4);
  // The root is strict in a script alone. In a CommonJS file the directive marks the function
  // scope below it instead, and a module needs no directive.
  b.scopes.push({.node = b.program,
                 .parent = {},
                 .body_scope = {},
                 .var_scope = root_scope,
                 .catch_clause = {},
                 .kind = ScopeKind::Root,
                 .strict = b.source_type == SourceType::Script && directive_strict});
  b.table.node_entries[b.program] = root_scope;
  if (b.source_type == SourceType::Module) b.current_scope = push_scope(b, b.program, ScopeKind::Module, true);
  if (b.source_type == SourceType::CommonJs) {
    b.current_scope = push_scope(b, b.program, ScopeKind::Function, directive_strict);
  }
}

// Gives the module file a symbol of its own, declared on the program node, and makes the members
// of its namespace record visible in the current scope, which open_top_level has already moved to
// the module scope.
void open_module_context(SemanticBuilder& b, NodeRun statements) {
  const DeclarationRequest request{
      .scope = root_scope, .flags = SymbolFlag::ValueNamespace | SymbolFlag::Namespace, .node = b.program};
  const SymbolId symbol = b.table.declarations[append_declaration(b.table, request, {})].symbol;
  const NamespaceRecordId record = namespace_record(b.table, symbol);
  open_namespace_scope(b, {record, NamespaceKind::ModuleFile});
  b.table.module_context = {.module_symbol = symbol,
                            .module_record = record,
                            .implicit_exports = b.lang == Lang::Dts && exports_implicitly(b.ast, statements)};
}

}  // namespace

void visit_program(SemanticBuilder& b) {
  const auto program = b.ast.get<Program>(b.program);
  const NodeRun statements = b.ast.get(program.record).statements;
  open_top_level(b, has_use_strict(b.ast, program.directives));
  if (b.typescript && b.source_type == SourceType::Module) open_module_context(b, statements);

  const EnteredNode entered(b, b.program);
  visit_body(b, program.directives, statements);
  // This waits for the end of the walk, since `export { a }` may stand above the declaration of
  // `a`.
  check_undefined_exports(b);
}

}  // namespace kiv::semantic
