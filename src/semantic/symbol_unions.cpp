/*
 * Keeps groups as union-find trees whose lookups change nothing, and hangs the smaller tree below
 * the larger, so paths stay logarithmic.
 */
#include "semantic/symbol_unions.h"

#include <utility>

namespace kiv::semantic {

SymbolId union_root(const SymbolUnions& unions, SymbolId symbol) {
  for (;;) {
    const auto entry = unions.find(symbol);
    if (entry == unions.end() || entry->second.parent == symbol) return symbol;
    symbol = entry->second.parent;
  }
}

void union_symbols(SymbolUnions& unions, SymbolId a, SymbolId b) {
  SymbolId root = union_root(unions, a);
  SymbolId other = union_root(unions, b);
  if (root == other) return;

  for (const SymbolId symbol : {a, b}) unions.try_emplace(symbol, SymbolUnion{symbol, symbol, 1});
  // Joins two separate rings. Within one ring the same swap would cut it in two, hence the return
  // for equal roots.
  std::swap(unions.at(a).next, unions.at(b).next);

  if (unions.at(root).size < unions.at(other).size) std::swap(root, other);
  unions.at(other).parent = root;
  unions.at(root).size += unions.at(other).size;
}

}  // namespace kiv::semantic
