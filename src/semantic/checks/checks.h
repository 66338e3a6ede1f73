// The early errors that the walk can decide on its way. A check tests its own rule, appends diagnostics and changes
// no table of names or scopes. Unless it says otherwise, it runs after the node's children have been visited and while
// the node is not on the parent stack.
#pragma once

#include <string_view>

#include "semantic/declare.h"
#include "semantic/pass_state.h"

namespace kiv::semantic {

// identifiers.cpp
void check_reference_name(SemanticBuilder& b, NodeId node, std::string_view name);
// A binding's name is checked before its conflicts, and `await` after them.
void check_binding_name(SemanticBuilder& b, NodeId node, std::string_view name);
void check_await_binding(SemanticBuilder& b, NodeId node, std::string_view name);
void check_label_name(SemanticBuilder& b, NodeId label);
// The target of an assignment or of a for-in/of loop.
void check_eval_arguments_target(SemanticBuilder& b, NodeId target);
void check_eval_arguments_operand(SemanticBuilder& b, NodeId update);

// redeclarations.cpp
void check_binding_conflicts(SemanticBuilder& b, const DeclarationRequest& request,
                             const CandidateSelection& selection);
// For an enum member or an inner name of `namespace A.B`, given the symbols that already have its name.
void check_declaration_conflicts(SemanticBuilder& b, const DeclarationRequest& request, OptionalSymbolId member,
                                 OptionalSymbolId bound = {});

// literals.cpp
// Accepts any node, and passes all but strings.
void check_string_escapes(SemanticBuilder& b, NodeId node);
void check_numeric_literal(SemanticBuilder& b, NodeId node);
void validate_regex_literal(SemanticBuilder& b, NodeId node);
void check_duplicate_proto(SemanticBuilder& b, NodeRun properties);

// operators.cpp
void check_delete_operand(SemanticBuilder& b, NodeId node);
void check_super_property(SemanticBuilder& b, NodeId node);
void check_super_call(SemanticBuilder& b, NodeId node);
void check_await_expression(SemanticBuilder& b, NodeId node);
void check_yield_expression(SemanticBuilder& b, NodeId node);

// jumps.cpp
void check_break_statement(SemanticBuilder& b, NodeId node);
void check_continue_statement(SemanticBuilder& b, NodeId node);
void check_labeled_statement(SemanticBuilder& b, NodeId node);

// statements.cpp
void check_duplicate_default_clause(SemanticBuilder& b, NodeRun cases);
void check_with_statement(SemanticBuilder& b, NodeId node);
void check_for_in_of_declaration(SemanticBuilder& b, NodeId left, bool is_for_in);
void check_for_await(SemanticBuilder& b, NodeId node);
void check_using_declaration(SemanticBuilder& b, NodeId node);

// functions.cpp
// Also makes the current scope strict.
void check_use_strict_directive(SemanticBuilder& b, NodeId node);
void check_function_placement(SemanticBuilder& b, NodeId node);
void check_parameter_property(SemanticBuilder& b, NodeId node);
// The first rest element, default value or pattern that keeps a parameter list from being a list of plain names.
OptionalNodeId find_non_simple_parameter(SemanticBuilder& b, NodeId parameters);

// classes.cpp
void check_abstract_method(SemanticBuilder& b, NodeId node);
// Runs while the class is on the parent stack.
void check_class_members(SemanticBuilder& b, NodeRun members);
void check_private_name_declared(SemanticBuilder& b, NodeId private_name);

// Makes the private names of a class body known until it ends.
class [[nodiscard]] PrivateNameScope {
 public:
  PrivateNameScope(SemanticBuilder& b, NodeRun members);
  PrivateNameScope(const PrivateNameScope&) = delete;
  PrivateNameScope& operator=(const PrivateNameScope&) = delete;
  ~PrivateNameScope();

 private:
  SemanticBuilder& builder_;
  NodeRun members_;  // Empty when none is private.
};

// modules.cpp
void check_module_item_placement(SemanticBuilder& b, NodeId node);
void check_import_attributes(SemanticBuilder& b, NodeRun attributes);
void check_duplicate_export(SemanticBuilder& b, std::string_view name, NodeId node);
void check_export_assignment(SemanticBuilder& b, NodeId expression);
// After the whole walk.
void check_undefined_exports(SemanticBuilder& b);

// typescript.cpp
// Whether this is a declaration file, or a declaration on the parent stack has `declare`.
bool in_ambient_context(const SemanticBuilder& b);
// Whether the entry is the body of `declare module "m"` or of `declare global`.
bool is_ambient_module_block(const SemanticBuilder& b, const Parent& parent);
void check_namespace_placement(SemanticBuilder& b, NodeId node);
void check_global_declaration(SemanticBuilder& b, NodeId node);
// These two run before the children are visited.
void check_named_tuple_member(SemanticBuilder& b, NodeId node);
void check_tuple_member(SemanticBuilder& b, NodeId rest);

}  // namespace kiv::semantic
