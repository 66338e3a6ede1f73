// The walk visits the tree once, in source order. It opens scopes, declares bindings, records references and runs the
// checks. Every visitor leaves the current scope, the contexts and the parent stack as it found them.
//
// Visitors recurse only where the parser does, so its nesting limit bounds their depth. What the parser builds in a
// loop, they follow in a loop. The larger visitors stay out of line, or their locals would swell the frames of the
// dispatchers, which every level of nesting pays for.
#pragma once

#include "semantic/pass_state.h"

namespace kiv::semantic {

// program.cpp
void visit_program(SemanticBuilder& b);

// statements.cpp
void visit_statement(SemanticBuilder& b, NodeId node);
void visit_statements(SemanticBuilder& b, NodeRun statements);
// The directives and statements of a program, a function or a namespace.
void visit_body(SemanticBuilder& b, NodeRun directives, NodeRun statements);

// declarations.cpp
void visit_declaration(SemanticBuilder& b, NodeId node);
void visit_variable_declaration(SemanticBuilder& b, NodeId node);

// bindings.cpp
// Declares a BindingIdentifier as the binding context says.
SymbolId declare_binding(SemanticBuilder& b, NodeId node);
// Declares the name of a function or a class, or the default export that stands for a missing name.
void declare_optional_name(SemanticBuilder& b, NodeId owner, OptionalNodeId name);
// Identifiers in the pattern are declared or, in an assignment, referenced in `current_context`.
void visit_binding_pattern(SemanticBuilder& b, NodeId node, ReferenceContext current_context);

// references.cpp
ReferenceId record_reference(SemanticBuilder& b, NodeId identifier, ReferenceContext current_context);
void check_identifier_reference(SemanticBuilder& b, NodeId node, ReferenceContext current_context);
// Visits the first name of `A` or `A.B.C`.
void visit_ts_entity_name(SemanticBuilder& b, NodeId node, ReferenceContext current_context);

// expressions.cpp
void visit_expression(SemanticBuilder& b, NodeId node, ReferenceContext current_context);
inline void visit_expression(SemanticBuilder& b, NodeId node) { visit_expression(b, node, b.base_context); }
inline void visit_optional_expression(SemanticBuilder& b, OptionalNodeId node) {
  if (node) visit_expression(b, *node);
}
inline void visit_property_key(SemanticBuilder& b, NodeId key) {
  if (!b.ast.is<IdentifierName>(key)) visit_expression(b, key);
}
// A computed key that is never evaluated.
void visit_signature_key(SemanticBuilder& b, NodeId key);

// member_assignments.cpp
void record_member_assignment(SemanticBuilder& b, NodeId target);

// functions.cpp
void visit_function(SemanticBuilder& b, NodeId node);
void visit_arrow_function(SemanticBuilder& b, NodeId node);
void visit_ts_function(SemanticBuilder& b, NodeId node);
void visit_formal_parameters(SemanticBuilder& b, NodeId node);

// classes.cpp
void visit_class(SemanticBuilder& b, NodeId node);
// The decorators of a member or a parameter.
void visit_decorators(SemanticBuilder& b, NodeRun decorators);

// modules.cpp
void visit_import_declaration(SemanticBuilder& b, NodeId node);
void visit_import_equals_declaration(SemanticBuilder& b, NodeId node);
void visit_export_named_declaration(SemanticBuilder& b, NodeId node);
void visit_export_default_declaration(SemanticBuilder& b, NodeId node);
void visit_export_all_declaration(SemanticBuilder& b, NodeId node);
void visit_export_assignment(SemanticBuilder& b, NodeId node);
void visit_namespace_export_declaration(SemanticBuilder& b, NodeId node);

// namespaces.cpp
void visit_ts_module_declaration(SemanticBuilder& b, NodeId node);
void visit_global_declaration(SemanticBuilder& b, NodeId node);
void visit_enum_declaration(SemanticBuilder& b, NodeId node);
// Makes the members of one record visible in the current scope.
void open_namespace_scope(SemanticBuilder& b, NamespaceEntry entry);

// types.cpp
void visit_ts_type(SemanticBuilder& b, NodeId node);
// The type of `as` or `<T>`, which may be `const`.
void visit_expression_type(SemanticBuilder& b, NodeId node);
void visit_ts_type_list(SemanticBuilder& b, NodeId node);
// The items of an interface's `extends` or a class's `implements`.
void visit_heritage(SemanticBuilder& b, NodeRun items);
inline void visit_type_arguments(SemanticBuilder& b, OptionalNodeId list) {
  if (list) visit_ts_type_list(b, *list);
}
inline void visit_type_annotation(SemanticBuilder& b, OptionalNodeId annotation) {
  if (annotation) visit_ts_type(b, b.ast.get<TsTypeAnnotation>(*annotation).type);
}

// signatures.cpp
void visit_type_parameters(SemanticBuilder& b, OptionalNodeId list);
void declare_infer_parameter(SemanticBuilder& b, NodeId node);
void visit_this_parameter(SemanticBuilder& b, OptionalNodeId parameter);
void visit_return_type(SemanticBuilder& b, OptionalNodeId annotation);
// A function or constructor type, or a member that has parameters.
void visit_signature(SemanticBuilder& b, NodeId node);
void visit_ts_type_members(SemanticBuilder& b, NodeRun members);

// jsx.cpp
void visit_jsx_element(SemanticBuilder& b, NodeId node);
void visit_jsx_fragment(SemanticBuilder& b, NodeId node);

}  // namespace kiv::semantic
