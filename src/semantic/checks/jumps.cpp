// Labels, and the targets of `break` and `continue`.
#include "semantic/checks/checks.h"
#include "semantic/diagnostics.h"

namespace kiv::semantic {
namespace {

// Checks that each `break` and `continue` has a statement to jump to, and that a label does not
// repeat one that encloses it. Jumps without a label are settled on the parent stack, searching
// outward no further than the nearest function. Jumps with a label are looked up in `b.labels`,
// whose entries carry the function depth they belong to. Comparing that depth with the current one
// tells a label beyond a function boundary from one that does not exist, which decides the
// message.
constexpr Message illegal_break{
    "Illegal break statement",
    "A 'break' statement can only be used within an enclosing iteration or switch statement"};
constexpr Message illegal_continue{"Illegal continue statement",
                                   "A 'continue' statement can only be used within an enclosing iteration statement"};
constexpr Message break_across_function{"Cannot break to label '{}' across function boundaries"};
constexpr Message continue_across_function{"Cannot continue to label '{}' across function boundaries"};
constexpr Message undefined_label{"Use of undefined label '{}'"};
constexpr Message label_not_on_loop{"Label '{}' does not denote an iteration statement",
                                    "A 'continue' statement can only jump to a label of an enclosing 'for', 'while', "
                                    "'do-while', 'for-in', or 'for-of' statement"};
constexpr Message duplicate_label{"Duplicate label '{}'"};

// `switch` is not among them, because `continue` passes through it to the loop outside; the check
// for `break` adds it separately.
constexpr NodeKindSet loops{NodeKind::ForStatement, NodeKind::ForInStatement, NodeKind::ForOfStatement,
                            NodeKind::WhileStatement, NodeKind::DoWhileStatement};
template <typename Predicate>
bool enclosed_within_function(const SemanticBuilder& b, Predicate matches) {
  // The search stops at a match or at a function, whichever is nearer, and the outer call tells
  // which it was. In `while (x) { function f() { break; } }` it stops at `f`, which does not
  // match, so the loop outside does not count.
  return matches(b.parent_stack.innermost(
      [&](const Parent& parent) { return matches(parent) || function_boundaries.has(parent.kind); }));
}

bool in_this_function(const SemanticBuilder& b, const std::optional<EnclosingLabel>& label) {
  // A label made at depth 0 is out of reach for a jump in a function at depth 1, even though the
  // lookup still finds it.
  return label && label->function_depth == b.parent_stack.function_depth();
}

// The statement that has the label. Reports when the jump can't reach one.
OptionalNodeId find_jump_target(SemanticBuilder& b, NodeId jump, std::string_view name,
                                const Message& across_function) {
  const std::optional<EnclosingLabel> target = b.labels.find(name);
  if (in_this_function(b, target)) return target->statement;
  push_semantic_diagnostic_owned(b, jump, target ? across_function : undefined_label, name);
  return {};
}

// Labels may be stacked: in `a: b: for (;;) continue a;` the labels are peeled off until the `for`
// is reached. In `a: { for (;;) continue a; }` the label is on a block, so it is no target for
// `continue`.
bool is_labeled_loop(const Ast& ast, NodeId statement) {
  while (const auto labeled = ast.get_if<LabeledStatement>(statement)) statement = labeled->body;
  return loops.has(ast.kind(statement));
}

}  // namespace

void check_break_statement(SemanticBuilder& b, NodeId node) {
  if (!b.rules.has(Rule::BreakTargets)) return;
  const auto is_breakable = [](const Parent& parent) {
    return parent.kind == NodeKind::SwitchStatement || loops.has(parent.kind);
  };
  if (const OptionalNodeId label = b.ast.get<BreakStatement>(node).label) {
    // The target itself doesn't matter, since `break` may leave any labeled statement, as in `a: {
    // break a; }`.
    find_jump_target(b, node, b.ast.name(*label), break_across_function);
  } else if (!enclosed_within_function(b, is_breakable)) {
    push_semantic_diagnostic(b, node, illegal_break);
  }
}

void check_continue_statement(SemanticBuilder& b, NodeId node) {
  if (!b.rules.has(Rule::ContinueTargets)) return;
  if (const OptionalNodeId label = b.ast.get<ContinueStatement>(node).label) {
    const std::string_view name = b.ast.name(*label);
    const OptionalNodeId target = find_jump_target(b, node, name, continue_across_function);
    // An empty target has already been reported by find_jump_target, so the jump gets no second
    // diagnostic.
    if (target && !is_labeled_loop(b.ast, *target)) push_semantic_diagnostic_owned(b, node, label_not_on_loop, name);
  } else if (!enclosed_within_function(b, [](const Parent& parent) { return loops.has(parent.kind); })) {
    push_semantic_diagnostic(b, node, illegal_continue);
  }
}

void check_labeled_statement(SemanticBuilder& b, NodeId node) {
  const NodeId label = b.ast.get<LabeledStatement>(node).label;
  const std::string_view name = b.ast.name(label);
  // The label being checked must not be in `b.labels` at this point, or it would be found as its
  // own duplicate. Reusing the name of a label outside the current function is allowed.
  if (b.rules.has(Rule::DuplicateLabels) && in_this_function(b, b.labels.find(name))) {
    push_semantic_diagnostic_owned(b, label, duplicate_label, name);
  }
}

}  // namespace kiv::semantic
