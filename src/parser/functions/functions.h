// Functions and their parameters, and the bindings that parameters share with declarations.
#pragma once

#include "parser/parser.h"

namespace kiv {

struct FunctionFlags {
  bool async = false;
  bool expression = false;
  bool default_export = false;
  bool declare = false;
};

// At `function`; `start` may be that of a word before it. Gives a TsFunction for a declaration without a body.
Parsed parse_function(Parser& p, Offset start, FunctionFlags flags);

// In the `yield` and `await` context that the caller has set.
Parsed parse_function_body(Parser& p);

struct ParameterList {
  OptionalNodeId this_parameter;
  NodeId parameters;
};

// A constructor may have parameter properties, and no `this` parameter.
Result<ParameterList> parse_formal_parameters(Parser& p, ParameterListKind kind, bool is_constructor = false);

// What may follow the binding of a parameter: `?`, `: Type` and `= value`.
struct ParameterTail {
  bool optional = false;
  OptionalNodeId type_annotation{};
  OptionalNodeId initializer{};
};

// `initializer` is one that came with the binding.
Result<ParameterTail> parse_parameter_tail(Parser& p, OptionalNodeId initializer);

// A name, or an array or object pattern.
Parsed parse_binding_target(Parser& p);

// Everything between the name of a function and its body.
struct FunctionSignature {
  OptionalNodeId type_parameters;
  ParameterList list;
  OptionalNodeId return_type;
};

// The parameters, their count checked against the kind, and the return type.
Result<FunctionSignature> parse_method_signature(Parser& p, OptionalNodeId type_parameters, MethodKind kind);

// What a Function and a TsFunction hold besides their signature.
struct FunctionHead {
  OptionalNodeId id{};
  bool is_expression = false;
  bool generator = false;
  bool async = false;
  bool declare = false;
};

// Appends a Function, or a TsFunction when there is no body.
NodeId finish_function(Parser& p, Offset start, const FunctionHead& head, const FunctionSignature& signature,
                       OptionalNodeId body);

inline constexpr Message missing_method_parameters{
    "Expected '(' for method definition", "Method definitions require a parameter list. Use 'method() {}' syntax."};

}  // namespace kiv
