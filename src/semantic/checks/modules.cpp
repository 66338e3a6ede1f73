// Early errors of imports and exports that need no alias resolution.
#include "semantic/checks/checks.h"
#include "semantic/diagnostics.h"
#include "semantic/tree_queries.h"

namespace kiv::semantic {
namespace {

// Tells whether imports and exports stand where they may, repeat a key or name, or export
// something undeclared. The checks return nothing: they read the builder's state and rules, and
// push diagnostics. Placement and export assignments are judged by the top of the parent stack.
// Duplicate exports are found one name at a time through b.exported_names, while undefined ones
// are found in a single walk over b.exports_to_check, which needs the module scope to be filled
// first.
constexpr Message outside_module{"Cannot use {} outside a module"};
constexpr Message below_top_level{"{} may only appear at the top level"};
constexpr Message duplicate_attribute{"Duplicate import attribute key '{}'"};
constexpr Message duplicate_export{"Duplicate export of '{}'"};
constexpr Message ambient_export_expression{
    "The expression of an export assignment must be an identifier or qualified name in an ambient context"};

std::string_view describe_module_item(NodeKind kind) {
  switch (kind) {
    case NodeKind::ImportDeclaration: return "'import' declaration";
    case NodeKind::ExportDefaultDeclaration: return "'export default' declaration";
    case NodeKind::ExportAllDeclaration: return "'export *' declaration";
    default: return "'export' declaration";
  }
}

// A declaration file of a CommonJS module can state what the module exports in no other way.
bool is_commonjs_declaration_file(const SemanticBuilder& b) {
  return b.lang == Lang::Dts && b.source_type == SourceType::CommonJs;
}

}  // namespace

void check_module_item_placement(SemanticBuilder& b, NodeId node) {
  // The top of the stack is taken as the item's parent, so the item itself must not have been
  // pushed yet.
  const NodeKind parent = b.parent_stack.top().kind;
  if (parent == NodeKind::TsModuleBlock || !b.rules.has(Rule::ModuleItemPlacement)) return;
  const NodeKind kind = b.ast.kind(node);
  if (parent != NodeKind::Program) {
    // This is tested before the source type, so an import inside a block of a script gets one
    // diagnostic, not two.
    push_semantic_diagnostic_owned(b, node, below_top_level, describe_module_item(kind));
  } else if (b.source_type != SourceType::Module && !is_commonjs_declaration_file(b)) {
    const bool is_import = kind == NodeKind::ImportDeclaration;
    push_semantic_diagnostic_owned(b, node, outside_module,
                                   is_import ? "import statement" : describe_module_item(kind));
  }
}

void check_import_attributes(SemanticBuilder& b, NodeRun attributes) {
  // A single attribute can't repeat a key, so the table isn't even set up for it.
  if (attributes.size() < 2 || !b.rules.has(Rule::DuplicateImportAttributes)) return;
  NameTable<NodeId> keys;
  for (const NodeId attribute : b.ast.items(attributes)) {
    const NodeId key = b.ast.get<ImportAttribute>(attribute).key;
    // Identifiers and string literals share one table, so `type` and "type" count as the same key.
    if (!b.ast.is<IdentifierName, StringLiteral>(key)) continue;
    const std::string_view text = node_name_text(b.ast, key);
    const auto [first, is_new] = keys.insert(b.arena, text, key);
    if (!is_new) push_semantic_diagnostic_owned(b, key, duplicate_attribute, text, {{"first used here", first}});
  }
}

// TypeScript may export a type and a value under one name, so there the binder decides.
void check_duplicate_export(SemanticBuilder& b, std::string_view name, NodeId node) {
  // Returning here also skips the insert, so this function records no names for TypeScript,
  // outside modules or with the rule off.
  if (b.typescript || b.source_type != SourceType::Module || !b.rules.has(Rule::DuplicateExports)) return;
  const auto [first, is_new] = b.exported_names.insert(b.arena, name, node);
  if (is_new) return;
  push_semantic_diagnostic_owned(b, node, duplicate_export, name,
                                 {{"first exported here", first}, {"exported again here", node}});
}

void check_export_assignment(SemanticBuilder& b, NodeId expression) {
  if (!b.binding_context.in_ambient_declaration() || !b.rules.has(Rule::AmbientExportAssignment)) return;
  const Parent& parent = b.parent_stack.top();
  // Directly in a file or ambient module block, `export = a.b` passes and `export = 1` is
  // reported.
  if ((parent.kind == NodeKind::Program || is_ambient_module_block(b, parent)) &&
      !is_entity_name_expression(b.ast, expression)) {
    push_semantic_diagnostic(b, expression, ambient_export_expression);
  }
}

// Must run after the module's declarations are bound, since `export { a }; let a;` names `a`
// before its declaration.
void check_undefined_exports(SemanticBuilder& b) {
  if (b.source_type != SourceType::Module || !b.rules.has(Rule::UndefinedExports)) return;
  for (const NodeId specifier : b.exports_to_check) {
    const std::string_view name = node_name_text(b.ast, b.ast.get<ExportSpecifier>(specifier).local);
    // For `export { a as b }` the name looked up is `a`. A binding in a nested scope doesn't
    // count.
    if (!lookup_binding_in_scope(b.table, module_scope, name)) report_export_not_defined(b, specifier, name);
  }
}

}  // namespace kiv::semantic
