/*
 * Computes what each alias means by building a graph and solving it once, in the constructor. Each
 * alias record and each target cell is a vertex that starts with the meanings of its plain
 * symbols, and an edge leads from each source to the vertices that depend on it. Propagation then
 * adds meanings along the edges until nothing changes. Later queries only unite finished vertices,
 * so they need no search.
 */
#include "semantic/binder/alias_meanings.h"

#include <numeric>

namespace kiv::semantic {

template <typename OnMeaning, typename OnVertex>
void AliasMeanings::for_each_source(const AliasResolution& resolution, OnMeaning on_meaning, OnVertex on_vertex) const {
  // A resolution that is not resolved contributes this one meaning and no edges.
  if (!resolution.resolved()) return on_meaning(Meaning::UnresolvedImport);
  const SymbolTable& table = resolver_.table;
  const auto on_symbol = [&](OptionalSymbolId symbol) {
    if (!symbol) return;
    if (const uint32_t alias = alias_record_index(resolver_, *symbol); alias != no_alias_record)
      return on_vertex(alias);
    // An import that has no alias record has nothing to follow, so it also counts as unresolved.
    const bool is_import = table.symbols[*symbol].flags.has(any::imported);
    on_meaning(meaning_from_flags(table, *symbol).with(Meaning::UnresolvedImport, is_import));
  };
  const TargetList& targets = resolution.targets;
  on_meaning(resolution.member_verdict);
  on_symbol(resolution.primary);
  // `found` is read only when there is neither a primary symbol nor a member verdict; otherwise
  // `companion` takes its place.
  on_symbol(!resolution.primary && resolution.member_verdict.empty() ? targets.found : targets.companion);
  if (targets.cell) on_vertex(vertex_of(*targets.cell));
}

AliasMeanings::AliasMeanings(const AliasResolver& resolver) : resolver_(resolver), meanings_(resolver.table.arena) {
  const SymbolTable& table = resolver.table;
  meanings_.append(resolver.records.size() + table.target_cells.size(), {});
  Dependents dependents(table.allocator);
  dependents.reserve(meanings_.size());
  while (dependents.size() < meanings_.size()) dependents.emplace_back(table.arena);
  const auto depend = [&](Vertex vertex, const AliasResolution& resolution) {
    for_each_source(
        resolution, [&](Meanings meaning) { meanings_[vertex] |= meaning; },
        [&](Vertex source) { dependents[source].push(vertex); });
  };
  for (uint32_t item = 0; item < resolver.items.size(); ++item) {
    const SymbolId symbol = table.import_equals_aliases[item].symbol;
    const Vertex vertex = resolver.record_index[symbol];
    // `for_each_source` treats an alias only as a vertex, so what the symbol means by its own
    // flags has to be added here.
    meanings_[vertex] |= meaning_from_flags(table, symbol);
    depend(vertex, resolver.items[item]);
  }
  for (uint32_t index = 0; index < table.target_cells.size(); ++index) {
    const TargetCellId id{index};
    // The rest of the list may name a further cell, so a cell's vertex sums up the list from that
    // cell to its end.
    depend(vertex_of(id), {.primary = table.target_cells[id].symbol, .targets = table.target_cells[id].rest});
  }
  propagate_alias_meanings(dependents);
}

Meanings AliasMeanings::resolve_symbol_meaning(SymbolId symbol) const {
  return resolution_meaning({.primary = symbol});
}

Meanings AliasMeanings::resolution_meaning(const AliasResolution& resolution) const {
  Meanings all;
  for_each_source(
      resolution, [&](Meanings meaning) { all |= meaning; }, [&](Vertex source) { all |= meanings_[source]; });
  return all;
}

AliasMeanings::Vertex AliasMeanings::vertex_of(TargetCellId cell) const {
  // With 3 records, cell 0 is vertex 3 and cell 2 is vertex 5.
  return static_cast<Vertex>(resolver_.records.size()) + index_of(cell);
}

// A vertex returns to the stack only when it gains a bit, so each edge is followed a few times at most.
void AliasMeanings::propagate_alias_meanings(const Dependents& dependents) {
  ArenaVec<Vertex> stack(resolver_.table.arena);
  Vertex* const all = stack.extend(meanings_.size());
  // Each vertex has to be visited at least once to hand on the meanings it started with.
  std::iota(all, all + meanings_.size(), 0);
  while (!stack.empty()) {
    const Vertex source = stack.pop();
    for (const Vertex dependent : dependents[source]) {
      // Bits are only ever added, so cycles end too. If vertices 0 and 1 depend on each other and
      // only 0 means a value, 1 is popped and changes nothing, 0 gives 1 the bit and pushes it,
      // and 1 then finds that 0 has it already.
      if (meanings_[dependent].has_all(meanings_[source])) continue;
      meanings_[dependent] |= meanings_[source];
      stack.push(dependent);
    }
  }
}

}  // namespace kiv::semantic
