// Resolves `import X = A.B.C`. No lookup recurses into another alias: one that meets an alias which has not been
// resolved yet answers Pending, and is asked again afterwards. An alias in progress counts as unresolved, which ends
// cycles.
#pragma once

#include "semantic/binder/alias_resolution.h"
#include "semantic/binder/member_facts.h"
#include "semantic/binder/namespace_index.h"

namespace kiv::semantic {

enum class AliasState : uint8_t { Unvisited, InProgress, Done };

inline constexpr uint32_t no_alias_record = UINT32_MAX;

// One for each symbol that import aliases declare.
struct AliasRecord {
  const ImportEqualsAlias* alias;  // The first declaration.
  AliasState state = AliasState::Unvisited;
  AliasResolution direct = unresolved;   // What it names.
  AliasResolution chained = unresolved;  // The namespace that this leads to.
  // No alias was in progress on the way, so a later lookup of the first declaration gives `direct` again.
  bool direct_is_final = false;
};

struct AliasResolver {
  const SymbolTable& table;
  const ScopeTree& scopes;
  const ScopeNamespaceIndex& namespaces;

  // In the call's arena, like the table: a chain of aliases can be as long as the source.
  ArenaVec<AliasRecord> records{table.arena};
  // Where each symbol's record is in `records`, if it has one. A chain reads it several times for each alias, and an
  // array indexed by symbol keeps those reads close together, where a hash map would scatter them.
  IndexVec<SymbolId, uint32_t> record_index{table.arena};
  MemberFacts member_facts{};
  ArenaVec<AliasResolution> items{table.arena};  // What each of `import_equals_aliases` names.
  // How often a lookup has met an alias in progress, which it takes for unresolved.
  mutable uint64_t reads_in_progress = 0;
};

// Where the symbol's record is in `records`, or `no_alias_record`. The index is empty when no alias was declared.
inline uint32_t alias_record_index(const AliasResolver& resolver, SymbolId symbol) {
  return resolver.record_index.empty() ? no_alias_record : resolver.record_index[symbol];
}

// alias_order.cpp
// Resolves all import aliases. The export specifiers must have been resolved.
AliasResolver build_alias_resolver(const SymbolTable& table, const ScopeTree& scopes, const ScopeNamespaceIndex& index);

// alias_lookup.cpp
// The innermost namespace or alias of this name. Other symbols are passed over. The caller has looked up the name's
// binding in the start scope.
AliasResolution resolve_name_from_scope(const AliasResolver& resolver, ScopeId start, const HashedName& name,
                                        OptionalSymbolId start_binding);
// Goes on from the first symbol that is a namespace or an alias of one to that namespace.
AliasResolution follow_alias_chain(const AliasResolver& resolver, AliasResolution cursor);
// The last name of `A.B.C` may mean anything; one before it must lead to a namespace, and that is the answer.
enum class MemberRole : bool { Last, Qualifier };
AliasResolution resolve_namespace_member(const AliasResolver& resolver, const AliasResolution& owner,
                                         const HashedName& name, MemberRole role);

}  // namespace kiv::semantic
