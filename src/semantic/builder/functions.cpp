// Functions of all kinds, their parameters and their bodies.
#include "semantic/builder/walk.h"
#include "semantic/checks/checks.h"
#include "semantic/tree_queries.h"

namespace kiv::semantic {
namespace {

// The parts are taken in written order: for `@d x: T = e` that is d, x, T, e. What kind of symbol
// the pattern declares is not settled here but in the binding context that visit_formal_parameters
// has set.
void visit_formal_parameter(SemanticBuilder& b, NodeId node) {
  const auto parameter = b.ast.get<FormalParameter>(node);
  const auto [decorators, initializer] = b.ast.get(parameter.record);
  visit_decorators(b, decorators);
  visit_binding_pattern(b, parameter.pattern, b.base_context);
  visit_type_annotation(b, parameter.type_annotation);
  visit_optional_expression(b, initializer);
}

// A parameter property, as in `constructor(private x: T)`, wraps an ordinary parameter and has
// decorators of its own, which come first. formal_parameter_of gives the ordinary parameter in
// both cases.
void visit_parameter(SemanticBuilder& b, NodeId node) {
  const auto property = b.ast.get_if<TsParameterProperty>(node);
  if (property) visit_decorators(b, property->decorators);
  visit_formal_parameter(b, formal_parameter_of(b.ast, node));
  if (property) check_parameter_property(b, node);
}

void visit_rest_parameter(SemanticBuilder& b, NodeId node) {
  const auto rest = b.ast.get<FormalParameterRest>(node);
  visit_decorators(b, rest.decorators);
  visit_binding_pattern(b, rest.argument, b.base_context);
  visit_type_annotation(b, rest.type_annotation);
}

// Decides whether the body needs a scope apart from the parameters. `f(a, b)` gives false. `f(a =
// 1)` gives true, because an initializer counts whatever it holds, even a literal.
bool parameters_have_expression(const Ast& ast, NodeId node) {
  const auto list = ast.get<FormalParameters>(node);
  for (const NodeId item : ast.items(list.items)) {
    const auto parameter = ast.get<FormalParameter>(formal_parameter_of(ast, item));
    if (ast.get(parameter.record).initializer) return true;
    if (!ast.is<BindingIdentifier>(parameter.pattern) && pattern_has_expression(ast, parameter.pattern)) return true;
  }
  // A rest parameter has no initializer, so just its pattern can hold an expression.
  return list.rest && pattern_has_expression(ast, ast.get<FormalParameterRest>(*list.rest).argument);
}

// In `function f(a = 1) { var a; }`, the variable starts out with the value of the parameter.
[[gnu::noinline]] void join_vars_with_parameters(SymbolTable& table, ScopeId function_scope, ScopeId body_scope) {
  // The table of names may end before this scope's index. Such a scope has no names to join, and
  // indexing it would read past the end.
  if (index_of(function_scope) >= table.scope_names.size()) return;
  table.scope_names[function_scope].for_each([&](const HashedName& name, SymbolId parameter) {
    // For `f(a = 1) { var a; }`, the function scope holds the parameter `a` and the body scope the
    // variable `a`, and the two are united. The scope may also hold the name of a function
    // expression, which lacks the Parameter flag and is passed over. With `function a() {}` in the
    // body, nothing is joined, since the function gives the name its own value.
    const OptionalSymbolId local = lookup_binding_in_scope(table, body_scope, name);
    if (!local || !table.symbols[parameter].flags.has(SymbolFlag::Parameter)) return;
    const SymbolFlags flags = table.symbols[*local].flags;
    if (flags.has(SymbolFlag::Var) && !flags.has(SymbolFlag::FunctionWithBody)) {
      union_symbols(table.symbol_unions, parameter, *local);
    }
  });
}

// An expression among the parameters must not see the names of the body. Without one, the two share a scope.
void visit_function_body(SemanticBuilder& b, NodeId node, NodeId parameters) {
  const auto body = b.ast.get<FunctionBody>(node);
  // The body stays in the function's scope here, so `var a` beside a parameter `a` meets it in the
  // same scope and needs no joining.
  if (!parameters_have_expression(b.ast, parameters)) return visit_body(b, body.directives, body.statements);

  // The function's scope must be current on entry: it is what `scope.saved()` returns below, both
  // to note its body scope and to find the parameters.
  const auto scope = enter_scope(b, node, ScopeKind::FunctionBody);
  b.scopes[scope.saved()].body_scope = b.current_scope;
  visit_body(b, body.directives, body.statements);
  // Comes after the walk of the body, because before it the body scope holds no variables to look
  // up.
  join_vars_with_parameters(b.table, scope.saved(), b.current_scope);
}

ScopedValue<ScopeId> enter_function_scope(SemanticBuilder& b, NodeId node, NodeId body) {
  const auto block = b.ast.get_if<FunctionBody>(body);
  // A "use strict" in the body governs the whole function, parameters included, so it is looked up
  // before the scope opens. An arrow function with an expression for a body has no block and
  // inherits its strictness.
  const bool use_strict = block && has_use_strict(b.ast, block->directives);
  return enter_scope(b, node, ScopeKind::Function, use_strict ? Strictness::Strict : Strictness::Inherited);
}

SymbolFlags function_excludes(const SemanticBuilder& b, ScopeKind target, bool is_annex_b_candidate) {
  // The top level of a module counts as lexical for functions, although `var` may live there too.
  // So `function f() {} function f() {}` passes in a script but conflicts in a module.
  const bool is_lexical = target == ScopeKind::Module || !is_var_scope(target);
  const SymbolFlags by_language = b.typescript ? excludes::ts_function
                                  : is_lexical ? excludes::lexical_function
                                               : excludes::var_function;
  // A sloppy block may declare a plain function twice.
  if (is_annex_b_candidate) return by_language | SymbolFlag::AsyncOrGenerator;
  // In a lexical scope a second function with a body is a conflict. The candidates above skip this
  // step and exclude just async functions and generators.
  return by_language.with(SymbolFlag::FunctionWithBody, is_lexical);
}

// Sets the binding context, which the caller restores, and declares the name. The function's scope is current.
void declare_function_name(SemanticBuilder& b, NodeId node, const Function& function, bool is_if_branch) {
  // The function's own scope is already open, so the scope around it is the parent.
  const ScopeId outer = b.parent_of(b.current_scope);
  const bool is_plain = !function.generator && !function.async;
  // Strictness is read from the surrounding scope. A "use strict" inside the function does not
  // change where its name goes.
  const bool is_sloppy_plain = is_plain && !b.scopes[outer].strict;
  // `if (x) function f() {}` acts as if it had a block of its own.
  const bool is_if_body = is_if_branch && is_sloppy_plain;
  // The name of a function expression is visible just inside it, so it goes into the function's
  // own scope. The same scope stands in for the missing block of an `if` branch.
  const ScopeId target = function.is_expression || is_if_body ? b.current_scope : outer;
  const ScopeKind target_kind = b.scopes[target].kind;
  const bool is_candidate = is_sloppy_plain && (target_kind == ScopeKind::Block || is_if_body);

  BindingContext& context = b.binding_context;
  // The entry holds the surrounding scope, not the target, which for an `if` branch is the
  // function's own scope. Nameless and ambient functions cannot be candidates.
  if (is_candidate && function.id && !context.ambient) b.table.annex_b_candidates.push({outer, *function.id});
  context.target_scope = target;
  // These flags outlive the declaration of the name: visit_formal_parameters takes the Ambient bit
  // from them.
  context.flags = (SymbolFlag::Function | SymbolFlag::FunctionWithBody | context.ambient_flag())
                      .with(SymbolFlag::FunctionExpressionName, function.is_expression)
                      .with(SymbolFlag::IfBodyFunction, is_if_body)
                      .with(SymbolFlag::AsyncOrGenerator, !is_plain);
  context.excludes = function_excludes(b, target_kind, is_candidate);
  if (function.is_expression) context.export_kind = ExportKind::None;
  declare_optional_name(b, node, function.id);
  // Cleared after the name is declared, so that in `export function f(p) {}` the export covers `f`
  // but neither `p` nor what the body declares.
  context.export_kind = ExportKind::None;
}

}  // namespace

void visit_formal_parameters(SemanticBuilder& b, NodeId node) {
  const auto list = b.ast.get<FormalParameters>(node);
  // Returns before a scope is pushed, so an empty list leaves no Parameters scope behind.
  if (list.items.empty() && !list.rest) return;

  const EnteredNode entered(b, node);
  const SymbolFlags flags = SymbolFlag::Parameter | SymbolFlag::Var | (b.binding_context.flags & SymbolFlag::Ambient);
  // Takes the function's scope as the target before `current_scope` changes below. In TypeScript
  // the names thus land in the function's scope, while the expressions and types among the
  // parameters are visited from the Parameters scope.
  const auto bindings = declaring_locals(b, b.current_scope, flags, excludes::parameter);
  const ScopedValue scope(b.current_scope);
  if (b.typescript) b.current_scope = push_scope(b, node, ScopeKind::Parameters, b.strict());
  for (const NodeId item : b.ast.items(list.items)) visit_parameter(b, item);
  if (list.rest) visit_rest_parameter(b, *list.rest);
}

void visit_function(SemanticBuilder& b, NodeId node) {
  const auto function = b.ast.get<Function>(node);
  const auto record = b.ast.get(function.record);
  // Read before EnteredNode puts the function itself on the stack, while the top is still its
  // parent.
  const bool is_if_branch = !function.is_expression && b.parent_stack.top().kind == NodeKind::IfStatement;
  {
    const auto scope = enter_function_scope(b, node, record.body);
    const EnteredNode entered(b, node);
    // Saves the whole context, which declare_function_name overwrites and does not restore.
    const ScopedValue bindings(b.binding_context);
    declare_function_name(b, node, function, is_if_branch);
    visit_type_parameters(b, function.type_parameters);
    visit_this_parameter(b, record.this_parameter);
    visit_formal_parameters(b, record.parameters);
    visit_return_type(b, record.return_type);
    visit_function_body(b, record.body, record.parameters);
  }
  // Runs after the block has closed, so the current scope and the parent stack are again those
  // around the function.
  if (!function.is_expression) check_function_placement(b, node);
}

[[gnu::noinline]] void visit_arrow_function(SemanticBuilder& b, NodeId node) {
  const auto arrow = b.ast.get<ArrowFunctionExpression>(node);
  const auto [return_type, body] = b.ast.get(arrow.record);
  const auto scope = enter_function_scope(b, node, body);
  const EnteredNode entered(b, node);
  const ScopedValue not_exported(b.binding_context.export_kind, ExportKind::None);
  visit_type_parameters(b, arrow.type_parameters);
  visit_formal_parameters(b, arrow.parameters);
  visit_return_type(b, return_type);
  // An expression body stays in the function's scope, even where a parameter has an initializer.
  if (b.ast.is<FunctionBody>(body)) return visit_function_body(b, body, arrow.parameters);
  visit_expression(b, body);
}

void visit_ts_function(SemanticBuilder& b, NodeId node) {
  const auto function = b.ast.get<TsFunction>(node);
  const auto record = b.ast.get(function.record);
  const auto scope = enter_scope(b, node, ScopeKind::Function);
  const EnteredNode entered(b, node);
  // The saved scope is the one around the function, so the name is declared there. Without
  // FunctionWithBody among the flags, the declaration does not count as an implementation.
  const auto bindings = declaring(b, scope.saved(), SymbolFlag::Function | SymbolFlag::Ambient, excludes::ts_function);
  declare_optional_name(b, node, function.id);
  visit_type_parameters(b, function.type_parameters);
  visit_this_parameter(b, record.this_parameter);
  {
    // Holds for the parameters alone. The return type is visited with the caller's context again.
    const ScopedValue context(b.base_context, signature_context);
    visit_formal_parameters(b, record.parameters);
  }
  visit_return_type(b, record.return_type);
}

}  // namespace kiv::semantic
