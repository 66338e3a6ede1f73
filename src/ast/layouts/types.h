// TypeScript's types and the members of object types.
#pragma once

#include "ast/layouts/fields.h"

namespace kiv {

using TsAnyKeyword = Leaf<NodeKind::TsAnyKeyword>;
using TsUnknownKeyword = Leaf<NodeKind::TsUnknownKeyword>;
using TsNeverKeyword = Leaf<NodeKind::TsNeverKeyword>;
using TsVoidKeyword = Leaf<NodeKind::TsVoidKeyword>;
using TsNullKeyword = Leaf<NodeKind::TsNullKeyword>;
using TsUndefinedKeyword = Leaf<NodeKind::TsUndefinedKeyword>;
using TsStringKeyword = Leaf<NodeKind::TsStringKeyword>;
using TsNumberKeyword = Leaf<NodeKind::TsNumberKeyword>;
using TsBigIntKeyword = Leaf<NodeKind::TsBigIntKeyword>;
using TsBooleanKeyword = Leaf<NodeKind::TsBooleanKeyword>;
using TsSymbolKeyword = Leaf<NodeKind::TsSymbolKeyword>;
using TsObjectKeyword = Leaf<NodeKind::TsObjectKeyword>;
using TsIntrinsicKeyword = Leaf<NodeKind::TsIntrinsicKeyword>;
using TsThisType = Leaf<NodeKind::TsThisType>;
using TsJsDocUnknownType = Leaf<NodeKind::TsJsDocUnknownType>;

// The aliases share one shape but are distinct types, so only the kind tells `T?` from `...T` in a
// tuple.
template <NodeKind Kind>
struct OfType {
  static constexpr NodeKind kind = Kind;

  NodeId type;
};

using TsTypeAnnotation = OfType<NodeKind::TsTypeAnnotation>;
using TsOptionalType = OfType<NodeKind::TsOptionalType>;
using TsRestType = OfType<NodeKind::TsRestType>;
using TsParenthesizedType = OfType<NodeKind::TsParenthesizedType>;

// The order of the run is that of the source, which carries meaning in a tuple. `[]` is a tuple
// with an empty run.
template <NodeKind Kind>
struct OfTypes {
  static constexpr NodeKind kind = Kind;

  NodeRun types{};
};

using TsUnionType = OfTypes<NodeKind::TsUnionType>;
using TsIntersectionType = OfTypes<NodeKind::TsIntersectionType>;
using TsTupleType = OfTypes<NodeKind::TsTupleType>;
using TsTypeParameterInstantiation = OfTypes<NodeKind::TsTypeParameterInstantiation>;

template <NodeKind Kind>
struct OfMembers {
  static constexpr NodeKind kind = Kind;

  NodeRun members{};
};

using TsTypeLiteral = OfMembers<NodeKind::TsTypeLiteral>;
using TsInterfaceBody = OfMembers<NodeKind::TsInterfaceBody>;
using TsEnumBody = OfMembers<NodeKind::TsEnumBody>;

struct TsTypeReference {
  static constexpr NodeKind kind = NodeKind::TsTypeReference;

  NodeId type_name;
  OptionalNodeId type_arguments{};
};

// Nests to the left: `A.B.C` has `A.B`, itself a qualified name, as `left` and `C` as `right`.
struct TsQualifiedName {
  static constexpr NodeKind kind = NodeKind::TsQualifiedName;

  NodeId left;
  NodeId right;
};

struct TsTypeQuery {
  static constexpr NodeKind kind = NodeKind::TsTypeQuery;

  NodeId expression_name;
  OptionalNodeId type_arguments{};
};

// In `import("m", o).A.B<T>`, `argument` is "m", `options` is `o`, `qualifier` is `A.B` and
// `type_arguments` holds `T`. Only the argument is required.
struct TsImportType {
  static constexpr NodeKind kind = NodeKind::TsImportType;

  NodeId argument;
  OptionalNodeId options{};
  OptionalNodeId qualifier{};
  OptionalNodeId type_arguments{};
};

// The three flags stand for the modifiers `in`, `out` and `const`. They are independent, as `in
// out T` sets two of them.
struct TsTypeParameter {
  static constexpr NodeKind kind = NodeKind::TsTypeParameter;

  NodeId name;
  OptionalNodeId constraint{};
  OptionalNodeId default_type{};
  bool is_in = false;
  bool is_out = false;
  bool is_const = false;
  Unused<1> unused{};
};

struct TsTypeParameterDeclaration {
  static constexpr NodeKind kind = NodeKind::TsTypeParameterDeclaration;

  NodeRun parameters{};
};

struct TsLiteralType {
  static constexpr NodeKind kind = NodeKind::TsLiteralType;

  NodeId literal;
};

// The two runs interleave, beginning and ending with a quasi, so there is one more quasi than
// types: `a${T}b${U}c` has three and two.
struct TsTemplateLiteralType {
  static constexpr NodeKind kind = NodeKind::TsTemplateLiteralType;

  NodeRun quasis{};
  NodeRun types{};
};

struct TsArrayType {
  static constexpr NodeKind kind = NodeKind::TsArrayType;

  NodeId element_type;
};

struct TsIndexedAccessType {
  static constexpr NodeKind kind = NodeKind::TsIndexedAccessType;

  NodeId object_type;
  NodeId index_type;
};

struct TsNamedTupleMember {
  static constexpr NodeKind kind = NodeKind::TsNamedTupleMember;

