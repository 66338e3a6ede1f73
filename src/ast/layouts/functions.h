// Functions, their parameters, and classes.
#pragma once

#include "ast/layouts/fields.h"

namespace kiv {

struct Function {
  static constexpr NodeKind kind = NodeKind::Function;
  // `this_parameter` stands apart from the list, so in `function f(this: T, a)` only `a` is among
  // the items of `parameters`.
  struct Record {
    OptionalNodeId this_parameter{};
    NodeId parameters;
    OptionalNodeId return_type{};
    NodeId body;
  };

  OptionalNodeId id{};
  OptionalNodeId type_parameters{};
  bool is_expression = false;  // Also set for the value of a method.
  bool generator = false;
  bool async = false;
  Unused<1> unused{};
  RecordIndex<Record> record;
};

// A function without a body: an overload or an ambient declaration.
struct TsFunction {
  static constexpr NodeKind kind = NodeKind::TsFunction;
  // One word shorter than the record of a `Function`, as there is no body. A reader must go by the
  // node's kind, or it would take the word after the record for a body.
  struct Record {
    OptionalNodeId this_parameter{};
    NodeId parameters;
    OptionalNodeId return_type{};
  };

  OptionalNodeId id{};
  OptionalNodeId type_parameters{};
  bool generator = false;
  bool async = false;
  bool declare = false;
  Unused<1> unused{};
  RecordIndex<Record> record;
};

// `expression_body` tells `() => a` from `() => { a }`, so that a reader knows which kind of body
// to expect.
struct ArrowFunctionExpression {
  static constexpr NodeKind kind = NodeKind::ArrowFunctionExpression;
  struct Record {
    OptionalNodeId return_type{};
    NodeId body;
  };

  OptionalNodeId type_parameters{};
  NodeId parameters;
  bool expression_body = false;
  bool async = false;
  Unused<2> unused{};
  RecordIndex<Record> record;
};

enum class ParameterListKind : uint8_t { FunctionParameters, MethodParameters, ArrowParameters, SignatureParameters };

// All 16 bytes are in use: 8 for the run, 4 for `rest` and 4 for the kind with its filling. A
// further field would need a record.
struct FormalParameters {
  static constexpr NodeKind kind = NodeKind::FormalParameters;

  NodeRun items{};  // FormalParameter or TsParameterProperty.
  OptionalNodeId rest{};
  ParameterListKind list_kind;
  Unused<3> unused{};
};

struct FormalParameter {
  static constexpr NodeKind kind = NodeKind::FormalParameter;
  struct Record {
    NodeRun decorators{};
    OptionalNodeId initializer{};
  };

  NodeId pattern;
  OptionalNodeId type_annotation{};
  bool optional = false;
  Unused<3> unused{};
  RecordIndex<Record> record;
};

// A rest parameter can be neither optional nor initialised, so its decorators fit in the node, and
// no record is needed as in `FormalParameter`.
struct FormalParameterRest {
  static constexpr NodeKind kind = NodeKind::FormalParameterRest;

  NodeRun decorators{};
  NodeId argument;
  OptionalNodeId type_annotation{};
};

// `None` means that no modifier was written, which stays distinct from an explicit `public`.
enum class Accessibility : uint8_t { None, Public, Private, Protected };

struct TsParameterProperty {
  static constexpr NodeKind kind = NodeKind::TsParameterProperty;

  NodeRun decorators{};
  NodeId parameter;
  bool is_override = false;
  bool readonly = false;
  Accessibility accessibility = Accessibility::None;
  Unused<1> unused{};
};

struct TsThisParameter {
  static constexpr NodeKind kind = NodeKind::TsThisParameter;

  OptionalNodeId type_annotation{};
};

struct Class {
  static constexpr NodeKind kind = NodeKind::Class;
  // Seven words, as each run takes two. For a record at index 10 they are the words 10 to 16 of
  // `extra_data`, and the order of the fields is part of the buffer format.
  struct Record {
    NodeRun decorators{};
    OptionalNodeId super_class{};
    OptionalNodeId super_type_arguments{};
    NodeRun implements{};
    NodeId body;
  };

  OptionalNodeId id{};
  OptionalNodeId type_parameters{};
  bool is_expression = false;
  bool abstract = false;
  bool declare = false;
  Unused<1> unused{};
  RecordIndex<Record> record;
};

struct ClassBody {
  static constexpr NodeKind kind = NodeKind::ClassBody;

  NodeRun members{};
};

enum class MethodKind : uint8_t { Constructor, Method, Get, Set };

// Both kinds of method share this layout, so only the node's kind says whether the value has a
// body. The bytes between `key` and `record` add up to 8, which keeps `record` aligned to a word.
template <NodeKind Kind>
struct Method {
  static constexpr NodeKind kind = Kind;
  struct Record {
    NodeRun decorators{};
    NodeId value;
  };

  NodeId key;
  MethodKind method_kind;
  bool computed = false;
  bool is_static = false;
  bool is_override = false;
  bool optional = false;
  bool abstract = false;
  Accessibility accessibility = Accessibility::None;
  Unused<1> unused{};
  RecordIndex<Record> record;
};

using MethodDefinition = Method<NodeKind::MethodDefinition>;      // The value is a Function.
using TsMethodDefinition = Method<NodeKind::TsMethodDefinition>;  // The value is a TsFunction.

struct PropertyDefinition {
  static constexpr NodeKind kind = NodeKind::PropertyDefinition;
  // The ten bytes of flags and their filling take 12 of the node's 16 bytes and the index the last
  // 4. That leaves no room even for the key, which a `Method` keeps in the node.
  struct Record {
    NodeRun decorators{};
    NodeId key;
    OptionalNodeId type_annotation{};
    OptionalNodeId value{};
  };

  bool computed = false;
  bool is_static = false;
  bool accessor = false;
  bool declare = false;
  bool is_override = false;
  bool optional = false;
  bool definite = false;
  bool readonly = false;
  bool abstract = false;
  Accessibility accessibility = Accessibility::None;
  Unused<2> unused{};
  RecordIndex<Record> record;
};

}  // namespace kiv
