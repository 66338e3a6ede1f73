// The declarations of variables, type aliases and interfaces, and the way to all others.
#include "semantic/builder/walk.h"
#include "semantic/checks/checks.h"

namespace kiv::semantic {
namespace {

// Chooses scope, flags and conflicts for all names of one declaration. The returned guard must
// live as long as the declarators are walked, because it puts the previous context back when it
// goes.
ScopedValue<BindingContext> declaring_variables(SemanticBuilder& b, const VariableDeclaration& declaration) {
  const SymbolFlags ambient = b.binding_context.ambient_flag(declaration.declare);
  if (declaration.variable_kind != VariableKind::Var) {
    const SymbolFlags flags = SymbolFlag::Lexical | ambient;
    // Everything here but `let` is constant: `const`, `using` and `await using`.
    return declaring(b, b.current_scope,
                     flags.with(SymbolFlag::Constant, declaration.variable_kind != VariableKind::Let),
                     excludes::lexical);
  }
  // A `var` skips the blocks around it: in `function f() { { var a; } }`, `a` is declared in the
  // scope of the function, while the current scope is still the inner block.
  const ScopeId target = b.scope().var_scope;
  // In JavaScript, `var f; function f() {}` is legal in a script or a function body, but not at
  // the top level of a module, where functions are lexical. TypeScript gets the stricter set
  // everywhere.
  const bool excludes_functions = b.typescript || b.scopes[target].kind == ScopeKind::Module;
  return declaring(b, target, SymbolFlag::Var | ambient, excludes_functions ? excludes::var : excludes::legacy_var);
}

void visit_declarators(SemanticBuilder& b, NodeId node, const VariableDeclaration& declaration) {
  const EnteredNode entered(b, node);
  // One context serves the whole list, so `let a, [b, c] = d` declares `a`, `b` and `c` with the
  // same flags, however deep they stand in a pattern.
  const auto bindings = declaring_variables(b, declaration);
  for (const NodeId item : b.ast.items(declaration.declarators)) {
    const auto declarator = b.ast.get<VariableDeclarator>(item);
    visit_binding_pattern(b, declarator.binding, b.base_context);
    visit_type_annotation(b, declarator.type_annotation);
    visit_optional_expression(b, declarator.initializer);
  }
}

// The scope of a type alias or an interface holds its type parameters. Its name belongs to the scope around it.

[[gnu::noinline]] void visit_type_alias_declaration(SemanticBuilder& b, NodeId node) {
  const auto alias = b.ast.get<TsTypeAliasDeclaration>(node);
  const auto scope = enter_scope(b, node, ScopeKind::Block);
  const EnteredNode entered(b, node);
  const SymbolFlags flags = SymbolFlag::TypeAlias | b.binding_context.ambient_flag(alias.declare);
  // The saved scope is the one that was current before the alias entered its own. Using the
  // current scope here would put the name among the type parameters.
  const auto bindings = declaring(b, scope.saved(), flags, excludes::type_alias);
  declare_binding(b, alias.id);
  visit_type_parameters(b, alias.type_parameters);
  visit_ts_type(b, alias.type);
}

[[gnu::noinline]] void visit_interface_declaration(SemanticBuilder& b, NodeId node) {
  const auto declaration = b.ast.get<TsInterfaceDeclaration>(node);
  const auto [heritage, body] = b.ast.get(declaration.record);
  const auto scope = enter_scope(b, node, ScopeKind::Block);
  const EnteredNode entered(b, node);
  const SymbolFlags flags = SymbolFlag::Interface | b.binding_context.ambient_flag(declaration.declare);
  const auto bindings = declaring(b, scope.saved(), flags, excludes::ts_interface);
  declare_binding(b, declaration.id);
  // Has to follow the entry into the scope and precede the heritage: in `interface A<T> extends
  // B<T>`, both the heritage and the members may name `T`.
  visit_type_parameters(b, declaration.type_parameters);
  visit_heritage(b, heritage);
  visit_ts_type_members(b, b.ast.get<TsInterfaceBody>(body).members);
}

}  // namespace

void visit_variable_declaration(SemanticBuilder& b, NodeId node) {
  const auto declaration = b.ast.get<VariableDeclaration>(node);
  visit_declarators(b, node, declaration);
  // The check comes after the walk, when the declaration's node has been left again and its parent
  // is on top of the stack.
  if (declaration.variable_kind == VariableKind::Using || declaration.variable_kind == VariableKind::AwaitUsing) {
    check_using_declaration(b, node);
  }
}

// Accepts declarations only. Whoever calls it must have dealt with the other statements, since any
// other kind is fatal, and a new kind of declaration needs a case here.
void visit_declaration(SemanticBuilder& b, NodeId node) {
  switch (b.ast.kind(node)) {
    case NodeKind::VariableDeclaration: return visit_variable_declaration(b, node);
    case NodeKind::Function: return visit_function(b, node);
    case NodeKind::Class: return visit_class(b, node);
    case NodeKind::TsFunction: return visit_ts_function(b, node);
    case NodeKind::TsTypeAliasDeclaration: return visit_type_alias_declaration(b, node);
    case NodeKind::TsInterfaceDeclaration: return visit_interface_declaration(b, node);
    case NodeKind::TsEnumDeclaration: return visit_enum_declaration(b, node);
    case NodeKind::TsModuleDeclaration: return visit_ts_module_declaration(b, node);
    case NodeKind::TsGlobalDeclaration: return visit_global_declaration(b, node);
    case NodeKind::TsImportEqualsDeclaration: return visit_import_equals_declaration(b, node);
    default: fatal("a node in the place of a statement is no statement");
  }
}

}  // namespace kiv::semantic
