// The second half of the pass, for what can be decided only when every declaration is known.
#pragma once

#include "semantic/pass_state.h"

namespace kiv::semantic {

// Hoists block functions, resolves aliases, and appends the diagnostics about exports and then those about imports.
void bind_program(SemanticBuilder& b);

}  // namespace kiv::semantic
