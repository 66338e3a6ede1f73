// Groups of symbols that are one variable at run time though they are declared in different scopes, such as a catch
// parameter and a `var` of its name in the clause.
#pragma once

#include "memory/hash_table.h"
#include "semantic/symbol.h"

namespace kiv::semantic {

struct SymbolUnion {
  SymbolId parent;  // A root is its own parent.
  SymbolId next;    // One ring goes through all members of a group.
  uint32_t size;    // Kept up at roots only.
};

// A symbol without an entry is a group of its own.
using SymbolUnions = ArenaMap<SymbolId, SymbolUnion>;

SymbolId union_root(const SymbolUnions& unions, SymbolId symbol);
void union_symbols(SymbolUnions& unions, SymbolId a, SymbolId b);

}  // namespace kiv::semantic
