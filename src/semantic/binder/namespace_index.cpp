/*
 * Records for each scope which namespace bodies it opens and what it inherits from the scopes
 * around it, then tells what one such body sees under a name. The index is filled in one pass from
 * the outside in. The lookups start from one of its entries, read the record behind it and filter
 * the members by the kind of the body.
 */
#include "semantic/binder/namespace_index.h"

namespace kiv::semantic {

ScopeNamespaceIndex build_scope_namespace_index(const SymbolTable& table, const ScopeTree& scopes) {
  ScopeNamespaceIndex index(table.arena);
  index.append(scopes.size(), {});
  for (const auto& [scope, range] : table.namespace_scopes) {
    index[scope].entries = table.namespace_entries.slice(range.first, range.first + range.count);
  }
  // A parent has a smaller number than its children, so its slot is final when a child copies from
  // it. Another order would pass on unfinished values.
  for (uint32_t i = 0; i < scopes.size(); ++i) {
    const ScopeId id{i};
    const ScopeNamespaces outer = scopes[id].parent ? index[*scopes[id].parent] : ScopeNamespaces{};
    index[id].nearest = index[id].entries.empty() ? outer.nearest : id;
    index[id].in_type = outer.in_type || is_type_level(scopes[id].kind);
  }
  return index;
}

const NamespaceMember* find_visible_member(const SymbolTable& table, NamespaceEntry entry, const HashedName& name) {
  const NamespaceMember* const member = table.namespace_records[entry.record].members.find(name);
  const Visibility wanted = entry.kind == NamespaceKind::Enum ? Visibility::EnumMember : Visibility::NamespaceMember;
  return member != nullptr && member->visibility.has(wanted) ? member : nullptr;
}

VisibleName find_visible_name(const SymbolTable& table, NamespaceEntry entry, const HashedName& name) {
  const NamespaceMember* const member = find_visible_member(table, entry, name);
  const bool is_enum = entry.kind == NamespaceKind::Enum;
  VisibleName visible;
  if (member != nullptr) visible = {member->symbol, is_enum ? member->local_meaning : member->exported_meaning};
  // Specifiers are looked up only for the other kinds, so an enum body leaves `published` null.
  if (is_enum) return visible;

  visible.published = find_public_export(table, entry.record, name);
  // In a module or an ambient namespace, `export { a as b }` doesn't bring a `b` into scope.
  const bool hidden = visible.published != nullptr && entry.kind != NamespaceKind::Namespace &&
                      (member == nullptr || !member->exported);
  return hidden ? VisibleName{} : visible;
}

}  // namespace kiv::semantic
