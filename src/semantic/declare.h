// The operations that put declarations into the symbol table. None of them reports anything: a declaration that
// conflicts with its symbol is recorded all the same, and only its flags are not merged.
#pragma once

#include "semantic/symbol_table.h"

namespace kiv::semantic {

// Where a declaration goes, and so which earlier ones it meets.
enum class CandidateGroup : uint8_t {
  Local,          // Into the table of its scope.
  DefaultExport,  // Into the one default symbol of a TypeScript module.
  TypeParameter,  // Into its scope, and shared with the other declarations of its class or interface.
  Member,         // Into the record of a namespace or a TypeScript module, and not into its scope.
};

struct CandidateSelection {
  CandidateGroup group = CandidateGroup::Local;
  OptionalSymbolId bound{};         // What the target scope binds to the name, unless that is self-bound.
  OptionalSymbolId group_symbol{};  // What the name means to the group. For a local: an exported namesake in its scope.
  OptionalIndex<NamespaceRecordId> record{};
};

struct MergePlacement {
  // The scope of a member that is declared like a local, by a statement of the namespace's body.
  OptionalScopeId scope_override{};
  // A scope that gets the name too, unless it has it already.
  OptionalScopeId insert_scope{};
};

// A request to declare the name that an identifier spells.
inline DeclarationRequest request_for_name(const Ast& ast, NodeId identifier, ScopeId scope, SymbolFlags flags,
                                           SymbolFlags excludes = {}) {
  const StringRef name = ast.get_like<IdentifierName>(identifier).name;
  return {scope, flags, excludes, name, ast.text(name), identifier};
}

CandidateSelection select_conflict_candidates(const SymbolTable& table, const DeclarationRequest& request);
// Declares as selected, whether or not the conflicts were tested in between.
DeclarationId declare_with_export_kind(SymbolTable& table, const CandidateSelection& selection,
                                       const DeclarationRequest& request);

DeclarationId declare_merged(SymbolTable& table, NamespaceRecordId record, MergePlacement placement,
                             DeclarationRequest request, OptionalSymbolId existing);

// Only a named default export, such as `export default function f() {}`, also binds its name in the module.
enum class DefaultExportName : bool { Anonymous, Named };
DeclarationId declare_default_export(SymbolTable& table, const DeclarationRequest& request, DefaultExportName name);

// Adds a declaration to `existing` or to a new symbol, which is entered in no table of names.
DeclarationId append_declaration(SymbolTable& table, const DeclarationRequest& request, OptionalSymbolId existing);
// The same, and the node's entry names the symbol.
DeclarationId declare_unlisted(SymbolTable& table, const DeclarationRequest& request, OptionalSymbolId existing = {});

}  // namespace kiv::semantic
