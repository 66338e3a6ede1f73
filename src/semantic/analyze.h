// The semantic pass: builds the scopes and symbols of a finished tree and reports the early errors that need them. It
// takes any tree that the parser makes, with or without syntax errors, and leaves the tree unchanged.
#pragma once

#include "ast/diagnostic.h"
#include "ast/parse_result.h"
#include "memory/arena.h"

namespace kiv {

namespace semantic {
struct SemanticBuilder;
}

// The diagnostics are in the order found: those of the walk, then those of the binder.
Diagnostics analyze_semantics(Arena& arena, const ParseResult& result);

// The same on a new builder of the caller's (see semantic/builder.h), who thereby chooses the rules and can read the
// tables afterwards.
void analyze_semantics(semantic::SemanticBuilder& builder);

}  // namespace kiv
