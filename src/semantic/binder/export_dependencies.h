// Finds what each export specifier of a TypeScript module or namespace publishes. One specifier may name what another
// publishes, so they are resolved in the order of their dependencies. In a cycle, the name is not defined.
#pragma once

#include "semantic/binder/namespace_index.h"

namespace kiv::semantic {

// Gives every PublicExportEntry its final state and its targets.
void resolve_alias_dependencies(SymbolTable& table, const ScopeTree& scopes, const ScopeNamespaceIndex& index);

}  // namespace kiv::semantic
