/*
 * Works out what export specifiers and import aliases lead to, then compares the results with the
 * declarations that hold the same names. Specifiers are settled first, since the alias resolver
 * reads their states and targets from the table. One AliasMeanings, built over that resolver,
 * serves both searches, which ask whether two symbols occupy the same name space. The searches
 * only collect problems and leave the reporting to the caller.
 */
#include "semantic/binder/alias_problems.h"

#include <optional>

#include "semantic/binder/alias_meanings.h"
#include "semantic/binder/export_dependencies.h"

namespace kiv::semantic {
namespace {

// The name spaces that a meaning occupies. A known member of a function or a class is a value.
Meanings occupied(Meanings meanings) {
  if (meanings.has(Meaning::KnownMember)) meanings |= Meaning::Value;
  return meanings & (Meaning::Value | Meaning::Type | Meaning::Namespace);
}

// The member that is exported under the specifier's name already, unless the two mean different things.
OptionalSymbolId find_conflicting_member(const SymbolTable& table, const AliasMeanings& meanings,
                                         const PendingExport& pending) {
  const OptionalSymbolId member = lookup_entity_name(table, pending.record, pending.name);
  // An imported member conflicts whatever it means, so its meanings are not compared.
  if (!member || table.symbols[*member].flags.has(any::imported)) return member;
  // A specifier that publishes only an interface does not clash with an exported const of that
  // name: one side holds Type, the other Value.
  const Meanings published = occupied(meanings.resolution_meaning({.targets = pending.entry->targets}));
  return published.has(occupied(meanings.resolve_symbol_meaning(*member))) ? member : OptionalSymbolId{};
}

std::optional<ExportProblem> find_export_problem(const SymbolTable& table, const AliasMeanings& meanings,
                                                 const PendingExport& pending) {
  const PublicExportEntry& entry = *pending.entry;
  // A repeated name is reported as such before its state or targets are looked at. The specifier
  // in the entry is the one that has the name already.
  if (pending.duplicate()) return ExportProblem{Rule::RedeclaredExports, pending.node, entry.specifier};
  if (entry.state == ExportAliasState::Global) return ExportProblem{Rule::NonLocalExports, pending.node};
  if (entry.state == ExportAliasState::NotDefined) {
    // A type may be declared in another file.
    if (entry.type_only) return std::nullopt;
    return ExportProblem{Rule::UndefinedExports, pending.node};
  }
  const OptionalSymbolId member = find_conflicting_member(table, meanings, pending);
  if (!member) return std::nullopt;
  return ExportProblem{Rule::ConflictingExports, pending.node, declaration_node_of_symbol(table, *member)};
}

// A declaration of the alias's name in the same place, local or exported, with one of the wanted meanings.
OptionalDeclarationId find_redeclaration(const AliasResolver& resolver, const ImportEqualsAlias& alias,
                                         Meanings wanted) {
  const SymbolTable& table = resolver.table;
  // The alias's own symbol comes first, since other declarations can share it. Only if it has no
  // match is the namespace around the alias searched for an exported member of that name.
  if (const OptionalDeclarationId own = find_declaration_with_meaning(table, alias.symbol, wanted)) return own;
  const ScopeId scope = table.references[alias.reference].scope;
  const std::span<const NamespaceEntry> entries = resolver.namespaces[scope].entries;
  if (entries.empty()) return {};
  const NamespaceMember* const member =
      find_visible_member(table, entries.front(), table.ast.text(table.symbols[alias.symbol].name));
  if (member == nullptr) return {};
  // The scope is passed because the member may also be declared in another block of a merged
  // namespace.
  return find_declaration_with_meaning(table, member->symbol, wanted, scope);
}

std::vector<DeclarationProblem> find_declaration_problems(const AliasResolver& resolver,
                                                          const AliasMeanings& meanings) {
  std::vector<DeclarationProblem> problems;
  for (uint32_t index = 0; index < resolver.items.size(); ++index) {
    const ImportEqualsAlias& alias = resolver.table.import_equals_aliases[index];
    const AliasResolution& item = resolver.items[index];
    if (!item.resolved()) continue;
    if (item.type_only_node) problems.push_back({Rule::TypeOnlyImportAlias, alias.node, *item.type_only_node});
    // An alias that leads only to a type gets along with a value of its name, so the search is
    // limited to the meanings it occupies. One alias can add two problems, the type-only one
    // first.
    if (const auto id = find_redeclaration(resolver, alias, occupied(meanings.resolution_meaning(item)))) {
      const Declaration& other = resolver.table.declarations[*id];
      problems.push_back({Rule::AliasRedeclarations, alias.node, other.node, other.flags});
    }
  }
  return problems;
}

}  // namespace

AliasProblems resolve_export_aliases(SymbolTable& table, const ScopeTree& scopes) {
  if (table.pending_exports.empty() && table.import_equals_aliases.empty()) return {};
  // The resolver keeps references to the table, the scopes and this index, so the index must live
  // as long as the resolver is used.
  const ScopeNamespaceIndex index = build_scope_namespace_index(table, scopes);
  resolve_alias_dependencies(table, scopes, index);
  const AliasResolver resolver = build_alias_resolver(table, scopes, index);
  const AliasMeanings meanings(resolver);

  AliasProblems problems{.exports = {}, .declarations = find_declaration_problems(resolver, meanings)};
  for (const PendingExport& pending : table.pending_exports) {
    if (const auto problem = find_export_problem(table, meanings, pending)) problems.exports.push_back(*problem);
  }
  return problems;
}

}  // namespace kiv::semantic
