// Early errors of `switch`, `with`, the heads of for-in and for-of loops, and `using`.
#include "semantic/checks/checks.h"
#include "semantic/diagnostics.h"

namespace kiv::semantic {
namespace {

// Finds repeated `default` clauses, `with` in strict mode, malformed loop heads, and `for await`
// or `using` declarations in forbidden places. Each check is independent, does nothing when its
// rule is off, and reports through the builder without returning a result. The two checks that
// care about class static blocks share one search of the parent stack, so they must run while the
// stack still shows where the statement stands.
constexpr Message duplicate_default{"A switch statement can only have one default clause"};
constexpr Message strict_with{"'with' statements are not allowed in strict mode"};
constexpr Message several_loop_variables{"Only a single variable declaration is allowed in a for-in/of statement"};
constexpr Message initialized_loop_variable{"for-in/of loop variable declaration may not have an initializer"};
constexpr Message for_await_in_static_block{"Cannot use 'for await' in class static initialization block"};
constexpr Message await_using_in_static_block{"Cannot use 'await using' in class static initialization block"};
constexpr Message ambient_using{"'{}' declarations are not allowed in ambient contexts"};
constexpr Message top_level_using{"'{}' is not allowed at the top level of a script"};

bool in_static_block(const SemanticBuilder& b) {
  // Functions and arrow functions end the search, so code in `static { async () => { ... } }`
  // belongs to the arrow function and not to the static block.
  static constexpr NodeKindSet owners{NodeKind::Function, NodeKind::ArrowFunctionExpression, NodeKind::StaticBlock};
  return b.parent_stack.innermost(owners).kind == NodeKind::StaticBlock;
}

}  // namespace

void check_duplicate_default_clause(SemanticBuilder& b, NodeRun cases) {
  if (!b.rules.has(Rule::DuplicateDefaultClause)) return;
  OptionalNodeId first;
  for (const NodeId clause : b.ast.items(cases)) {
    // A clause without a test is the `default` clause.
    if (b.ast.get<SwitchCase>(clause).test) continue;
    if (first) push_semantic_diagnostic(b, clause, duplicate_default, {{"first default defined here", *first}});
    // Keeps the earliest clause: with three defaults, the second and the third are reported, and
    // both point at the first.
    first = first.value_or(clause);
  }
}

void check_with_statement(SemanticBuilder& b, NodeId node) {
  if (b.strict() && b.rules.has(Rule::StrictWith)) push_semantic_diagnostic(b, node, strict_with);
}

void check_for_in_of_declaration(SemanticBuilder& b, NodeId left, bool is_for_in) {
  const auto declaration = b.ast.get_if<VariableDeclaration>(left);
  // The left side may be a plain target, as in `for (a of list)`, which has no declaration to
  // check. An empty list must be turned away too, because front() is called on it below.
  if (!declaration || declaration->declarators.empty() || !b.rules.has(Rule::ForInOfDeclaration)) return;
  // Initializers aren't examined once there are several variables, so `for (let a = 1, b of c)`
  // gets one diagnostic.
  if (declaration->declarators.size() > 1) return push_semantic_diagnostic(b, left, several_loop_variables);

  const NodeId node = b.ast.items(declaration->declarators).front();
  const auto declarator = b.ast.get<VariableDeclarator>(node);
  // `for (var i = 0 in o)` lives on in sloppy JavaScript.
  const bool is_legacy_form = is_for_in && !b.typescript && !b.strict() &&
                              declaration->variable_kind == VariableKind::Var &&
                              b.ast.is<BindingIdentifier>(declarator.binding);
  // The exception needs all its conditions at once: `for (var i = 0 of o)`, `for (let i = 0 in o)`
  // and `for (var [i] = 0 in o)` are all reported.
  if (declarator.initializer && !is_legacy_form) push_semantic_diagnostic(b, node, initialized_loop_variable);
}

void check_for_await(SemanticBuilder& b, NodeId node) {
  // The search of the stack comes last, so it runs only for `for await` loops in JavaScript.
  if (b.ast.get<ForOfStatement>(node).is_await && !b.typescript && b.rules.has(Rule::ForAwaitPlacement) &&
      in_static_block(b)) {
    push_semantic_diagnostic(b, node, for_await_in_static_block);
  }
}

void check_using_declaration(SemanticBuilder& b, NodeId node) {
  if (!b.rules.has(Rule::UsingPlacement)) return;
  const bool awaits = b.ast.get<VariableDeclaration>(node).variable_kind == VariableKind::AwaitUsing;
  // There is no return here, so an ambient context is still reported as well.
  if (awaits && in_static_block(b)) push_semantic_diagnostic(b, node, await_using_in_static_block);

  const std::string_view keywords = awaits ? "await using" : "using";
  if (b.binding_context.in_ambient_declaration()) {
    push_semantic_diagnostic_owned(b, node, ambient_using, keywords);
  } else if (b.source_type == SourceType::Script && b.parent_stack.top().kind == NodeKind::Program) {
    push_semantic_diagnostic_owned(b, node, top_level_using, keywords);
  }
}

}  // namespace kiv::semantic
