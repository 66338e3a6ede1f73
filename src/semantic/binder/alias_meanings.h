// Whether an alias stands for a value, a type or a namespace. It means all that its targets mean, and those may be
// aliases again, so the meanings are the least solution of a dependency graph.
#pragma once

#include <vector>

#include "semantic/binder/alias_resolver.h"

namespace kiv::semantic {

class AliasMeanings {
 public:
  explicit AliasMeanings(const AliasResolver& resolver);

  Meanings resolve_symbol_meaning(SymbolId symbol) const;
  // Of all its symbols together, and its member verdict.
  Meanings resolution_meaning(const AliasResolution& resolution) const;

 private:
  // The aliases come first, then the target cells: lists share their tails, and each tail is summed up once.
  using Vertex = uint32_t;

  Vertex vertex_of(TargetCellId cell) const;

  // Hands each symbol that is no alias to `on_meaning`, and all else to `on_vertex`.
  template <typename OnMeaning, typename OnVertex>
  void for_each_source(const AliasResolution& resolution, OnMeaning on_meaning, OnVertex on_vertex) const;

  using Dependents = std::vector<ArenaVec<Vertex>, ArenaAllocator<ArenaVec<Vertex>>>;
  void propagate_alias_meanings(const Dependents& dependents);

  const AliasResolver& resolver_;
  ArenaVec<Meanings> meanings_;
};

}  // namespace kiv::semantic
