// Everything that the walk records and the binder reads, with the queries on it. No query takes longer for a symbol
// that has many declarations.
#pragma once

#include <array>
#include <optional>
#include <tuple>
#include <utility>

#include "ast/ast.h"
#include "memory/hash_table.h"
#include "semantic/hoisted_names.h"
#include "semantic/namespace_record.h"
#include "semantic/reference.h"
#include "semantic/scope.h"
#include "semantic/symbol.h"
#include "semantic/symbol_unions.h"

namespace kiv::semantic {

// The symbol that a node declares, or the scope that it opens. Neither table can outgrow the bits left by the tag.
class NodeSemanticEntry {
 public:
  NodeSemanticEntry() = default;
  NodeSemanticEntry(SymbolId symbol) : bits_(index_of(symbol) << tag_width | declares_symbol) {}
  NodeSemanticEntry(ScopeId scope) : bits_(index_of(scope) << tag_width | opens_scope) {}

  OptionalSymbolId symbol() const { return id_if<SymbolId>(declares_symbol); }
  OptionalScopeId scope() const { return id_if<ScopeId>(opens_scope); }

 private:
  static constexpr uint32_t tag_width = 2;
  static constexpr uint32_t declares_symbol = 1;
  static constexpr uint32_t opens_scope = 3;

  template <TypedIndex Id>
  OptionalIndex<Id> id_if(uint32_t tag) const {
    return bits_ % (1 << tag_width) == tag ? Id{bits_ >> tag_width} : OptionalIndex<Id>{};
  }

  uint32_t bits_ = 0;
};

// What some declarations of one symbol add up to.
struct DeclarationSummary {
  static constexpr std::array meanings{Meaning::Value, Meaning::Type, Meaning::Namespace};

  void add(DeclarationId id, const Declaration& declaration);

  OptionalNodeId first_node;  // Absent when there are no such declarations.
  SymbolFlags flags;
  Meanings exported_conflict_meaning;
  Meanings local_conflict_meaning;
  bool has_concrete_class = false;
  // For each of `meanings`, the first declaration that has it and is no import.
  std::array<OptionalDeclarationId, meanings.size()> first_with_meaning;
};

struct MoreDeclarations {
  explicit MoreDeclarations(Arena& arena) : ids(arena) {}

  ArenaVec<DeclarationId> ids;  // All but the first, in order.
  DeclarationSummary summary;   // The first included.
};

// About the declarations of a name in one scope that went into a namespace record and not into the scope's table.
struct ScopedNameFact {
  SymbolId symbol;  // Of the last declaration, except that a function doesn't displace anything else.
  bool is_function;
  bool has_value = false;
  OptionalNodeId default_node{};  // The first default export of this name.
  SymbolFlags default_flags{};
};

// `f.x = ...` in TypeScript, with the scopes in which `f` is looked for.
struct MemberAssignment {
  NodeId target;
  OptionalScopeId container;
  OptionalScopeId block;
};

// A sloppy-mode function declaration in a block, which may also be a `var` of the enclosing function.
struct AnnexBCandidate {
  ScopeId scope;
  NodeId name;
};

struct JsxElementEntry {
  ScopeId scope;
  NodeId node;
  bool is_fragment;
};

struct SymbolTable {
  SymbolTable(Arena& arena, const Ast& ast);

  Arena& arena;
  const Ast& ast;
  ArenaAllocator<char> allocator{arena};

  IndexVec<NodeId, NodeSemanticEntry> node_entries{arena};
  IndexVec<SymbolId, Symbol> symbols{arena};
  IndexVec<DeclarationId, Declaration> declarations{arena};
  IndexVec<ReferenceId, Reference> references{arena};
  // These two have entries only for symbols with several declarations.
  ArenaMap<SymbolId, MoreDeclarations> more_declarations{allocator};
  ArenaMap<std::pair<SymbolId, ScopeId>, DeclarationSummary> scope_summaries{allocator};
  SymbolUnions symbol_unions{allocator};

  // Ends at the last scope that binds a name.
  IndexVec<ScopeId, NameTable<SymbolId>> scope_names{arena};
  HoistedNames scope_hoisted_names{arena};
  // Self-bound symbols, by their scope and the start and end of their name.
  ArenaMap<std::tuple<ScopeId, uint32_t, uint32_t>, SymbolId> scoped_name_index{allocator};
  ScopedNameMap<ScopedNameFact> scoped_name_facts{allocator};

  // All declarations of a class or an interface share its type parameters.
  ArenaMap<ScopeId, SymbolId> type_parameter_owners{allocator};
  ArenaMap<SymbolId, NameTable<SymbolId>> type_parameter_names{allocator};

