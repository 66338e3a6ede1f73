/*
 * Reports a `return` or `new.target` outside a function, or holds it back until the source proves
 * to be a module. At most one error waits in p.goal, where the state gives its kind and
 * pending_error its place.
 */
#include "parser/goal.h"

#include "parser/parser.h"

namespace kiv {
namespace {

constexpr Message return_outside_function{"'return' statement is only valid inside a function",
                                          "Remove the 'return' statement or wrap the code in a function."};
constexpr Message new_target_outside_function{
    "'new.target' is only valid inside functions, class field initializers, or static blocks"};

const Message& outside_function_message(bool is_return) {
  return is_return ? return_outside_function : new_target_outside_function;
}

}  // namespace

void report_outside_function_error(Parser& p, OutsideFunctionKind kind, Span span) {
  const bool is_return = kind == OutsideFunctionKind::Return;
  const bool deferred = p.context.has(ContextFlag::DeferGoalErrors);
  if (is_return && !deferred) {
    push_diagnostic(p, span, return_outside_function);
  } else if (deferred && p.goal.state == GoalState::Undecided) {
    // The state doubles as the record of which message is due.
    p.goal.state = is_return ? GoalState::PendingReturn : GoalState::PendingNewTarget;
    // Later errors find the state no longer Undecided and are dropped while this one waits.
    p.goal.pending_error = span;
  } else if (!deferred || !p.goal.has_pending_error()) {
    push_goal_diagnostic(p, span, outside_function_message(is_return));
  }
}

void commit_module_goal(Parser& p) {
  if (p.goal.has_pending_error()) {
    push_goal_diagnostic(p, p.goal.pending_error, outside_function_message(p.goal.state == GoalState::PendingReturn));
  }
  // Leaving the pending state keeps the stored error from being reported twice. A goal that the
  // options decided stays as it is.
  if (p.goal.state != GoalState::Decided) p.goal.state = GoalState::ModuleSyntaxSeen;
}

}  // namespace kiv
