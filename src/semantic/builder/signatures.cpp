// Type parameters, return types and signatures without a body. Their names are declared in the scope of the declaration
// that owns them; the type-level scopes opened here record from where in it a reference looks at those names.
#include "semantic/builder/walk.h"

namespace kiv::semantic {
namespace {

// The parts that every kind of signature but an index signature has.
struct Signature {
  OptionalNodeId type_parameters;
  OptionalNodeId this_parameter;
  NodeId parameters;
  OptionalNodeId return_type;
};

// Brings the differently laid out signature nodes into one shape, so that visit_signature can walk
// them in one order. An index signature must be handled before this call, as it would fail the
// check below.
Signature signature_of(const Ast& ast, NodeId node) {
  if (const auto method = ast.get_if<TsMethodSignature>(node)) {
    const auto record = ast.get(method->record);
    return {method->type_parameters, record.this_parameter, record.parameters, record.return_type};
  }
  if (ast.is<TsFunctionType, TsCallSignatureDeclaration>(node)) {
    const auto call = ast.get_like<TsCallSignatureDeclaration>(node);
    return {call.type_parameters, call.this_parameter, call.parameters, call.return_type};
  }
  check(ast.is<TsConstructorType, TsConstructSignatureDeclaration>(node), "a member of an unknown kind");
  const auto construct = ast.get_like<TsConstructSignatureDeclaration>(node);
  // A construct signature has no `this` parameter, so that part stays empty.
  return {construct.type_parameters, {}, construct.parameters, construct.return_type};
}

// The parameter name is declared through the binding context that visit_signature has set up, so
// this must run while that context and the signature's scope are open.
void visit_index_signature(SemanticBuilder& b, const TsIndexSignature& signature) {
  for (const NodeId item : b.ast.items(signature.parameters)) {
    const auto parameter = b.ast.get<TsIndexSignatureParameter>(item);
    declare_binding(b, parameter.name);
    visit_type_annotation(b, parameter.type_annotation);
  }
  visit_return_type(b, signature.type_annotation);
}

// The class or interface whose declarations all share the type parameters of this scope.
OptionalSymbolId merging_owner(const SemanticBuilder& b, NodeId declaration) {
  // The symbol is read from the entry of the interface's name, so the name must have been declared
  // before its type parameters are visited.
  if (const auto type = b.ast.get_if<TsInterfaceDeclaration>(declaration))
    return b.table.node_entries[type->id].symbol();
  // A class expression can't merge with another declaration, so it has no owner here. Neither has
  // a function, a type alias or a conditional type.
  const auto definition = b.ast.get_if<Class>(declaration);
  return definition && !definition->is_expression ? class_symbol(b.table, *definition) : OptionalSymbolId{};
}

// Starts from the node that opened the scope. When that node has no merging owner, the table gets
// no entry for the scope.
[[gnu::noinline]] void note_type_parameter_owner(SemanticBuilder& b, ScopeId scope) {
  if (const OptionalSymbolId owner = merging_owner(b, b.scopes[scope].node)) {
    b.table.type_parameter_owners[scope] = *owner;
  }
}

// The returned value keeps the binding context in force, so the caller must hold it for as long as
// it declares parameters.
ScopedValue<BindingContext> declaring_type_parameters(SemanticBuilder& b, ScopeId owner) {
  note_type_parameter_owner(b, owner);
  return declaring_locals(b, owner, SymbolFlag::TypeParameter, excludes::type_parameter);
}

void visit_bounds(SemanticBuilder& b, const TsTypeParameter& parameter) {
  if (parameter.constraint) visit_ts_type(b, *parameter.constraint);
  if (parameter.default_type) visit_ts_type(b, *parameter.default_type);
}

// The name is declared before its bounds are visited, because a constraint may mention the
// parameter itself, as in `T extends Comparable<T>`.
void declare_type_parameter(SemanticBuilder& b, NodeId node) {
  const auto parameter = b.ast.get<TsTypeParameter>(node);
  declare_binding(b, parameter.name);
  visit_bounds(b, parameter);
}

[[gnu::noinline]] void visit_type_parameter_list(SemanticBuilder& b, NodeId node) {
  const ScopedValue context(b.base_context, type_context);
  // The owner is the scope that is current before the next line opens another. For `function
  // f<T>()`, `T` is thus declared in the scope of `f`, while references in the bounds are recorded
  // in the TypeParameters scope.
  const auto bindings = declaring_type_parameters(b, b.current_scope);
  const auto scope = enter_scope(b, node, ScopeKind::TypeParameters);
  for (const NodeId parameter : b.ast.items(b.ast.get<TsTypeParameterDeclaration>(node).parameters)) {
    declare_type_parameter(b, parameter);
  }
}

// The scope of the conditional type in whose extends type the walk is. A stray `infer` stays where it is written.
ScopeId infer_owner(const SemanticBuilder& b) {
  // Climbs to the nearest enclosing extends type, past the scopes of any function or mapped types
  // in between. In `T extends (x: infer U) => void ? U : never` it leaves the function type's
  // scope, finds the extends scope and returns its parent, the block of the conditional type,
  // where the true branch sees `U`.
  for (OptionalScopeId id = b.current_scope; id; id = b.scopes[*id].parent) {
    if (b.scopes[*id].kind == ScopeKind::ConditionalExtends) return b.parent_of(*id);
  }
  return b.current_scope;
}

}  // namespace

void visit_type_parameters(SemanticBuilder& b, OptionalNodeId list) {
  if (list) visit_type_parameter_list(b, *list);
}

[[gnu::noinline]] void declare_infer_parameter(SemanticBuilder& b, NodeId node) {
  const auto parameter = b.ast.get<TsTypeParameter>(node);
  // The context points the declaration at the conditional type's scope, which is usually not the
  // current one.
  const auto bindings = declaring_type_parameters(b, infer_owner(b));
  const SymbolId symbol = declare_binding(b, parameter.name);
  // The extends type doesn't see what it infers, but the constraint of `infer U extends F<U>` sees its own name.
  const auto scope = enter_scope(b, node, ScopeKind::Infer);
  // This binds the same symbol under its name in the new Infer scope and declares no second one.
  // It must follow enter_scope, which makes that scope current.
  bind_name(b.table, b.current_scope, b.ast.name(parameter.name), symbol);
  visit_bounds(b, parameter);
}

void visit_this_parameter(SemanticBuilder& b, OptionalNodeId parameter) {
  if (!parameter) return;
  // Only the type is visited. `this` declares no binding, so no name is added to the signature's
  // scope.
  const auto scope = enter_scope(b, *parameter, ScopeKind::Parameters);
  visit_type_annotation(b, b.ast.get<TsThisParameter>(*parameter).type_annotation);
}

void visit_return_type(SemanticBuilder& b, OptionalNodeId annotation) {
  if (!annotation) return;
  // A type predicate relies on this scope: record_predicate_parameter steps from it to its parent
  // to find the parameters.
  const auto scope = enter_scope(b, *annotation, ScopeKind::ReturnType);
  visit_type_annotation(b, annotation);
}

void visit_signature(SemanticBuilder& b, NodeId node) {
  const ScopedValue context(b.base_context, type_context);
  const EnteredNode entered(b, node);
  const auto method = b.ast.get_if<TsMethodSignature>(node);
  // The key is visited before the signature's scope opens, so in `[k](k: string): void` the key
  // can't refer to the parameter `k`.
  if (method && method->computed) visit_signature_key(b, method->key);

  const auto scope = enter_scope(b, node, ScopeKind::Block);
  // This context serves the parameters. visit_type_parameters replaces it for its own names and
  // puts it back before the formal parameters are reached.
  const auto bindings =
      declaring_locals(b, b.current_scope, SymbolFlag::Parameter | SymbolFlag::Var, excludes::parameter);
  if (const auto index = b.ast.get_if<TsIndexSignature>(node)) return visit_index_signature(b, *index);

  const Signature signature = signature_of(b.ast, node);
  // Type parameters come first, in source order, and share the signature's scope with the
  // parameters, so that the parameter and return types can mention them.
  visit_type_parameters(b, signature.type_parameters);
  visit_this_parameter(b, signature.this_parameter);
  visit_formal_parameters(b, signature.parameters);
  visit_return_type(b, signature.return_type);
}

void visit_ts_type_members(SemanticBuilder& b, NodeRun members) {
  for (const NodeId member : b.ast.items(members)) {
    if (const auto property = b.ast.get_if<TsPropertySignature>(member)) {
      // Only a computed key can mention a name; a plain one such as `a` in `{ a: string }` is
      // skipped.
      if (property->computed) visit_signature_key(b, property->key);
      visit_type_annotation(b, property->type_annotation);
    } else {
      // Every member that isn't a property must be a signature of a known kind, or signature_of
      // stops with an error.
      visit_signature(b, member);
    }
  }
}

}  // namespace kiv::semantic
