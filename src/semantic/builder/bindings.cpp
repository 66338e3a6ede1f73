// Binding identifiers, and the patterns that hold them or the targets of a destructuring assignment.
#include "semantic/builder/walk.h"
#include "semantic/checks/checks.h"
#include "semantic/checks/special_names.h"
#include "semantic/declare.h"

namespace kiv::semantic {
namespace {

// A `var` that is written in a block and belongs to the function around it.
void hoist_through_blocks(SemanticBuilder& b, const DeclarationRequest& request, DeclarationId declaration) {
  b.table.scope_hoisted_names.record(b.scopes, b.current_scope, request.text, declaration);
  // Of the blocks on the way out, only catch clauses matter, and visiting every block would make nested ones quadratic.
  // A scope's number is greater than those of the scopes around it.
  for (OptionalScopeId scope = b.scope().catch_clause; scope && *scope > request.scope;
       scope = b.scopes[b.parent_of(*scope)].catch_clause) {
    // In `catch (e) { var e = 1; }`, the initializer assigns to the parameter.
    const OptionalSymbolId bound = lookup_binding_in_scope(b.table, *scope, request.text);
    if (bound && b.table.symbols[*bound].flags.has(SymbolFlag::CatchParameter)) {
      union_symbols(b.table.symbol_unions, b.table.declarations[declaration].symbol, *bound);
    }
  }
}

void visit_array_pattern(SemanticBuilder& b, NodeId node, ReferenceContext current_context) {
  const auto pattern = b.ast.get<ArrayPattern>(node);
  for (const NodeId element : b.ast.items(pattern.elements)) {
    if (element != array_hole) visit_binding_pattern(b, element, current_context);
  }
  if (pattern.rest) visit_binding_pattern(b, *pattern.rest, current_context);
}

void visit_binding_property(SemanticBuilder& b, NodeId node, ReferenceContext current_context) {
  const auto property = b.ast.get<BindingProperty>(node);
  if (property.computed && is_type_level(current_context.kind)) {
    visit_signature_key(b, property.key);
  } else {
    visit_property_key(b, property.key);
  }
  visit_binding_pattern(b, property.value, current_context);
}

void visit_object_pattern(SemanticBuilder& b, NodeId node, ReferenceContext current_context) {
  const auto pattern = b.ast.get<ObjectPattern>(node);
  for (const NodeId property : b.ast.items(pattern.properties)) visit_binding_property(b, property, current_context);
  if (pattern.rest) visit_binding_pattern(b, *pattern.rest, current_context);
}

void visit_destructuring(SemanticBuilder& b, NodeId node, ReferenceContext current_context) {
  switch (b.ast.kind(node)) {
    case NodeKind::ArrayPattern: return visit_array_pattern(b, node, current_context);
    case NodeKind::ObjectPattern: return visit_object_pattern(b, node, current_context);
    case NodeKind::BindingRestElement:
      return visit_binding_pattern(b, b.ast.get<BindingRestElement>(node).argument, current_context);
    case NodeKind::AssignmentPattern: {
      const auto pattern = b.ast.get<AssignmentPattern>(node);
      visit_binding_pattern(b, pattern.target, current_context);
      return visit_expression(b, pattern.default_value);
    }
    // The target of an assignment, or what a syntax error left in a binding pattern.
    default: return visit_expression(b, node, current_context);
  }
}

}  // namespace

[[gnu::noinline]] SymbolId declare_binding(SemanticBuilder& b, NodeId node) {
  const BindingContext& context = b.binding_context;
  const DeclarationRequest request =
      request_for_name(b.ast, node, context.target_scope, context.request_flags(), context.excludes);
  const std::string_view text = request.text.text();
  const CandidateSelection selection = select_conflict_candidates(b.table, request);

  const bool is_special = may_be_special_name(text);
  if (is_special) check_binding_name(b, node, text);
  check_binding_conflicts(b, request, selection);
  if (context.export_kind == ExportKind::Named) check_duplicate_export(b, text, node);
  if (is_special) check_await_binding(b, node, text);

  const DeclarationId declaration = declare_with_export_kind(b.table, selection, request);
  const bool is_plain_var = request.flags.has(SymbolFlag::Var) && !request.flags.has(any::parameter);
  if (is_plain_var && request.scope != b.current_scope) hoist_through_blocks(b, request, declaration);
  return b.table.declarations[declaration].symbol;
}

void declare_optional_name(SemanticBuilder& b, NodeId owner, OptionalNodeId name) {
  const BindingContext& context = b.binding_context;
  if (name) {
    declare_binding(b, *name);
  } else if (context.export_kind == ExportKind::Default && context.target_scope == module_scope &&
             b.table.module_context) {
    const DeclarationRequest request{
        .scope = module_scope, .flags = context.request_flags(), .excludes = context.excludes, .node = owner};
    declare_default_export(b.table, request, DefaultExportName::Anonymous);
  }
}

void visit_binding_pattern(SemanticBuilder& b, NodeId node, ReferenceContext current_context) {
  if (b.ast.is<BindingIdentifier>(node)) {
    declare_binding(b, node);
  } else {
    visit_destructuring(b, node, current_context);
  }
}

}  // namespace kiv::semantic
