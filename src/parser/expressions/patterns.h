// Turning expressions into the targets and patterns that they turn out to be. The conversion appends new nodes; the
// expressions stay in the store, unreferenced.
#pragma once

#include "parser/parser.h"

namespace kiv {

// A binding declares its names; an assignment may also write to properties.
enum class PatternMode : uint8_t { Binding, Assignment };

// A name, or a member access outside any optional chain, perhaps within parentheses and type assertions.
bool is_simple_assignment_target(const Ast& ast, NodeId node);

// The left side of a compound assignment, without its parentheses.
Parsed check_simple_assignment_target(Parser& p, NodeId node);
// The left side of `=`, or of the `in` or `of` in the head of a loop.
Parsed convert_to_assignment_target(Parser& p, NodeId node);

Parsed convert_array_to_pattern(Parser& p, NodeRun elements, Span span, PatternMode mode);
Parsed convert_object_to_pattern(Parser& p, NodeRun properties, Span span, PatternMode mode);

struct ParameterBinding {
  NodeId pattern;
  OptionalNodeId initializer{};
};

Result<ParameterBinding> convert_to_parameter_binding(Parser& p, NodeId item);
Parsed convert_to_rest_binding(Parser& p, NodeId argument);

}  // namespace kiv
