// The single steps of resolving a qualified name.
#include "semantic/binder/alias_resolver.h"

namespace kiv::semantic {
namespace {

using enum ResolutionCode;

const AliasRecord* find_alias_record(const AliasResolver& resolver, SymbolId symbol) {
  const uint32_t index = alias_record_index(resolver, symbol);
  return index != no_alias_record ? &resolver.records[index] : nullptr;
}

// The namespace that a symbol is or stands for.
AliasResolution alias_step(const AliasResolver& resolver, SymbolId symbol) {
  const SymbolFlags flags = resolver.table.symbols[symbol].flags;
  // Tested before `imported`, so a symbol that is both a namespace and an alias stands for itself,
  // even while its alias is unvisited.
  if (flags.has(any::namespace_like)) return {.primary = symbol};
  if (!flags.has(any::imported)) return plain;
  const AliasRecord* const record = find_alias_record(resolver, symbol);
  if (record == nullptr) return unresolved;
  // The answer below may then rest on a record that is not finished, and the count lets that be
  // noticed.
  if (record->state == AliasState::InProgress) ++resolver.reads_in_progress;
  // An unvisited alias is not resolved here. The pending result names it, and the callers pass
  // that result up unchanged in kind.
  return record->state == AliasState::Unvisited ? pending_on(symbol) : record->chained;
}

// The candidate if any of the cursor's symbols might be a namespace, else Plain.
AliasResolution unless_plain(const AliasResolver& resolver, const AliasResolution& candidate, AliasResolution cursor) {
  while (const OptionalSymbolId symbol = next_alias_candidate(resolver.table, cursor)) {
    const AliasResolution step = alias_step(resolver, *symbol);
    // Only a pending step is returned itself, since it names the symbol to be resolved first. Any
    // other step, even an unresolved one, selects the whole candidate, which the by-value cursor
    // has left intact.
    if (step.code != Plain) return step.code == Pending ? step : candidate;
  }
  return plain;
}

AliasResolution resolve_in_entry(const AliasResolver& resolver, NamespaceEntry entry, const HashedName& name) {
  const VisibleName visible = find_visible_name(resolver.table, entry, name);
  const AliasResolution candidate = member_and_export(visible.member, visible.published);
  AliasResolution cursor = candidate;
  // A member without a namespace meaning is not tried, but it stays in `candidate` and is returned
  // with it if another of the symbols qualifies.
  if (!visible.meaning.has(MemberMeaning::Namespace)) cursor.primary = {};
  return unless_plain(resolver, candidate, cursor);
}

}  // namespace

// Goes outwards from `start`, trying the bindings of each scope before its namespace entries. A
// plain result does not end the search: if an inner scope has a variable `A` and an outer one a
// namespace `A`, the inner step gives Plain and the outer namespace is found. In the start scope
// `start_binding` replaces the lookup.
AliasResolution resolve_name_from_scope(const AliasResolver& resolver, ScopeId start, const HashedName& name,
                                        OptionalSymbolId start_binding) {
  for (OptionalScopeId scope = start; scope; scope = resolver.scopes[*scope].parent) {
    const AliasResolution bound{.primary = *scope == start ? start_binding
                                                           : lookup_binding_in_scope(resolver.table, *scope, name)};
    if (const AliasResolution result = unless_plain(resolver, bound, bound); result.code != Plain) return result;
    for (const NamespaceEntry entry : resolver.namespaces[*scope].entries) {
      if (const AliasResolution result = resolve_in_entry(resolver, entry, name); result.code != Plain) return result;
    }
  }
  return unresolved;
}

AliasResolution follow_alias_chain(const AliasResolver& resolver, AliasResolution cursor) {
  if (!cursor.resolved()) return cursor;
  while (const OptionalSymbolId symbol = next_alias_candidate(resolver.table, cursor)) {
    // Handled here rather than by `alias_step`, which would return the symbol alone and lose the
    // candidates still left in the cursor.
    if (resolver.table.symbols[*symbol].flags.has(any::namespace_like)) {
      cursor.primary = symbol;
      return cursor;
    }
    const AliasResolution step = alias_step(resolver, *symbol);
    if (step.code != Plain) return step.after(cursor.type_only_node);
  }
  return plain;
}

AliasResolution resolve_namespace_member(const AliasResolver& resolver, const AliasResolution& owner,
                                         const HashedName& name, MemberRole role) {
  // Depth first, with a stack of its own instead of recursion: the targets of an alias are
  // searched before the remaining candidates of the frame that led to it.
  std::vector<AliasResolution> frames{owner};
  boost::unordered_flat_set<SymbolId> opened;
  while (!frames.empty()) {
    const OptionalSymbolId symbol = next_alias_candidate(resolver.table, frames.back());
    if (!symbol) {
      frames.pop_back();
      continue;
    }
    const OptionalNodeId type_only_node = frames.back().type_only_node;
    const AliasResolution member = lookup_member(resolver.table, resolver.member_facts, *symbol, name);
    if (member.resolved()) {
      // A qualifier must lead to a namespace, so a plain member is passed over and the next
      // candidate tried. In another role the member is the answer as it is.
      const AliasResolution result = role == MemberRole::Qualifier ? follow_alias_chain(resolver, member) : member;
      if (result.code != Plain) return result.after(type_only_node);
      continue;
    }
    // A symbol can be a namespace and an alias at once, and then has the members of both.
    const AliasRecord* const record = find_alias_record(resolver, *symbol);
    // Each alias is opened once, which ends cycles. If `a` and `b` stand for each other, `a`
    // pushes `b`, `b` pushes `a`, the second insertion of `a` fails, and the frames run out.
    if (record == nullptr || !opened.insert(*symbol).second) continue;
    if (record->state == AliasState::Unvisited) return pending_on(*symbol);
    if (record->state == AliasState::InProgress) ++resolver.reads_in_progress;
    if (record->direct.resolved()) frames.push_back(record->direct.after(type_only_node));
  }
  return unresolved;
}

}  // namespace kiv::semantic
