// Early errors of functions: "use strict" against the parameters, where a declaration stands, parameter properties.
#include "semantic/checks/checks.h"
#include "semantic/diagnostics.h"
#include "semantic/tree_queries.h"

namespace kiv::semantic {
namespace {

// Checks where a function declaration stands, whether a "use strict" directive fits the parameters
// of its function, and what a parameter property binds. The directive check also changes state: it
// marks the current scope strict, which later checks for strict mode rely on. The search for a
// non-simple parameter is cached on the builder under the parameter list, so repeated questions
// about one list cost a single scan.
constexpr Message use_strict_with_non_simple_parameters{
    "Illegal 'use strict' directive in function with non-simple parameter list"};
constexpr Message misplaced_strict_function{
    "In strict mode code, functions can only be declared at top level or inside a block"};
constexpr Message misplaced_sloppy_function{
    "In non-strict mode code, functions can only be declared at top level, inside a block, or as the body of an if "
    "statement"};
constexpr Message parameter_property_pattern{"A parameter property must use an identifier binding"};
constexpr Message parameter_property_constructor{"A parameter property cannot be named 'constructor'"};

// A rest element wins over anything before it: `(a = 1, ...b)` gives `...b`. Otherwise the first
// offender in source order is returned.
OptionalNodeId scan_for_non_simple_parameter(const Ast& ast, const FormalParameters& list) {
  if (list.rest) return list.rest;
  for (const NodeId item : ast.items(list.items)) {
    const NodeId node = formal_parameter_of(ast, item);
    const auto parameter = ast.get<FormalParameter>(node);
    // Tested before the pattern, so `{a} = {}` yields the whole parameter, while a bare `{a}`
    // yields only its pattern.
    if (ast.get(parameter.record).initializer) return node;
    if (!ast.is<BindingIdentifier>(parameter.pattern)) return parameter.pattern;
  }
  return {};
}

// Empty outside functions, so a directive at the top of a program is not held against any
// parameters.
OptionalNodeId enclosing_parameters(const SemanticBuilder& b) {
  static constexpr NodeKindSet functions{NodeKind::Function, NodeKind::ArrowFunctionExpression};
  const NodeId node = b.parent_stack.innermost(functions).node;
  if (const auto function = b.ast.get_if<Function>(node)) return b.ast.get(function->record).parameters;
  if (const auto arrow = b.ast.get_if<ArrowFunctionExpression>(node)) return arrow->parameters;
  return {};
}

// The parents whose statements may be declarations. A function stands for its body and a switch for its cases.
bool holds_declarations(const Parent& parent) {
  using enum NodeKind;
  static constexpr NodeKindSet holders{
      Program,        Function,        ArrowFunctionExpression, StaticBlock,
      BlockStatement, SwitchStatement, ExportNamedDeclaration,  ExportDefaultDeclaration,
      TsModuleBlock};
  return holders.has(parent.kind);
}

}  // namespace

// Asked for every duplicate name and every directive, of which there may be as many as there are parameters.
OptionalNodeId find_non_simple_parameter(SemanticBuilder& b, NodeId parameters) {
  // An empty answer is stored as well. `is_new` tells a list known to be simple from one that has
  // not been scanned.
  const auto [known, is_new] = b.non_simple_parameters.try_emplace(parameters);
  if (is_new) known->second = scan_for_non_simple_parameter(b.ast, b.ast.get<FormalParameters>(parameters));
  return known->second;
}

[[gnu::noinline]] void check_use_strict_directive(SemanticBuilder& b, NodeId node) {
  check_string_escapes(b, b.ast.get<Directive>(node).literal);
  if (!is_use_strict(b.ast, node)) return;
  // Comes before the returns below because the scope is strict whatever the parameters are and
  // whether or not the rule is on.
  b.scopes[b.current_scope].strict = true;

  const OptionalNodeId parameters = enclosing_parameters(b);
  if (!parameters || !b.rules.has(Rule::UseStrictParameters)) return;
  if (const OptionalNodeId offender = find_non_simple_parameter(b, *parameters)) {
    push_semantic_diagnostic(b, node, use_strict_with_non_simple_parameters, {{"non-simple parameter", *offender}});
  }
}

void check_function_placement(SemanticBuilder& b, NodeId node) {
  // The function is not on the stack yet, so the top entry is its direct parent.
  const Parent& parent = b.parent_stack.top();
  if (holds_declarations(parent) || !b.rules.has(Rule::FunctionPlacement)) return;
  // Strict code gets no exception for `if` or labels, so the direct parent alone decides.
  if (b.strict()) return push_semantic_diagnostic(b, node, misplaced_strict_function);

  // Sloppy code may make a function the branch of an `if`, or give it labels, but not both.
  const Parent& beyond_labels =
      b.parent_stack.innermost([](const Parent& outer) { return outer.kind != NodeKind::LabeledStatement; });
  // In a block, `a: function f() {}` passes because the block lies beyond the label, and `if (x)
  // function f() {}` passes by its direct parent. In `if (x) a: function f() {}` the parent is the
  // label and the `if` lies beyond it, so it is reported, as is a function that is the body of a
  // `while`.
  if (parent.kind != NodeKind::IfStatement && !holds_declarations(beyond_labels)) {
    push_semantic_diagnostic(b, node, misplaced_sloppy_function);
  }
}

void check_parameter_property(SemanticBuilder& b, NodeId node) {
  if (!b.rules.has(Rule::ParameterProperties)) return;
  const NodeId pattern = b.ast.get<FormalParameter>(formal_parameter_of(b.ast, node)).pattern;
  // Only the pattern counts, so a default value, as in `private x = 1`, is no obstacle. The test
  // also has to precede the name lookup below, since a destructuring pattern has no single name.
  if (!b.ast.is<BindingIdentifier>(pattern)) {
    push_semantic_diagnostic(b, node, parameter_property_pattern);
  } else if (b.ast.name(pattern) == "constructor") {
    push_semantic_diagnostic(b, node, parameter_property_constructor);
  }
}

}  // namespace kiv::semantic
