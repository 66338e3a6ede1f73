// Module or script? An unambiguous source is read as a module first, and the evidence is gathered here on the way.
#pragma once

#include <cstdint>

#include "ast/span.h"

namespace kiv {

struct Parser;

enum class GoalState : uint8_t {
  PendingReturn,     // Undecided, and a top-level `return` waits to be reported should the source be a module.
  PendingNewTarget,  // The same for `new.target`.
  Decided,           // The options named the source type.
  Undecided,
  ModuleSyntaxSeen,
};

struct Goal {
  bool has_pending_error() const { return state == GoalState::PendingReturn || state == GoalState::PendingNewTarget; }
  bool operator==(const Goal&) const = default;

  GoalState state = GoalState::Decided;
  // A top-level `await` read as well, or better, as a name.
  bool retry_as_script = false;
  Span pending_error{};
};

enum class OutsideFunctionKind : uint8_t { Return, NewTarget };

// Reports a `return` or `new.target` that no function encloses, or stores it while the goal is open.
void report_outside_function_error(Parser& p, OutsideFunctionKind kind, Span span);

// Module syntax was seen: an open goal closes, and a stored error is reported.
void commit_module_goal(Parser& p);

}  // namespace kiv
