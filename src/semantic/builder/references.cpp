// The uses of names.
#include "semantic/builder/walk.h"
#include "semantic/checks/checks.h"
#include "semantic/checks/special_names.h"
#include "semantic/tree_queries.h"

namespace kiv::semantic {

ReferenceId record_reference(SemanticBuilder& b, NodeId identifier, ReferenceContext current_context) {
  // Inside an ambient declaration the reference keeps its context kind but loses its flags.
  if (b.binding_context.in_ambient_declaration()) current_context.flags = {};
  const StringRef name = b.ast.get_like<IdentifierReference>(identifier).name;
  return b.table.references.push({b.current_scope, name, identifier, current_context});
}

void check_identifier_reference(SemanticBuilder& b, NodeId node, ReferenceContext current_context) {
  const std::string_view name = b.ast.name(node);
  record_reference(b, node, current_context);
  // The reference is recorded either way; the filter only spares ordinary names the full check.
  if (may_be_special_name(name)) check_reference_name(b, node, name);
}

void visit_ts_entity_name(SemanticBuilder& b, NodeId node, ReferenceContext current_context) {
  const NodeId first = leftmost_name(b.ast, node);
  // A name may start with something else, such as `this` in `typeof this.x`, and then there is
  // nothing to record.
  if (!b.ast.is<IdentifierReference>(first)) return;
  // In the type `A.B` only `A` is recorded, as a namespace. A lone `A` stays a type, and a context
  // of another kind passes through unchanged.
  const bool names_namespace = first != node && current_context.kind == ContextKind::Type;
  check_identifier_reference(b, first, names_namespace ? current_context.as(ContextKind::Namespace) : current_context);
}

}  // namespace kiv::semantic
