// Resolves the export specifiers and import aliases of a TypeScript file, and lists what is wrong with them.
#pragma once

#include <vector>

#include "semantic/rules.h"
#include "semantic/symbol_table.h"

namespace kiv::semantic {

struct ExportProblem {
  Rule rule;
  NodeId specifier;
  OptionalNodeId earlier{};  // The specifier or declaration that has the exported name already.
};

struct DeclarationProblem {
  Rule rule;
  NodeId alias;
  NodeId other;  // The declaration that it conflicts with, or the type-only specifier that it goes through.
  SymbolFlags other_flags{};
};

// Both lists are in source order.
struct AliasProblems {
  std::vector<ExportProblem> exports;
  std::vector<DeclarationProblem> declarations;
};

AliasProblems resolve_export_aliases(SymbolTable& table, const ScopeTree& scopes);

}  // namespace kiv::semantic
