// Imports and exports.
#pragma once

#include "ast/layouts/expressions.h"
#include "ast/layouts/fields.h"

namespace kiv {

enum class ImportOrExportKind : uint8_t { Value, Type };

struct ImportDeclaration {
  static constexpr NodeKind kind = NodeKind::ImportDeclaration;
  // Four words: one for the source, two for the attributes and one for the phase. The specifiers
  // stay in the node, where they fill half of the 16 bytes.
  struct Record {
    NodeId source;
    NodeRun attributes{};
    ImportPhase phase = ImportPhase::None;
  };

  NodeRun specifiers{};
  ImportOrExportKind import_kind = ImportOrExportKind::Value;
  Unused<3> unused{};
  RecordIndex<Record> record;
};

// `type_only` belongs to a single name, as in `import { type A, b }`, while `import_kind` covers a
// whole `import type` declaration.
struct ImportSpecifier {
  static constexpr NodeKind kind = NodeKind::ImportSpecifier;

  NodeId imported;
  NodeId local;
  bool type_only = false;
  Unused<3> unused{};
};

template <NodeKind Kind>
struct OfLocal {
  static constexpr NodeKind kind = Kind;

  NodeId local;
};

using ImportDefaultSpecifier = OfLocal<NodeKind::ImportDefaultSpecifier>;
using ImportNamespaceSpecifier = OfLocal<NodeKind::ImportNamespaceSpecifier>;

struct ImportAttribute {
  static constexpr NodeKind kind = NodeKind::ImportAttribute;

  NodeId key;
  NodeId value;
};

// `export const a = 1` has a declaration and no source, while `export { a } from "b"` has a source
// and no declaration. Both are optional, so a reader must test each one.
struct ExportNamedDeclaration {
  static constexpr NodeKind kind = NodeKind::ExportNamedDeclaration;
  struct Record {
    NodeRun specifiers{};
    NodeRun attributes{};
  };

  OptionalNodeId declaration{};
  OptionalNodeId source{};
  ImportOrExportKind export_kind = ImportOrExportKind::Value;
  Unused<3> unused{};
  RecordIndex<Record> record;
};

struct ExportDefaultDeclaration {
  static constexpr NodeKind kind = NodeKind::ExportDefaultDeclaration;

  NodeId declaration;  // Or an expression.
};

// `exported` is absent in `export * from "a"` and present in `export * as b from "a"`.
struct ExportAllDeclaration {
  static constexpr NodeKind kind = NodeKind::ExportAllDeclaration;
  struct Record {
    NodeRun attributes{};
  };

  OptionalNodeId exported{};
  NodeId source;
  ImportOrExportKind export_kind = ImportOrExportKind::Value;
  Unused<3> unused{};
  RecordIndex<Record> record;
};

struct ExportSpecifier {
  static constexpr NodeKind kind = NodeKind::ExportSpecifier;

  NodeId local;
  // A walk that follows both fields can therefore meet one node twice.
  NodeId exported;  // The same node as `local` when there is no `as`.
  bool type_only = false;
  Unused<3> unused{};
};

using TsExportAssignment = OfExpression<NodeKind::TsExportAssignment>;
using TsExternalModuleReference = OfExpression<NodeKind::TsExternalModuleReference>;

struct TsNamespaceExportDeclaration {
  static constexpr NodeKind kind = NodeKind::TsNamespaceExportDeclaration;

  NodeId id;
};

// Covers both `import a = require("b")` and `import a = b.c`, so the kind of `module_reference`
// has to be looked at before it is read.
struct TsImportEqualsDeclaration {
  static constexpr NodeKind kind = NodeKind::TsImportEqualsDeclaration;

  NodeId id;
  NodeId module_reference;
  bool type_only = false;
  Unused<3> unused{};
};

}  // namespace kiv