  IndexVec<NamespaceRecordId, NamespaceRecord> namespace_records{arena};
  ArenaMap<SymbolId, NamespaceRecordId> namespace_record_ids{allocator};
  ArenaVec<NamespaceEntry> namespace_entries{arena};
  ArenaVec<NamespaceScope> namespace_scopes{arena};
  ArenaVec<NamespaceContext> namespace_contexts{arena};
  std::optional<ModuleContext> module_context;
  OptionalSymbolId global_symbol;  // Stands for all `declare global` blocks.

  ArenaVec<PendingExport> pending_exports{arena};
  IndexVec<TargetCellId, TargetCell> target_cells{arena};
  ArenaVec<ImportEqualsAlias> import_equals_aliases{arena};
  ArenaVec<MemberAssignment> member_assignments{arena};
  ArenaVec<AnnexBCandidate> annex_b_candidates{arena};
  ArenaVec<JsxElementEntry> jsx_elements{arena};
};

// The value under a key of a hash map, or null.
template <typename Map>
const typename Map::mapped_type* find_value(const Map& map, const typename Map::key_type& key) {
  if (map.empty()) return nullptr;
  const auto entry = map.find(key);
  return entry == map.end() ? nullptr : &entry->second;
}

inline OptionalSymbolId lookup_binding_in_scope(const SymbolTable& table, ScopeId scope, const HashedName& name) {
  if (index_of(scope) >= table.scope_names.size()) return {};
  const SymbolId* const symbol = table.scope_names[scope].find(name);
  return symbol != nullptr ? *symbol : OptionalSymbolId{};
}

inline void prefetch_binding_in_scope(const SymbolTable& table, ScopeId scope, const HashedName& name) {
  if (index_of(scope) < table.scope_names.size()) table.scope_names[scope].prefetch(name);
}

// Makes `scope_names` hold at least `count` tables.
inline void reserve_scope_tables(SymbolTable& table, uint32_t count) {
  while (table.scope_names.size() < count) table.scope_names.push({});
}

// Replaces an earlier binding of the name.
inline void bind_name(SymbolTable& table, ScopeId scope, const HashedName& name, SymbolId symbol) {
  reserve_scope_tables(table, index_of(scope) + 1);
  table.scope_names[scope].assign(table.arena, name, symbol);
}

inline bool is_self_bound(const SymbolTable& table, OptionalSymbolId symbol) {
  return symbol && table.symbols[*symbol].flags.has(any::self_bound);
}

inline const Declaration& first_declaration(const SymbolTable& table, SymbolId symbol) {
  return table.declarations[table.symbols[symbol].first_declaration];
}

inline NodeId declaration_node_of_symbol(const SymbolTable& table, SymbolId symbol) {
  return first_declaration(table, symbol).node;
}

// The symbol of the module's default export, in a TypeScript module that has declared one.
OptionalSymbolId default_export_symbol(const SymbolTable& table);
// The symbol of a class. Without a name, only a default export has one.
OptionalSymbolId class_symbol(const SymbolTable& table, const Class& definition);

// Adds a declaration other than the first to its symbol's list and summaries.
void link_declaration(SymbolTable& table, DeclarationId id);
// Of all declarations of the symbol, or of those in one scope.
DeclarationSummary summarize_declarations(const SymbolTable& table, SymbolId symbol, OptionalScopeId scope = {});
bool symbol_declared_in_scope(const SymbolTable& table, SymbolId symbol, ScopeId scope);
// The first declaration, in the scope if one is given, that has any of the meanings and is no import.
OptionalDeclarationId find_declaration_with_meaning(const SymbolTable& table, SymbolId symbol, Meanings wanted,
                                                    OptionalScopeId scope = {});
// What the symbol means by its own declarations. An import means nothing until it is resolved.
Meanings meaning_from_flags(const SymbolTable& table, SymbolId symbol);

// The symbol's record, which is created on first use.
NamespaceRecordId namespace_record(SymbolTable& table, SymbolId symbol);
OptionalSymbolId lookup_entity_name(const SymbolTable& table, NamespaceRecordId record, const HashedName& name);
PublicExportEntry* find_public_export(const SymbolTable& table, NamespaceRecordId record, const HashedName& name);
// For a symbol that its scope binds to `name`: the exported value of the same name in the same scope.
OptionalSymbolId lookup_scoped_name_fact(const SymbolTable& table, SymbolId symbol, const HashedName& name);
// The symbol that was found under `name`, with that value as its companion.
TargetList single_target(const SymbolTable& table, SymbolId symbol, const HashedName& name);

}  // namespace kiv::semantic
