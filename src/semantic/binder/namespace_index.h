// Which members of namespaces, enums and the module itself a scope sees without qualification.
#pragma once

#include <span>

#include "semantic/symbol_table.h"

namespace kiv::semantic {

struct ScopeNamespaces {
  std::span<const NamespaceEntry> entries;  // Innermost first. Empty unless the scope is a body.
  OptionalScopeId nearest;                  // The scope itself or its first ancestor that has entries.
  bool in_type = false;                     // The scope or an ancestor is a type-level scope.
};

using ScopeNamespaceIndex = IndexVec<ScopeId, ScopeNamespaces>;

ScopeNamespaceIndex build_scope_namespace_index(const SymbolTable& table, const ScopeTree& scopes);

// What a body sees under one name in one record: a member, a name that a specifier publishes, both or neither.
struct VisibleName {
  OptionalSymbolId member{};
  Flags<MemberMeaning> meaning{};
  PublicExportEntry* published = nullptr;
};

// An enum and a namespace that merge share a record, but each body sees only the members of its own kind.
const NamespaceMember* find_visible_member(const SymbolTable& table, NamespaceEntry entry, const HashedName& name);
VisibleName find_visible_name(const SymbolTable& table, NamespaceEntry entry, const HashedName& name);

}  // namespace kiv::semantic
