// Imports and exports.
#include "semantic/builder/walk.h"
#include "semantic/checks/checks.h"
#include "semantic/tree_queries.h"

namespace kiv::semantic {
namespace {

// The caller must keep the result alive until the name is declared, because its destructor puts
// the former binding context back.
ScopedValue<BindingContext> declaring_import(SemanticBuilder& b, bool type_only, SymbolFlags extra = {}) {
  const SymbolFlags flags = extra | (type_only ? SymbolFlag::TypeImport : SymbolFlag::Import);
  return declaring(b, b.current_scope, flags, excludes::import_binding);
}

void visit_import_specifier(SemanticBuilder& b, NodeId node, bool type_only) {
  // Null for the kinds that bind a whole module or its default export. These have no imported name
  // to check and no `type` of their own.
  const auto named = b.ast.get_if<ImportSpecifier>(node);
  if (named) check_string_escapes(b, named->imported);
  // `type` may stand on the statement or on one name: in `import { type A, B }`, `A` becomes a
  // TypeImport and `B` an Import, while `import type { B }` makes `B` a TypeImport as well.
  const auto bindings = declaring_import(b, type_only || (named && named->type_only));
  declare_binding(b, named ? named->local : b.ast.get_like<ImportDefaultSpecifier>(node).local);
}

// `from "m" with { type: "json" }`
void visit_module_request(SemanticBuilder& b, NodeId source, NodeRun attributes) {
  check_string_escapes(b, source);
  for (const NodeId item : b.ast.items(attributes)) {
    const auto attribute = b.ast.get<ImportAttribute>(item);
    check_string_escapes(b, attribute.key);
    check_string_escapes(b, attribute.value);
  }
}

// The module or namespace whose exports a specifier in the current scope adds to.
OptionalIndex<NamespaceRecordId> exporting_record(const SemanticBuilder& b) {
  // At the top level of a module the file's own record is the answer. Anywhere else the innermost
  // entry of `namespace_contexts` decides.
  if (b.current_scope == module_scope && b.table.module_context) return b.table.module_context->module_record;
  if (b.table.namespace_contexts.empty()) return {};
  const NamespaceContext& context = b.table.namespace_contexts.back();
  // The innermost namespace counts just when the walk is directly in its body. From a nested
  // scope, or in a namespace that does not collect exports, the result is empty.
  if (context.body_scope != b.current_scope || !context.collects_exports()) return {};
  return context.record;
}

void record_local_export(SemanticBuilder& b, NodeId node, bool type_only) {
  const auto specifier = b.ast.get<ExportSpecifier>(node);
  // An alias may stand for a value, a type or a namespace. With `export type` the usual flags are
  // dropped, so the name is not marked as used the way an ordinary export would mark it.
  const ReferenceContext context{ContextKind::Alias, type_only ? ReferenceFlags{} : b.base_context.flags};
  // Recorded before the test for a record, so that the local name counts as referenced even where
  // the export has nowhere to go.
  const ReferenceId reference = record_reference(b, specifier.local, context);
  const auto record = exporting_record(b);
  if (!record) return;

  const HashedName name = node_name_text(b.ast, specifier.exported);
  const auto [entry, is_new] = b.table.namespace_records[*record].public_exports.insert(b.arena, name);
  // The first specifier to claim a name keeps the public entry. For `export { a as x, b as x }`
  // the entry stays with `a`, yet both specifiers are queued below with a pointer to that same
  // entry.
  if (is_new) entry = new (b.arena.allocate<PublicExportEntry>(1)) PublicExportEntry{node, reference, type_only};
  b.table.pending_exports.push({node, *record, name, entry});
}

void visit_export_specifier(SemanticBuilder& b, NodeId node, const ExportNamedDeclaration& statement) {
  const auto specifier = b.ast.get<ExportSpecifier>(node);
  const bool type_only = specifier.type_only || statement.export_kind == ImportOrExportKind::Type;
  // With `from "m"` the names belong to the other module, so nothing in this file is referenced. A
  // string in place of the local name refers to no variable either.
  if (!statement.source && b.ast.is<IdentifierName>(specifier.local)) record_local_export(b, node, type_only);
  check_string_escapes(b, specifier.local);
  check_string_escapes(b, specifier.exported);
  check_duplicate_export(b, node_name_text(b.ast, specifier.exported), node);
  // Just in JavaScript, and just for values exported from this file, is the specifier kept for a
  // later check.
  if (!statement.source && !type_only && !b.typescript) b.exports_to_check.push(node);
}

void visit_exported_declaration(SemanticBuilder& b, NodeId statement, NodeId declaration, ExportKind kind) {
  const EnteredNode entered(b, statement);
  // Whatever declares the name reads this kind from the context. A function clears it once its
  // name is declared, so the export does not spread to what is inside.
  const ScopedValue exported(b.binding_context.export_kind, kind);
  visit_declaration(b, declaration);
}

// A lone name exports all that it means, types included.
void visit_exported_expression(SemanticBuilder& b, NodeId expression) {
  // Parentheses do not matter: `export default (f)` is treated as the name `f`, whereas `export
  // default f()` is an ordinary value.
  const bool is_name = b.ast.is<IdentifierReference>(without_parentheses(b.ast, expression));
  visit_expression(b, expression, b.base_context.as(is_name ? ContextKind::Alias : ContextKind::Value));
  check_export_assignment(b, expression);
}

}  // namespace

[[gnu::noinline]] void visit_import_declaration(SemanticBuilder& b, NodeId node) {
  const auto statement = b.ast.get<ImportDeclaration>(node);
  const auto record = b.ast.get(statement.record);
  for (const NodeId specifier : b.ast.items(statement.specifiers)) {
    visit_import_specifier(b, specifier, statement.import_kind == ImportOrExportKind::Type);
  }
  // `import "m"` has no specifiers, so the loop above does nothing, but its source and attributes
  // are still checked.
  visit_module_request(b, record.source, record.attributes);
  check_module_item_placement(b, node);
  check_import_attributes(b, record.attributes);
}

[[gnu::noinline]] void visit_import_equals_declaration(SemanticBuilder& b, NodeId node) {
  const auto statement = b.ast.get<TsImportEqualsDeclaration>(node);
  const auto bindings = declaring_import(b, statement.type_only, SymbolFlag::ImportEquals);
  const SymbolId alias = declare_binding(b, statement.id);
  if (const auto external = b.ast.get_if<TsExternalModuleReference>(statement.module_reference)) {
    // `import x = require("m")` names a module by a string. There is no entity name to resolve, so
    // the alias is declared without an entry in `import_equals_aliases`.
    return check_string_escapes(b, external->expression);
  }
  // Taken before the visit, this is the id that the first reference of the entity name will get.
  // If it is 7 and the visit records one, the next id becomes 8 and the alias is paired with 7. If
  // it is still 7 afterwards, nothing was recorded and no pair is made.
  const ReferenceId reference = b.table.references.next_id();
  const ReferenceFlags flags = statement.type_only ? ReferenceFlags{} : b.base_context.flags;
  visit_ts_entity_name(b, statement.module_reference, {ContextKind::Namespace, flags});
  if (reference != b.table.references.next_id()) b.table.import_equals_aliases.push({alias, reference, node});
}

[[gnu::noinline]] void visit_export_named_declaration(SemanticBuilder& b, NodeId node) {
  const auto statement = b.ast.get<ExportNamedDeclaration>(node);
  const auto [specifiers, attributes] = b.ast.get(statement.record);
  // A statement has either a declaration, as in `export const a = 1`, or specifiers, so one of
  // these two steps finds nothing to do.
  if (statement.declaration) visit_exported_declaration(b, node, *statement.declaration, ExportKind::Named);
  for (const NodeId specifier : b.ast.items(specifiers)) visit_export_specifier(b, specifier, statement);
  if (statement.source) visit_module_request(b, *statement.source, attributes);
  check_module_item_placement(b, node);
  check_import_attributes(b, attributes);
}

[[gnu::noinline]] void visit_export_default_declaration(SemanticBuilder& b, NodeId node) {
  const NodeId exported = b.ast.get<ExportDefaultDeclaration>(node).declaration;
  // An expression declares no name and is visited as a use. A function or class is visited as a
  // declaration instead, with the Default kind in the binding context, even if it has no name.
  if (is_expression_kind(b.ast, exported)) {
    visit_exported_expression(b, exported);
  } else {
    visit_exported_declaration(b, node, exported, ExportKind::Default);
  }
  check_module_item_placement(b, node);
  // Goes through the same check as a specifier's name, so `export { x as default }` beside this
  // statement counts as the same name.
  check_duplicate_export(b, "default", node);
}

[[gnu::noinline]] void visit_export_all_declaration(SemanticBuilder& b, NodeId node) {
  const auto statement = b.ast.get<ExportAllDeclaration>(node);
  const NodeRun attributes = b.ast.get(statement.record).attributes;
  // `export * from "m"` has no name of its own. `export * as ns from "m"` has one, which is
  // checked for escapes here and for duplicates below, but is not declared as a local variable.
  if (statement.exported) check_string_escapes(b, *statement.exported);
  visit_module_request(b, statement.source, attributes);
  check_module_item_placement(b, node);
  if (statement.exported) check_duplicate_export(b, node_name_text(b.ast, *statement.exported), node);
  check_import_attributes(b, attributes);
}

[[gnu::noinline]] void visit_export_assignment(SemanticBuilder& b, NodeId node) {
  visit_exported_expression(b, b.ast.get<TsExportAssignment>(node).expression);
}

// `export as namespace N` names the module for scripts. Nothing in the module itself sees the name. A module block, as
// in `declare module "m" {}`, has a scope of its own, so only the file's top level names it.
[[gnu::noinline]] void visit_namespace_export_declaration(SemanticBuilder& b, NodeId node) {
  if (b.current_scope != module_scope || b.lang != Lang::Dts) return;
  const NodeId id = b.ast.get<TsNamespaceExportDeclaration>(node).id;
  declare_unlisted(b.table, request_for_name(b.ast, id, module_scope, SymbolFlag::GlobalExportAlias));
}

}  // namespace kiv::semantic
