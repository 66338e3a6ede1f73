/*
 * Finds what the local name of an export specifier denotes, and stores the targets or a failure
 * state in its entry. That name may itself be published by another specifier, so such entries are
 * settled first on an explicit stack, and the waiting one is looked up again afterwards. The state
 * of an entry drives this: a NotVisited one is pushed, and one InProgress ends a cycle.
 */
#include "semantic/binder/export_dependencies.h"

#include <vector>

namespace kiv::semantic {
namespace {

using enum ExportAliasState;

// The innermost meaning of a specifier's local name. Neither a symbol nor an entry means that it has none.
struct LocalName {
  OptionalSymbolId symbol{};
  PublicExportEntry* published = nullptr;
  bool is_global = false;
};

OptionalSymbolId default_export_named(const SymbolTable& table, const HashedName& name) {
  const OptionalSymbolId symbol = default_export_symbol(table);
  return symbol && table.module_context->default_export->local_name == name ? symbol : OptionalSymbolId{};
}

// What `declare global` declares is bound in the root too, but counts as a declaration of this file.
LocalName find_in_root(const SymbolTable& table, const HashedName& name) {
  const OptionalSymbolId symbol = lookup_binding_in_scope(table, root_scope, name);
  if (!symbol || !symbol_matches_reference(table.symbols[*symbol], ScopeKind::Root, ContextKind::Alias)) return {};
  return {.symbol = symbol, .is_global = first_declaration(table, *symbol).scope == root_scope};
}

LocalName find_local_name(const SymbolTable& table, const ScopeTree& scopes, const ScopeNamespaceIndex& index,
                          ScopeId start, const HashedName& name) {
  for (ScopeId scope = start; scope != root_scope; scope = *scopes[scope].parent) {
    OptionalSymbolId symbol = lookup_binding_in_scope(table, scope, name);
    // The local name of the default export is tried only where the module scope has no binding for
    // the name.
    if (!symbol && scope == module_scope) symbol = default_export_named(table, name);
    if (symbol) return {symbol};
    for (const NamespaceEntry entry : index[scope].entries) {
      const VisibleName visible = find_visible_name(table, entry, name);
      if (visible.member || visible.published != nullptr) return {visible.member, visible.published};
    }
  }
  return find_in_root(table, name);
}

// The targets of a name that another specifier publishes, and that may be a member besides.
TargetList republished_targets(SymbolTable& table, PublicExportEntry& source, OptionalSymbolId member,
                               const HashedName& name) {
  const TargetList& targets = source.targets;
  if (!member) {
    if (!targets.found) return targets;
    TargetList single = single_target(table, *targets.companion, name);
    // The single target is a new list, so the type-only mark has to be carried over.
    single.type_only_node = targets.type_only_node;
    return single;
  }
  // Member and published symbol are the same here, so it is listed once.
  if (member == targets.companion) return single_target(table, *member, name);
  // The cell puts the member in front of the published targets. It is kept in the source entry, so
  // further specifiers that use this name share it instead of adding their own.
  if (!source.merge_cell) source.merge_cell = table.target_cells.push({*member, targets});
  return {.cell = source.merge_cell};
}

void finish(SymbolTable& table, PublicExportEntry& entry, const LocalName& local, const HashedName& name) {
  const ExportAliasState source_state = local.published != nullptr ? local.published->state : NotDefined;
  if (source_state == Resolved) {
    entry.targets = republished_targets(table, *local.published, local.symbol, name);
  } else if (local.symbol && !local.is_global) {
    entry.targets = single_target(table, *local.symbol, name);
  } else {
    // Global is handed on along a chain of specifiers. In a cycle such as export { a as b, b as a
    // } with neither name declared, the second entry meets the first InProgress and becomes
    // NotDefined, and the first then follows.
    entry.state = local.is_global || source_state == Global ? Global : NotDefined;
    return;
  }
  entry.state = Resolved;
  // The specifier's own mark replaces an inherited one, so the node is that of the first type-only
  // specifier on the way.
  if (entry.type_only) entry.targets.type_only_node = entry.specifier;
}

}  // namespace

void resolve_alias_dependencies(SymbolTable& table, const ScopeTree& scopes, const ScopeNamespaceIndex& index) {
  std::vector<PublicExportEntry*> stack;
  for (const PendingExport& pending : table.pending_exports) {
    if (pending.entry->state == NotVisited) stack.push_back(pending.entry);
    while (!stack.empty()) {
      PublicExportEntry& entry = *stack.back();
      // Set before the lookup, so an entry whose name leads back to itself is not pushed again.
      entry.state = InProgress;
      const Reference& reference = table.references[entry.reference];
      const HashedName name = table.ast.text(reference.name);
      const LocalName local = find_local_name(table, scopes, index, reference.scope, name);
      if (local.published != nullptr && local.published->state == NotVisited) {
        stack.push_back(local.published);
      } else {
        finish(table, entry, local, name);
        stack.pop_back();
      }
    }
  }
}

}  // namespace kiv::semantic
