// The `var` declarations that are hoisted out of blocks. A declaration is noted once, with the block it is written in,
// and not in every block that it passes: that would take memory in proportion to the nesting depth.
#pragma once

#include <algorithm>

#include "semantic/scope.h"
#include "semantic/symbol.h"

namespace kiv::semantic {

class HoistedNames {
 public:
  explicit HoistedNames(Arena& arena) : arena_(arena), vars_(ArenaAllocator<char>(arena)) {}

  void record(const ScopeTree& scopes, ScopeId origin, const HashedName& name, DeclarationId declaration) {
    vars_.try_emplace({scopes[origin].var_scope, name}, arena_).first->second.push({origin, declaration});
  }

  // The first `var` of the name that passes through a scope which the walk has not left yet. Whatever was noted
  // before that scope opened comes from an older scope, and whatever since from the scope itself or one inside it.
  OptionalDeclarationId find(const ScopeTree& scopes, ScopeId open_scope, const HashedName& name) const {
    const ScopeId var_scope = scopes[open_scope].var_scope;
    if (var_scope == open_scope || vars_.empty()) return {};
    const auto entry = vars_.find({var_scope, name});
    if (entry == vars_.end()) return {};
    const auto& vars = entry->second;
    const Var* const first =
        std::partition_point(vars.begin(), vars.end(), [&](const Var& var) { return var.origin < open_scope; });
    return first == vars.end() ? OptionalDeclarationId{} : first->declaration;
  }

  void renumber(const IndexVec<DeclarationId, DeclarationId>& new_ids) {
    for (auto& [name, vars] : vars_) {
      for (Var& var : vars) var.declaration = new_ids[var.declaration];
    }
  }

 private:
  struct Var {
    ScopeId origin;
    DeclarationId declaration;
  };

  Arena& arena_;
  ScopedNameMap<ArenaVec<Var>> vars_;
};

}  // namespace kiv::semantic
