/*
 * Records how declarations merge into symbols and answers questions about the result. A symbol
 * with one declaration is summarized on demand; from the second on, `link_declaration` keeps
 * running summaries, one for the symbol and one for each scope that declares it. Queries about
 * meanings go through `summarize_declarations`, which hides that difference. Namespace records are
 * created on first request, while the other lookups change nothing and return an empty result or
 * null when they find nothing.
 */
#include "semantic/symbol_table.h"

namespace kiv::semantic {

SymbolTable::SymbolTable(Arena& arena, const Ast& ast) : arena(arena), ast(ast) {
  // Generous, since room that is never touched costs nothing, while growing leaves the old block behind.
  const uint32_t node_count = ast.nodes.size();
  // Every node gets an empty entry up front, so entries can be indexed by node id at once; the
  // vectors below only reserve room.
  node_entries.append(node_count, {});
  symbols.reserve(node_count / 6 + 4);
  declarations.reserve(node_count / 6 + 4);
  references.reserve(node_count / 2 + 4);
}

// Declarations must be added in order: `first_node` and the slots of `first_with_meaning` keep the
// first that fits and are not overwritten.
void DeclarationSummary::add(DeclarationId id, const Declaration& declaration) {
  const SymbolFlags added = declaration.flags;
  if (!first_node) first_node = declaration.node;
  flags |= added;
  (added.has(SymbolFlag::Exported) ? exported_conflict_meaning : local_conflict_meaning) |= conflict_meaning(added);
  has_concrete_class |= added.has(SymbolFlag::Class) && !added.has(SymbolFlag::Ambient);
  // What an import means is not known from its flags, so it fills no slot below.
  if (added.has(any::imported)) return;
  for (size_t i = 0; i < meanings.size(); ++i) {
    if (!first_with_meaning[i] && meaning_from_flags(added).has(meanings[i])) first_with_meaning[i] = id;
  }
}

OptionalSymbolId default_export_symbol(const SymbolTable& table) {
  if (!table.module_context || !table.module_context->default_export) return {};
  return table.module_context->default_export->symbol;
}

OptionalSymbolId class_symbol(const SymbolTable& table, const Class& definition) {
  if (definition.id) return table.node_entries[*definition.id].symbol();
  // A class declaration may lack a name only in `export default class {}`, so its symbol is the
  // default export's.
  return definition.is_expression ? OptionalSymbolId{} : default_export_symbol(table);
}

// For the second and later declarations of a symbol, once each. After declarations 4, 7 and 9,
// `ids` holds 7 and 9, while the summary covers all three.
void link_declaration(SymbolTable& table, DeclarationId id) {
  const SymbolId symbol = table.declarations[id].symbol;
  const auto [entry, is_second] = table.more_declarations.try_emplace(symbol, table.arena);
  MoreDeclarations& more = entry->second;
  const auto summarize = [&](DeclarationId added) {
    const Declaration& declaration = table.declarations[added];
    more.summary.add(added, declaration);
    table.scope_summaries[{symbol, declaration.scope}].add(added, declaration);
  };
  // The first declaration was not summarized when it stood alone, and must go in before `id` to
  // stay first.
  if (is_second) summarize(table.symbols[symbol].first_declaration);
  summarize(id);
  more.ids.push(id);
}

DeclarationSummary summarize_declarations(const SymbolTable& table, SymbolId symbol, OptionalScopeId scope) {
  if (const MoreDeclarations* const more = find_value(table.more_declarations, symbol)) {
    if (!scope) return more->summary;
    const DeclarationSummary* const in_scope = find_value(table.scope_summaries, {symbol, *scope});
    return in_scope != nullptr ? *in_scope : DeclarationSummary{};
  }
  DeclarationSummary summary;
  const DeclarationId only = table.symbols[symbol].first_declaration;
  if (!scope || scope == table.declarations[only].scope) summary.add(only, table.declarations[only]);
  return summary;
}

bool symbol_declared_in_scope(const SymbolTable& table, SymbolId symbol, ScopeId scope) {
  // A symbol with a single declaration has no scope summaries, so the first declaration is
  // compared separately.
  return first_declaration(table, symbol).scope == scope || table.scope_summaries.contains({symbol, scope});
}

OptionalDeclarationId find_declaration_with_meaning(const SymbolTable& table, SymbolId symbol, Meanings wanted,
                                                    OptionalScopeId scope) {
  const DeclarationSummary summary = summarize_declarations(table, symbol, scope);
  OptionalDeclarationId first;
  for (size_t i = 0; i < summary.meanings.size(); ++i) {
    const OptionalDeclarationId candidate = summary.first_with_meaning[i];
    // Slots follow the order of `meanings`, not of declaration, so the lowest id is sought. With
    // an interface at 3 and a function at 5, asking for types and values gives 3.
    if (candidate && wanted.has(summary.meanings[i]) && (!first || *candidate < *first)) first = candidate;
  }
  return first;
}

// For a symbol that includes an import, only the meanings of declarations merged with it count; an
// import alone yields none.
Meanings meaning_from_flags(const SymbolTable& table, SymbolId symbol) {
  const SymbolFlags flags = table.symbols[symbol].flags;
  if (!flags.has(any::imported)) return meaning_from_flags(flags);
  const DeclarationSummary summary = summarize_declarations(table, symbol);
  Meanings meanings;
  for (size_t i = 0; i < summary.meanings.size(); ++i) {
    if (summary.first_with_meaning[i]) meanings |= summary.meanings[i];
  }
  return meanings;
}

NamespaceRecordId namespace_record(SymbolTable& table, SymbolId symbol) {
  // The next id is only a proposal: if the symbol already has a record, it is dropped and nothing
  // is pushed, which keeps ids and records in step.
  const auto [entry, is_new] = table.namespace_record_ids.try_emplace(symbol, table.namespace_records.next_id());
  if (is_new) table.namespace_records.push({});
  return entry->second;
}

OptionalSymbolId lookup_entity_name(const SymbolTable& table, NamespaceRecordId record, const HashedName& name) {
  const NamespaceMember* const member = table.namespace_records[record].members.find(name);
  return member != nullptr ? member->symbol : OptionalSymbolId{};
}

PublicExportEntry* find_public_export(const SymbolTable& table, NamespaceRecordId record, const HashedName& name) {
  PublicExportEntry* const* const entry = table.namespace_records[record].public_exports.find(name);
  return entry != nullptr ? *entry : nullptr;
}

OptionalSymbolId lookup_scoped_name_fact(const SymbolTable& table, SymbolId symbol, const HashedName& name) {
  const ScopeId scope = first_declaration(table, symbol).scope;
  const ScopedNameFact* const fact = find_value(table.scoped_name_facts, {scope, name});
  // The fact is keyed by scope and name, not by symbol, so it counts only if that name is still
  // bound to `symbol` there.
  if (fact == nullptr || !fact->has_value || lookup_binding_in_scope(table, scope, name) != symbol) return {};
  return fact->symbol;
}

TargetList single_target(const SymbolTable& table, SymbolId symbol, const HashedName& name) {
  return {.found = symbol, .companion = lookup_scoped_name_fact(table, symbol, name).value_or(symbol)};
}

}  // namespace kiv::semantic
