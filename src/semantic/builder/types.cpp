// TypeScript's types. They mention names, open scopes and declare type parameters, but strict mode has no hold on them,
// so their literals need no visit.
#include "semantic/builder/walk.h"
#include "semantic/checks/checks.h"

namespace kiv::semantic {
namespace {

void visit_ts_types(SemanticBuilder& b, NodeRun types) {
  for (const NodeId type : b.ast.items(types)) visit_ts_type(b, type);
}

void visit_optional_type(SemanticBuilder& b, OptionalNodeId type) {
  if (type) visit_ts_type(b, *type);
}

void visit_type_reference(SemanticBuilder& b, NodeId node) {
  const auto reference = b.ast.get<TsTypeReference>(node);
  // For `A.B<C>` this records `A` as a namespace and `C` as a type; the member name `B` is not
  // recorded.
  visit_ts_entity_name(b, reference.type_name, type_context);
  visit_type_arguments(b, reference.type_arguments);
}

void visit_import_type(SemanticBuilder& b, NodeId node) {
  const auto type = b.ast.get<TsImportType>(node);
  // The options are an expression, not a type, so they take the expression walk, though under the
  // type context set by visit_ts_type.
  visit_optional_expression(b, type.options);
  visit_type_arguments(b, type.type_arguments);
}

void visit_type_query(SemanticBuilder& b, NodeId node) {
  const auto query = b.ast.get<TsTypeQuery>(node);
  // `typeof import("m")` holds an import type where `typeof a.b` holds a name, and leftmost_name
  // is meant for names.
  if (b.ast.is<TsImportType>(query.expression_name)) {
    visit_import_type(b, query.expression_name);
  } else {
    // A type query asks for the type of a value, so its name is not recorded in type_context as a
    // type reference's would be.
    visit_ts_entity_name(b, query.expression_name, signature_context);
  }
  visit_type_arguments(b, query.type_arguments);
}

// What `infer` declares in the extends type is visible in the true branch alone.
[[gnu::noinline]] void visit_conditional_type(SemanticBuilder& b, NodeId node) {
  const auto type = b.ast.get<TsConditionalType>(node);
  // The checked type is visited before any scope opens, so it can't see what the extends type
  // infers.
  visit_ts_type(b, type.check_type);
  {
    // This block receives the inferred names. The extends scope must be its direct child, because
    // infer_owner returns the parent of the extends scope it finds.
    const auto scope = enter_scope(b, node, ScopeKind::Block);
    {
      const auto extends_scope = enter_scope(b, type.extends_type, ScopeKind::ConditionalExtends);
      visit_ts_type(b, type.extends_type);
    }
    // The extends scope is closed but the block is still open, so in `T extends (infer U)[] ? U :
    // never` this `U` finds the declaration.
    visit_ts_type(b, type.true_type);
  }
  // The block is closed too, so a `U` here means some outer `U`.
  visit_ts_type(b, type.false_type);
}

[[gnu::noinline]] void visit_mapped_type(SemanticBuilder& b, NodeId node) {
  const auto type = b.ast.get<TsMappedType>(node);
  const auto [name_type, value_type] = b.ast.get(type.record);
  const auto scope = enter_scope(b, node, ScopeKind::Block);
  const EnteredNode entered(b, node);
  // The key gets the same flags as a type parameter, but no merging owner is noted, as a mapped
  // type never merges.
  const auto bindings = declaring_locals(b, b.current_scope, SymbolFlag::TypeParameter, excludes::type_parameter);
  // The key is declared first and stays visible in all three types below, as `K` in `{ [K in keyof
  // T as F<K>]: T[K] }`.
  declare_binding(b, type.key);
  visit_ts_type(b, type.constraint);
  visit_optional_type(b, name_type);
  visit_optional_type(b, value_type);
}

// The `x` of `x is T` is a reference only if it names a parameter of the signature.
[[gnu::noinline]] void record_predicate_parameter(SemanticBuilder& b, NodeId name) {
  // Directly in a return type the parameters sit one scope up: in `(x: unknown) => x is string`
  // the step goes from the ReturnType scope to the signature's block. Elsewhere the current scope
  // itself is searched.
  const ScopeId owner = b.scope().kind == ScopeKind::ReturnType ? b.parent_of(b.current_scope) : b.current_scope;
  const OptionalSymbolId symbol = lookup_binding_in_scope(b.table, owner, b.ast.name(name));
  // The lookup may also hit a type parameter of the same name, since both kinds share the scope;
  // the flag test turns that away.
  if (symbol && b.table.symbols[*symbol].flags.has(SymbolFlag::Parameter)) record_reference(b, name, signature_context);
}

void visit_type_predicate(SemanticBuilder& b, NodeId node) {
  const auto predicate = b.ast.get<TsTypePredicate>(node);
  // The subject of `this is T` is not an identifier name, so nothing is looked up for it and only
  // the type is visited.
  if (b.ast.is<IdentifierName>(predicate.parameter_name)) record_predicate_parameter(b, predicate.parameter_name);
  visit_type_annotation(b, predicate.type_annotation);
}

void visit_type_literal(SemanticBuilder& b, NodeId node) {
  const EnteredNode entered(b, node);
  visit_ts_type_members(b, b.ast.get<TsTypeLiteral>(node).members);
}

void visit_innermost_type(SemanticBuilder& b, NodeId node) {
  const Ast& ast = b.ast;
  // Takes a type that unwrap_type can peel no further. The two switches must divide the kinds
  // between them: a wrapper missing from the other one would end in the default case here, and its
  // contents would never be visited.
  switch (ast.kind(node)) {
    case NodeKind::TsTypeReference: return visit_type_reference(b, node);
    case NodeKind::TsTypeQuery: return visit_type_query(b, node);
    case NodeKind::TsImportType: return visit_import_type(b, node);
    case NodeKind::TsUnionType:
    case NodeKind::TsIntersectionType:
    // Unions, intersections and tuples are read through the same layout, a plain run of types.
    case NodeKind::TsTupleType: return visit_ts_types(b, ast.get_like<TsUnionType>(node).types);
    case NodeKind::TsTemplateLiteralType: return visit_ts_types(b, ast.get<TsTemplateLiteralType>(node).types);
    case NodeKind::TsConditionalType: return visit_conditional_type(b, node);
    case NodeKind::TsInferType: return declare_infer_parameter(b, ast.get<TsInferType>(node).type_parameter);
    case NodeKind::TsFunctionType:
    case NodeKind::TsConstructorType: return visit_signature(b, node);
    case NodeKind::TsTypePredicate: return visit_type_predicate(b, node);
    case NodeKind::TsTypeLiteral: return visit_type_literal(b, node);
    case NodeKind::TsMappedType: return visit_mapped_type(b, node);
    default: return;  // Keywords and literals.
  }
}

// The type that this one is wrapped around, if any. The index of `T[K]` waits on the spine.
OptionalNodeId unwrap_type(SemanticBuilder& b, NodeId node) {
  const Ast& ast = b.ast;
  switch (ast.kind(node)) {
    case NodeKind::TsArrayType: return ast.get<TsArrayType>(node).element_type;
    case NodeKind::TsTypeOperator: return ast.get<TsTypeOperator>(node).type;
    case NodeKind::TsParenthesizedType:
    case NodeKind::TsOptionalType: return ast.get_like<TsOptionalType>(node).type;
    case NodeKind::TsJsDocNullableType:
    case NodeKind::TsJsDocNonNullableType: return ast.get_like<TsJsDocNullableType>(node).type;
    // Checks for tuple members run while the wrappers are peeled, from the outside in, before the
    // inner type is visited.
    case NodeKind::TsRestType: check_tuple_member(b, node); return ast.get<TsRestType>(node).type;
    case NodeKind::TsNamedTupleMember:
      check_named_tuple_member(b, node);
      return ast.get<TsNamedTupleMember>(node).element_type;
    case NodeKind::TsIndexedAccessType:
      // For `T[K][J]` this pushes `J`, then `K`, and ends at `T`. Popping then yields `K` before
      // `J`, which restores source order.
      b.spine.push(ast.get<TsIndexedAccessType>(node).index_type);
      return ast.get<TsIndexedAccessType>(node).object_type;
    default: return {};
  }
}

}  // namespace

[[gnu::noinline]] void visit_ts_type(SemanticBuilder& b, NodeId node) {
  const ScopedValue context(b.base_context, type_context);
  // The spine is shared by all levels of nesting. The size at entry marks where this call's links
  // begin, so the last loop pops only those and leaves the ones of outer calls in place.
  const uint32_t outer_links = b.spine.size();
  while (const OptionalNodeId inner = unwrap_type(b, node)) node = *inner;
  // A long chain such as `T[][][]` is peeled in the loop above, so it costs no recursion; only the
  // innermost type and the waiting index types recurse.
  visit_innermost_type(b, node);
  while (b.spine.size() != outer_links) visit_ts_type(b, b.spine.pop());
}

void visit_expression_type(SemanticBuilder& b, NodeId node) {
  const auto reference = b.ast.get_if<TsTypeReference>(node);
  // `const` parses as a type reference, and visiting it would record a use of a name that doesn't
  // exist. The test is narrow: with type arguments or a dotted name it is an ordinary type.
  const bool is_const = reference && !reference->type_arguments &&
                        b.ast.is<IdentifierReference>(reference->type_name) &&
                        b.ast.name(reference->type_name) == "const";
  if (!is_const) visit_ts_type(b, node);
}

void visit_ts_type_list(SemanticBuilder& b, NodeId node) {
  visit_ts_types(b, b.ast.get<TsTypeParameterInstantiation>(node).types);
}

void visit_heritage(SemanticBuilder& b, NodeRun items) {
  const ScopedValue context(b.base_context, type_context);
  for (const NodeId item : b.ast.items(items)) {
    const auto heritage = b.ast.get_like<TsInterfaceHeritage>(item);
    const bool is_dotted = b.ast.is<MemberExpression>(heritage.expression);
    // The items are expressions, not types, so the context must be passed explicitly. In `extends
    // A.B` the name recorded is `A`, which has to be a namespace, while a lone `A` is the type
    // itself.
    visit_expression(b, heritage.expression, {is_dotted ? ContextKind::Namespace : ContextKind::Type});
    visit_type_arguments(b, heritage.type_arguments);
  }
}

}  // namespace kiv::semantic
