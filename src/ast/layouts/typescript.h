// TypeScript's declarations and expressions.
#pragma once

#include "ast/layouts/fields.h"

namespace kiv {

struct TsTypeAliasDeclaration {
  static constexpr NodeKind kind = NodeKind::TsTypeAliasDeclaration;

  NodeId id;
  OptionalNodeId type_parameters{};
  NodeId type;
  bool declare = false;
  Unused<3> unused{};
};

// `interface A extends B, C {}` has a heritage run of two, and an interface without `extends` an
// empty one. The name and `declare` can be read without the Record.
struct TsInterfaceDeclaration {
  static constexpr NodeKind kind = NodeKind::TsInterfaceDeclaration;
  struct Record {
    NodeRun heritage{};
    NodeId body;
  };

  NodeId id;
  OptionalNodeId type_parameters{};
  bool declare = false;
  Unused<3> unused{};
  RecordIndex<Record> record;
};

template <NodeKind Kind>
struct Heritage {
  static constexpr NodeKind kind = Kind;

  NodeId expression;
  OptionalNodeId type_arguments{};
};

using TsInterfaceHeritage = Heritage<NodeKind::TsInterfaceHeritage>;
using TsClassImplements = Heritage<NodeKind::TsClassImplements>;

struct TsEnumDeclaration {
  static constexpr NodeKind kind = NodeKind::TsEnumDeclaration;

  NodeId id;
  NodeId body;
  bool is_const = false;
  bool declare = false;
  Unused<2> unused{};
};

struct TsEnumMember {
  static constexpr NodeKind kind = NodeKind::TsEnumMember;

  NodeId id;
  // Absent when the value is implied: in `enum E { A = 5, B }`, B has none and counts on to 6.
  OptionalNodeId initializer{};
  bool computed = false;
  Unused<3> unused{};
};

enum class ModuleKeyword : uint8_t { Namespace, Module };

struct TsModuleDeclaration {
  static constexpr NodeKind kind = NodeKind::TsModuleDeclaration;

  NodeId name;  // A BindingIdentifier, a TsQualifiedName or a StringLiteral.
  OptionalNodeId attributes{};
  // Absent in the short form `declare module "m";`, which isn't the same as an empty block.
  OptionalNodeId body{};
  ModuleKeyword keyword;
  bool declare = false;
  Unused<2> unused{};
};

struct TsGlobalDeclaration {
  static constexpr NodeKind kind = NodeKind::TsGlobalDeclaration;

  NodeId name;
  NodeId body;
  bool declare = false;
  Unused<3> unused{};
};

// The function `without` reads both aliases through TsAsExpression, so they have to keep the same
// fields in the same order.
template <NodeKind Kind>
struct Cast {
  static constexpr NodeKind kind = Kind;

  NodeId expression;
  NodeId type;
};

using TsAsExpression = Cast<NodeKind::TsAsExpression>;
using TsSatisfiesExpression = Cast<NodeKind::TsSatisfiesExpression>;

// Type first, as in `<T>a` and the reverse of Cast. Read through a Cast layout, the type would
// pass for the expression, so `without` gives this kind a branch of its own.
struct TsTypeAssertion {
  static constexpr NodeKind kind = NodeKind::TsTypeAssertion;

  NodeId type;
  NodeId expression;
};

using TsNonNullExpression = OfExpression<NodeKind::TsNonNullExpression>;

// `f<string>` with no call after it, so the type arguments are required here.
struct TsInstantiationExpression {
  static constexpr NodeKind kind = NodeKind::TsInstantiationExpression;

  NodeId expression;
  NodeId type_arguments;
};

}  // namespace kiv
