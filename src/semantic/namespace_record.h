// What the walk notes about TypeScript's namespaces, enums and modules, for the binder to resolve aliases with.
#pragma once

#include <cstdint>
#include <optional>

#include "semantic/name_table.h"
#include "semantic/reference.h"
#include "semantic/symbol.h"

namespace kiv::semantic {

enum class NamespaceRecordId : uint32_t {};
enum class TargetCellId : uint32_t {};

enum class Visibility : uint8_t { NamespaceMember = 1 << 0, EnumMember = 1 << 1 };
constexpr bool is_flag_enum(Visibility) { return true; }

// Unlike a Meaning, this counts an import as everything that it might turn out to be.
enum class MemberMeaning : uint8_t { Value = 1 << 0, Type = 1 << 1, Namespace = 1 << 2, Present = 1 << 3 };
constexpr bool is_flag_enum(MemberMeaning) { return true; }

struct NamespaceMember {
  SymbolId symbol{};  // Of the first declaration under the name.
  Flags<Visibility> visibility{};
  Flags<MemberMeaning> exported_meaning{};  // As a namespace member.
  Flags<MemberMeaning> local_meaning{};     // As an enum member.
  bool exported = false;                    // A namespace member that is more than an import.
};

// The symbols that an export specifier publishes: none, a single target, or a cell that leads on to more.
struct TargetList {
  OptionalNodeId type_only_node{};  // The `export type` specifier that the list was reached through.
  OptionalSymbolId found{};
  OptionalSymbolId companion{};  // The exported value that shares the name and scope of `found`, else `found` itself.
  OptionalIndex<TargetCellId> cell{};
};

struct TargetCell {
  SymbolId symbol;
  TargetList rest;
};

enum class ExportAliasState : uint8_t { NotVisited, InProgress, Resolved, NotDefined, Global };

// A name that a specifier publishes. The walk fills the first three fields and the binder the others.
struct PublicExportEntry {
  NodeId specifier;
  ReferenceId reference;
  bool type_only;
  ExportAliasState state = ExportAliasState::NotVisited;
  TargetList targets{};
  OptionalIndex<TargetCellId> merge_cell{};  // The member of the same name, followed by the targets.
};

// One for each symbol that has members.
struct NamespaceRecord {
  NameTable<NamespaceMember> members;
  NameTable<PublicExportEntry*> public_exports;
};

enum class NamespaceKind : uint8_t { Namespace, AmbientNamespace, ModuleFile, Enum };

struct NamespaceEntry {
  NamespaceRecordId record;
  NamespaceKind kind;
};

// A run of `namespace_entries`. The body of `namespace A.B.C` has three, innermost first.
struct NamespaceRange {
  uint32_t first = 0;
  uint32_t count = 0;
};

// A scope in which the members of some namespaces are visible without qualification.
struct NamespaceScope {
  ScopeId scope;
  NamespaceRange entries;
};

// A namespace, ambient module or `declare global` whose body is being walked.
struct NamespaceContext {
  NodeId body;
  OptionalIndex<NamespaceRecordId> record{};  // An ambient module has none.
  NamespaceRange entries{};
  bool global = false;
  bool implicit_exports = false;
  OptionalScopeId body_scope{};

  bool collects_exports() const { return record && !global; }
};

struct DefaultExport {
  SymbolId symbol;
  HashedName local_name{};
  bool from_function = false;
};

// A TypeScript module is itself a namespace.
struct ModuleContext {
  SymbolId module_symbol;
  NamespaceRecordId module_record;
  bool implicit_exports;
  std::optional<DefaultExport> default_export{};
};

// An export specifier without a source module.
struct PendingExport {
  NodeId node;
  NamespaceRecordId record;
  HashedName name;
  PublicExportEntry* entry;  // Of the first specifier that published the name.

  bool duplicate() const { return entry->specifier != node; }
};

// `import X = A.B.C`, with the reference to `A`.
struct ImportEqualsAlias {
  SymbolId symbol;
  ReferenceId reference;
  NodeId node;
};

}  // namespace kiv::semantic
