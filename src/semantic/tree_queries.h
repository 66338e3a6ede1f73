// Questions about the tree alone, which the walk, the checks and the binder share.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ast/ast.h"
#include "ast/queries.h"

namespace kiv::semantic {

// Tells the two apart in `export default`.
bool is_expression_kind(const Ast& ast, NodeId node);

// Whether an expression is `a` or `a.b.c`, with or without parentheses and `?.`, and if allowed also `a.#b`.
enum class PrivateNames : bool { Rejected, Allowed };
bool is_entity_name_expression(const Ast& ast, NodeId node, PrivateNames private_names = PrivateNames::Rejected);

// The `A` of `A.B.C`, or a name without dots itself.
NodeId leftmost_name(const Ast& ast, NodeId name);
// The same, and pushes the other names so that popping gives them from left to right.
NodeId collect_qualified_name_parts(const Ast& ast, NodeId name, std::vector<NodeId>& parts);

// The name of an identifier, the value of a string, or the text of a template without substitutions.
std::optional<StringRef> static_name(const Ast& ast, NodeId node);

// The text of a name that is written as an identifier or as a string. Empty for any other node.
std::string_view node_name_text(const Ast& ast, NodeId node);

bool is_use_strict(const Ast& ast, NodeId directive);
bool has_use_strict(const Ast& ast, NodeRun directives);

// Whether an ambient body exports all its declarations, which it does unless it has an export that is no declaration.
bool exports_implicitly(const Ast& ast, NodeRun statements);

// An item of a parameter list, seen through a parameter property.
NodeId formal_parameter_of(const Ast& ast, NodeId item);

// Whether a binding pattern has a default value or a computed key.
bool pattern_has_expression(const Ast& ast, NodeId pattern);

// Whether the node is a catch clause whose parameter is a destructuring pattern.
bool has_catch_pattern(const Ast& ast, NodeId node);

// What methods and fields have in common.
struct ClassMember {
  NodeId key;
  bool computed;
  bool is_static;
};

// Nothing for static blocks and index signatures.
std::optional<ClassMember> class_member(const Ast& ast, NodeId member);

}  // namespace kiv::semantic