  NodeId label;
  NodeId element_type;
  // Set for `[x?: string]`. The mark belongs to the label, so it is a flag here, where an
  // unlabeled `string?` is a TsOptionalType.
  bool optional = false;
  Unused<3> unused{};
};

template <NodeKind Kind>
struct JsDocType {
  static constexpr NodeKind kind = Kind;

  NodeId type;
  // Tells `T?` (true) from `?T` (false); the kind tells `?` from `!`.
  bool postfix = false;
  Unused<3> unused{};
};

using TsJsDocNullableType = JsDocType<NodeKind::TsJsDocNullableType>;
using TsJsDocNonNullableType = JsDocType<NodeKind::TsJsDocNonNullableType>;

// For `A extends B ? C : D` the fields are A, B, C and D in that order. None may be absent, since
// the syntax has no short form.
struct TsConditionalType {
  static constexpr NodeKind kind = NodeKind::TsConditionalType;

  NodeId check_type;
  NodeId extends_type;
  NodeId true_type;
  NodeId false_type;
};

struct TsInferType {
  static constexpr NodeKind kind = NodeKind::TsInferType;

  NodeId type_parameter;
};

enum class TypeOperatorKind : uint8_t { Keyof, Unique, Readonly };

struct TsTypeOperator {
  static constexpr NodeKind kind = NodeKind::TsTypeOperator;

  NodeId type;
  // There is no default: an aggregate initializer that leaves it out gets zero, which is Keyof.
  TypeOperatorKind op;
  Unused<3> unused{};
};

// `parameters` is the id of one node, not a run, so it has to be set even for `() => void`. The
// return type is required too, unlike in the signatures below.
struct TsFunctionType {
  static constexpr NodeKind kind = NodeKind::TsFunctionType;

  OptionalNodeId type_parameters{};
  OptionalNodeId this_parameter{};
  NodeId parameters;
  NodeId return_type;
};

// Has no `this_parameter`, unlike TsFunctionType, so code that handles both can't read one through
// the layout of the other.
struct TsConstructorType {
  static constexpr NodeKind kind = NodeKind::TsConstructorType;

  OptionalNodeId type_parameters{};
  NodeId parameters;
  NodeId return_type;
  bool abstract = false;
  Unused<3> unused{};
};

// `x is string` has an annotation and `asserts` false; `asserts x` has the flag and no annotation;
// `asserts x is string` has both.
struct TsTypePredicate {
  static constexpr NodeKind kind = NodeKind::TsTypePredicate;

  NodeId parameter_name;
  OptionalNodeId type_annotation{};
  bool asserts = false;
  Unused<3> unused{};
};

// For the optional mark these are nothing, `?`, `+?` and `-?`. Plain and Plus mean the same to
// TypeScript but stay apart, so that the written form isn't lost.
enum class MappedTypeModifier : uint8_t { None, Plain, Plus, Minus };

// In `{ readonly [K in T as N]?: V }`, `key` is K, `constraint` is T, and both modifiers are
// Plain. N and V go to the Record as `name_type` and `value_type`; either may be absent.
struct TsMappedType {
  static constexpr NodeKind kind = NodeKind::TsMappedType;
  struct Record {
    OptionalNodeId name_type{};
    OptionalNodeId value_type{};
  };

  NodeId key;
  NodeId constraint;
  MappedTypeModifier optional = MappedTypeModifier::None;
  MappedTypeModifier readonly = MappedTypeModifier::None;
  Unused<2> unused{};
  RecordIndex<Record> record;
};

struct TsPropertySignature {
  static constexpr NodeKind kind = NodeKind::TsPropertySignature;

  NodeId key;
  OptionalNodeId type_annotation{};
  // True for `[k]: T`, where the key is an expression in brackets and not a plain name.
  bool computed = false;
  bool optional = false;
  bool readonly = false;
  Unused<1> unused{};
};

enum class MethodSignatureKind : uint8_t { Method, Get, Set };

// The key, the type parameters and the flags can be read from the node alone. The parameters and
// the return type need the Record, which getters and setters have as well.
struct TsMethodSignature {
  static constexpr NodeKind kind = NodeKind::TsMethodSignature;
  struct Record {
    OptionalNodeId this_parameter{};
    NodeId parameters;
    OptionalNodeId return_type{};
  };

  NodeId key;
  OptionalNodeId type_parameters{};
  MethodSignatureKind signature_kind = MethodSignatureKind::Method;
  bool computed = false;
  bool optional = false;
  Unused<1> unused{};
  RecordIndex<Record> record;
};

// With no key and no flags, the four ids fit in the node itself, where TsMethodSignature needs a
// Record.
struct TsCallSignatureDeclaration {
  static constexpr NodeKind kind = NodeKind::TsCallSignatureDeclaration;

  OptionalNodeId type_parameters{};
  OptionalNodeId this_parameter{};
  NodeId parameters;
  OptionalNodeId return_type{};
};

struct TsConstructSignatureDeclaration {
  static constexpr NodeKind kind = NodeKind::TsConstructSignatureDeclaration;

  OptionalNodeId type_parameters{};
  NodeId parameters;
  OptionalNodeId return_type{};
};

struct TsIndexSignature {
  static constexpr NodeKind kind = NodeKind::TsIndexSignature;

  NodeRun parameters{};
  // Required, and the type of the value: in `[k: string]: number` it covers `number`, while
  // `string` belongs to the parameter.
  NodeId type_annotation;
  bool readonly = false;
  bool is_static = false;
  Unused<2> unused{};
};

struct TsIndexSignatureParameter {
  static constexpr NodeKind kind = NodeKind::TsIndexSignatureParameter;

  NodeId name;
  NodeId type_annotation;
};

}  // namespace kiv
