// Classes, their members and their decorators.
#include "semantic/builder/walk.h"
#include "semantic/checks/checks.h"

namespace kiv::semantic {
namespace {

// The current scope is replaced only while the expression is walked and comes back on return.
void visit_decorator(SemanticBuilder& b, NodeId node, ScopeId scope) {
  const ScopedValue evaluated_in(b.current_scope, scope);
  visit_expression(b, b.ast.get<Decorator>(node).expression);
}

// They run outside the class and are no stricter than the code there, but those of an expression see its name.
void visit_class_decorators(SemanticBuilder& b, NodeRun decorators, bool is_expression) {
  // The class scope has already been entered, so its parent is where the class stands.
  const ScopeId outer = b.parent_of(b.current_scope);
  for (const NodeId node : b.ast.items(decorators)) {
    // The decorator of a class expression gets a scope of its own for each node, with the
    // strictness of the outer code instead of the strict mode of the class. The decorator of a
    // declaration is walked directly in the outer scope.
    visit_decorator(b, node, is_expression ? push_scope(b, node, ScopeKind::Decorator, b.scopes[outer].strict) : outer);
  }
}

// A member that leaves no trace at run time has its computed key evaluated only for the sake of its decorators.
void visit_member_head(SemanticBuilder& b, NodeRun decorators, NodeId key, bool is_erased_computed_key) {
  visit_decorators(b, decorators);
  // With a decorator present, even an erased key is evaluated and has to be walked as ordinary
  // code.
  if (is_erased_computed_key && decorators.empty()) return visit_signature_key(b, key);
  visit_property_key(b, key);
}

// A method without a body, such as an overload or an abstract one, shares the layout of a full
// method but is walked as a signature. The inner block ends before the check, so the method's node
// has been left by then.
void visit_method(SemanticBuilder& b, NodeId node) {
  const auto method = b.ast.get_like<MethodDefinition>(node);
  const auto [decorators, value] = b.ast.get(method.record);
  const bool has_body = b.ast.is<MethodDefinition>(node);
  {
    const EnteredNode entered(b, node);
    visit_member_head(b, decorators, method.key, method.computed && !has_body);
    if (!has_body) return visit_ts_function(b, value);
    visit_function(b, value);
  }
  check_abstract_method(b, node);
}

void visit_field(SemanticBuilder& b, NodeId node) {
  const auto field = b.ast.get<PropertyDefinition>(node);
  const auto record = b.ast.get(field.record);
  const EnteredNode entered(b, node);
  visit_member_head(b, record.decorators, record.key, field.computed && (field.declare || field.abstract));
  visit_type_annotation(b, record.type_annotation);
  // Set only now, so that the key, the decorators and the type are not taken for part of the
  // initializer. The flag sits on this field's own stack entry and goes away with it.
  b.parent_stack.top().in_initializer = true;
  visit_optional_expression(b, record.value);
}

void visit_static_block(SemanticBuilder& b, NodeId node) {
  const auto scope = enter_scope(b, node, ScopeKind::StaticBlock);
  const EnteredNode entered(b, node);
  visit_statements(b, b.ast.get<StaticBlock>(node).statements);
}

void visit_class_body(SemanticBuilder& b, NodeRun members) {
  // Takes the whole member list before any member is walked, since a method may use `#x` that is
  // declared further down.
  const PrivateNameScope private_names(b, members);
  for (const NodeId member : b.ast.items(members)) {
    switch (b.ast.kind(member)) {
      case NodeKind::MethodDefinition:
      case NodeKind::TsMethodDefinition: visit_method(b, member); break;
      case NodeKind::PropertyDefinition: visit_field(b, member); break;
      case NodeKind::StaticBlock: visit_static_block(b, member); break;
      default: visit_signature(b, member);
    }
  }
  check_class_members(b, members);
}

// The name of a class expression is bound inside the class.
ScopedValue<BindingContext> declaring_class(SemanticBuilder& b, const Class& definition) {
  const SymbolFlags flags = SymbolFlag::Class | b.binding_context.ambient_flag(definition.declare);
  const SymbolFlags excluded = b.typescript ? excludes::ts_class : excludes::js_class;
  // For a declaration the name goes to the scope around the class. This relies on visit_class
  // having entered the class scope first.
  if (!definition.is_expression) return declaring(b, b.parent_of(b.current_scope), flags, excluded);
  return declaring_locals(b, b.current_scope, flags | SymbolFlag::ClassExpressionName, excluded);
}

// Starts with the current scope and goes outward, so a caller deeper inside the class still gets
// the class scope. Outside any class, the current scope is returned unchanged.
[[gnu::noinline]] ScopeId innermost_class_scope(const SemanticBuilder& b) {
  for (OptionalScopeId id = b.current_scope; id; id = b.scopes[*id].parent) {
    if (b.scopes[*id].kind == ScopeKind::Class) return *id;
  }
  return b.current_scope;
}

}  // namespace

void visit_decorators(SemanticBuilder& b, NodeRun decorators) {
  for (const NodeId node : b.ast.items(decorators)) visit_decorator(b, node, innermost_class_scope(b));
}

void visit_class(SemanticBuilder& b, NodeId node) {
  const auto definition = b.ast.get<Class>(node);
  const auto record = b.ast.get(definition.record);
  const auto scope = enter_scope(b, node, ScopeKind::Class, Strictness::Strict);
  const EnteredNode entered(b, node);
  const auto bindings = declaring_class(b, definition);
  visit_class_decorators(b, record.decorators, definition.is_expression);
  declare_optional_name(b, node, definition.id);
  // Only the class name is exported. Without this reset, bindings declared further inside would
  // inherit the export kind. The guard above restores the whole context on return.
  b.binding_context.export_kind = ExportKind::None;

  // Type parameters come before the heritage, which may use them, as in `class A<T> extends B<T>`.
  visit_type_parameters(b, definition.type_parameters);
  visit_optional_expression(b, record.super_class);
  visit_type_arguments(b, record.super_type_arguments);
  visit_heritage(b, record.implements);
  visit_class_body(b, b.ast.get<ClassBody>(record.body).members);
}

}  // namespace kiv::semantic
