/*
 * Works out from the statements of a namespace whether it exists at run time. Each namespace, and
 * each name of an indexed body, is a vertex that starts at the lowest state and can only rise. A
 * query creates the vertex and reads bodies from `unread_` until none is left; a statement may
 * raise the vertex or make it depend on another, and `raise` passes a rise on to the dependents.
 * Once the stack is drained the states in `namespaces_` are final, so a later query returns them
 * at once.
 */
#include "semantic/instance_states.h"

#include "semantic/tree_queries.h"

namespace kiv::semantic {
namespace {

using enum ModuleInstanceState;

// The declaration that a statement exports, or else the statement itself.
NodeId without_export(const Ast& ast, NodeId statement) {
  if (const auto named = ast.get_if<ExportNamedDeclaration>(statement)) return named->declaration.value_or(statement);
  const auto by_default = ast.get_if<ExportDefaultDeclaration>(statement);
  // An expression exported by default declares no name, so its statement is returned whole and
  // for_each_declared_name finds nothing in it.
  return by_default && !is_expression_kind(ast, by_default->declaration) ? by_default->declaration : statement;
}

// Calls `visit` with each name that a declaration or a binding pattern declares.
template <typename Visitor>
void for_each_declared_name(const Ast& ast, OptionalNodeId optional, const Visitor& visit) {
  if (!optional) return;
  const NodeId node = *optional;
  const auto descend = [&](OptionalNodeId child) { for_each_declared_name(ast, child, visit); };
  const auto descend_all = [&](NodeRun children, OptionalNodeId rest = {}) {
    for (const NodeId child : ast.items(children)) {
      if (child != array_hole) descend(child);
    }
    descend(rest);
  };
  // For `const { a, b: [c = 1, ...d] } = x` the walk goes from the declarator through both
  // patterns and visits a, c and d. Keys and default values are not followed.
  switch (ast.kind(node)) {
    case NodeKind::BindingIdentifier: return visit(ast.name(node));
    case NodeKind::Function: return descend(ast.get<Function>(node).id);
    case NodeKind::TsFunction: return descend(ast.get<TsFunction>(node).id);
    case NodeKind::Class: return descend(ast.get<Class>(node).id);
    case NodeKind::TsInterfaceDeclaration: return descend(ast.get<TsInterfaceDeclaration>(node).id);
    case NodeKind::TsTypeAliasDeclaration: return descend(ast.get<TsTypeAliasDeclaration>(node).id);
    case NodeKind::TsEnumDeclaration: return descend(ast.get<TsEnumDeclaration>(node).id);
    case NodeKind::TsImportEqualsDeclaration: return descend(ast.get<TsImportEqualsDeclaration>(node).id);
    case NodeKind::TsModuleDeclaration: return descend(leftmost_name(ast, ast.get<TsModuleDeclaration>(node).name));
    case NodeKind::VariableDeclaration: return descend_all(ast.get<VariableDeclaration>(node).declarators);
    case NodeKind::VariableDeclarator: return descend(ast.get<VariableDeclarator>(node).binding);
    case NodeKind::AssignmentPattern: return descend(ast.get<AssignmentPattern>(node).target);
    case NodeKind::BindingRestElement: return descend(ast.get<BindingRestElement>(node).argument);
    case NodeKind::BindingProperty: return descend(ast.get<BindingProperty>(node).value);
    case NodeKind::ArrayPattern:
      return descend_all(ast.get<ArrayPattern>(node).elements, ast.get<ArrayPattern>(node).rest);
    case NodeKind::ObjectPattern:
      return descend_all(ast.get<ObjectPattern>(node).properties, ast.get<ObjectPattern>(node).rest);
    default: return;
  }
}

}  // namespace

ModuleInstanceState InstanceStates::namespace_instance_state(NodeId declaration,
                                                             std::span<const NamespaceContext> enclosing) {
  if (const auto known = namespaces_.find(declaration); known != namespaces_.end()) return known->second->state;

  Body* outer = &body_of(program_, nullptr);
  // `enclosing` runs from the outermost namespace inwards, so each body becomes the outer one of
  // the next.
  for (const NamespaceContext& context : enclosing) outer = &body_of(context.body, outer);
  const Vertex& asked = namespace_vertex(declaration, *outer);
  while (!unread_.empty()) {
    const auto [vertex, body] = unread_.pop();
    for (const NodeId statement : ast_.items(body->statements)) {
      // Instantiated is the highest state, so the remaining statements cannot change the answer.
      // Namespaces among them get a vertex when something asks for them.
      if (vertex->state == Instantiated) break;
      add_statement(*vertex, statement, *body);
    }
  }
  return asked.state;
}

InstanceStates::Vertex& InstanceStates::new_vertex() {
  return *new (arena_.allocate<Vertex>(1)) Vertex{NonInstantiated, ArenaVec<Vertex*>(arena_)};
}

InstanceStates::Body& InstanceStates::body_of(NodeId node, Body* outer) {
  Body*& body = bodies_[node];
  if (body == nullptr) {
    const NodeRun statements = node == program_ ? ast_.get(ast_.get<Program>(node).record).statements
                                                : ast_.get<TsModuleBlock>(node).statements;
    body = new (arena_.allocate<Body>(1)) Body{statements, outer};
  }
  return *body;
}

InstanceStates::Vertex& InstanceStates::namespace_vertex(NodeId declaration, Body& outer) {
  Vertex*& vertex = namespaces_[declaration];
  if (vertex != nullptr) return *vertex;
  // Entered before the body is read, so a namespace that leads back to itself finds this vertex
  // instead of starting over.
  vertex = &new_vertex();
  const OptionalNodeId block = ast_.get<TsModuleDeclaration>(declaration).body;
  // A namespace that has no body, or whose block has directives, is Instantiated without being
  // read. An empty block stays NonInstantiated.
  if (block && ast_.get<TsModuleBlock>(*block).directives.empty()) {
    unread_.push({vertex, &body_of(*block, &outer)});
  } else {
    vertex->state = Instantiated;
  }
  return *vertex;
}

InstanceStates::Vertex* InstanceStates::find_name(Body& innermost, const HashedName& name) {
  for (Body* body = &innermost; body != nullptr; body = body->outer) {
    // A body is indexed by the first lookup that reaches it. A name in an inner body hides the
    // same name further out.
    if (!std::exchange(body->indexed, true)) index_names(*body);
    if (Vertex** const vertex = body->names.find(name)) return *vertex;
  }
  return nullptr;
}

void InstanceStates::index_names(Body& body) {
  for (const NodeId statement : ast_.items(body.statements)) {
    const NodeId declaration = without_export(ast_, statement);
    for_each_declared_name(ast_, declaration, [&](std::string_view name) {
      // Declarations of one name in a body share a vertex, so `interface X {}` beside `const X =
      // 1` makes X Instantiated. With the export stripped, add_statement cannot lead back to
      // find_name, so nothing else is inserted into `names` while `vertex` refers to its slot.
      const auto [vertex, is_new] = body.names.insert(arena_, name);
      if (is_new) vertex = &new_vertex();
      // An alias that is exported by name may well stand for a value.
      if (ast_.is<TsImportEqualsDeclaration>(declaration)) return raise(*vertex, Instantiated);
      add_statement(*vertex, declaration, body);
    });
  }
}

void InstanceStates::add_statement(Vertex& vertex, NodeId statement, Body& body) {
  switch (ast_.kind(statement)) {
    case NodeKind::TsInterfaceDeclaration:
    case NodeKind::TsTypeAliasDeclaration:
    case NodeKind::ImportDeclaration:
    case NodeKind::TsImportEqualsDeclaration: return;
    case NodeKind::TsEnumDeclaration:
      return raise(vertex, ast_.get<TsEnumDeclaration>(statement).is_const ? ConstEnumOnly : Instantiated);
    case NodeKind::TsModuleDeclaration: return add_dependency(vertex, namespace_vertex(statement, body));
    case NodeKind::ExportDefaultDeclaration:
      return add_statement(vertex, ast_.get<ExportDefaultDeclaration>(statement).declaration, body);
    case NodeKind::ExportNamedDeclaration: return add_export(vertex, ast_.get<ExportNamedDeclaration>(statement), body);
    default: return raise(vertex, Instantiated);
  }
}

void InstanceStates::add_export(Vertex& vertex, const ExportNamedDeclaration& statement, Body& body) {
  if (statement.source || (statement.declaration && ast_.is<TsImportEqualsDeclaration>(*statement.declaration))) {
    return raise(vertex, Instantiated);
  }
  if (statement.declaration) return add_statement(vertex, *statement.declaration, body);
  // A list without specifiers adds nothing. A name that no body declares counts as Instantiated,
  // and the specifiers after it could not raise the state further.
  for (const NodeId specifier : ast_.items(ast_.get(statement.record).specifiers)) {
    const NodeId local = ast_.get<ExportSpecifier>(specifier).local;
    Vertex* const target = ast_.is<IdentifierName>(local) ? find_name(body, ast_.name(local)) : nullptr;
    if (target == nullptr) return raise(vertex, Instantiated);
    add_dependency(vertex, *target);
  }
}

void InstanceStates::add_dependency(Vertex& vertex, Vertex& dependency) {
  // The edge carries later rises, and `raise` the state reached so far. If A and B only export
  // each other, neither rises; once B also holds a `let`, B becomes Instantiated and A follows.
  dependency.dependents.push(&vertex);
  raise(vertex, dependency.state);
}

// A state rises at most twice, so all calls together follow each edge at most twice.
void InstanceStates::raise(Vertex& vertex, ModuleInstanceState state) {
  raised_.push(&vertex);
  while (!raised_.empty()) {
    Vertex& next = *raised_.pop();
    // This also ends cycles: with A and B depending on each other, raising A pushes B, B pushes A
    // again, and A is skipped as already that high.
    if (next.state >= state) continue;
    next.state = state;
    raised_.append(next.dependents);
  }
}

}  // namespace kiv::semantic
