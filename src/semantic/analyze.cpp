/*
 * Runs the semantic pass on one builder: first the walk of the tree, then the binder.
 */
#include "semantic/analyze.h"

#include "semantic/binder/binder.h"
#include "semantic/builder/walk.h"
#include "semantic/pass_state.h"

namespace kiv {

Diagnostics analyze_semantics(Arena& arena, const ParseResult& result) {
  semantic::SemanticBuilder builder(arena, result, semantic::all_early_error_rules);
  analyze_semantics(builder);
  // A member is not moved implicitly on return, so without the move this would copy.
  return std::move(builder.diagnostics);
}

void analyze_semantics(semantic::SemanticBuilder& builder) {
  semantic::visit_program(builder);
  semantic::bind_program(builder);
}

}  // namespace kiv
