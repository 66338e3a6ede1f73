// In sloppy mode, a function that is declared in a block is also a `var` of the function or script around it, unless
// such a `var` would be a redeclaration (ECMAScript, Annex B.3.3).
#pragma once

#include "semantic/symbol_table.h"

namespace kiv::semantic {

// Uses up `annex_b_candidates`. Each new declaration directly follows that of its function, so declaration ids change.
void hoist_annex_b_functions(SymbolTable& table, const ScopeTree& scopes);

}  // namespace kiv::semantic
