// Resolves import aliases in the order of their dependencies, on an explicit stack.
#include <array>
#include <optional>

#include "semantic/binder/alias_resolver.h"
#include "semantic/tree_queries.h"

namespace kiv::semantic {
namespace {

using enum ResolutionCode;

// What each alias's first name is bound to in the alias's own scope, where the search for it begins. A chain asks for
// that at least twice for each alias, in an order that jumps across the scope's table, which may not fit the cache. So
// it is looked up once for every alias, in one pass that starts to load each slot a few aliases ahead.
ArenaVec<OptionalSymbolId> look_up_first_names(const SymbolTable& table) {
  constexpr uint32_t lead = 8;
  const ArenaVec<ImportEqualsAlias>& aliases = table.import_equals_aliases;
  const auto reference = [&](uint32_t alias) -> const Reference& { return table.references[aliases[alias].reference]; };
  std::array<HashedName, lead> names;
  ArenaVec<OptionalSymbolId> bindings(table.arena);
  bindings.reserve(aliases.size());
  for (uint32_t alias = 0; alias < aliases.size() + lead; ++alias) {
    // `names` is a ring: a name is looked up before the next one takes its place.
    if (alias >= lead) {
      const uint32_t earlier = alias - lead;
      bindings.push(lookup_binding_in_scope(table, reference(earlier).scope, names[earlier % lead]));
    }
    if (alias < aliases.size()) {
      names[alias % lead] = table.ast.text(reference(alias).name);
      prefetch_binding_in_scope(table, reference(alias).scope, names[alias % lead]);
    }
  }
  return bindings;
}

// The resolution of one alias's qualified name. After a Pending answer it goes on from the name where it stopped.
class EntityName {
 public:
  EntityName(const SymbolTable& table, const ImportEqualsAlias& alias, OptionalSymbolId first_binding)
      : first_(&table.references[alias.reference]), first_binding_(first_binding) {
    const NodeId name = table.ast.get<TsImportEqualsDeclaration>(alias.node).module_reference;
    collect_qualified_name_parts(table.ast, name, rest_);
  }

  AliasResolution resolve_entity_name(const AliasResolver& resolver) {
    if (!so_far_) {
      const AliasResolution first = resolve_first_name(resolver);
      if (first.code == Pending) return first;
      so_far_ = first.code == Plain ? unresolved : first;
    }
    for (; so_far_->resolved() && !rest_.empty(); rest_.pop_back()) {
      const MemberRole role = rest_.size() > 1 ? MemberRole::Qualifier : MemberRole::Last;
      const AliasResolution member =
          resolve_namespace_member(resolver, *so_far_, resolver.table.ast.name(rest_.back()), role);
      if (member.code == Pending) return member;
      so_far_ = member;
    }
    return *so_far_;
  }

 private:
  AliasResolution resolve_first_name(const AliasResolver& resolver) const {
    const HashedName name = resolver.table.ast.text(first_->name);
    AliasResolution result = resolve_name_from_scope(resolver, first_->scope, name, first_binding_);
    if (!rest_.empty()) return follow_alias_chain(resolver, result);
    if (result.resolved() && result.primary && lookup_scoped_name_fact(resolver.table, *result.primary, name)) {
      result.targets = single_target(resolver.table, *std::exchange(result.primary, {}), name);
    }
    return result;
  }

  const Reference* first_;
  OptionalSymbolId first_binding_;
  std::vector<NodeId> rest_;  // The next name is at the back.
  std::optional<AliasResolution> so_far_;
};

// An alias that waits on the one after it.
struct WaitingAlias {
  AliasRecord* record;
  EntityName name;
  bool met_alias_in_progress = false;
};

// Resolves the aliases that others wait on, on an explicit stack.
class AliasOrder {
 public:
  explicit AliasOrder(AliasResolver& resolver)
      : resolver_(resolver), first_bindings_(look_up_first_names(resolver.table)), stack_(resolver.table.allocator) {
    // A chain can hold every alias. Room that is never touched costs nothing, while growing copies the stack: in a
    // chain of 160,000 aliases that was nearly a fifth of the call's cache misses.
    stack_.reserve(resolver.table.import_equals_aliases.size());
  }

  AliasResolution resolve_item(const ImportEqualsAlias& alias) {
    for (EntityName name = entity_name(alias);;) {
      const AliasResolution direct = name.resolve_entity_name(resolver_);
      if (direct.code != Pending) return direct;
      resolve_alias_record(*direct.primary);
    }
  }

 private:
  EntityName entity_name(const ImportEqualsAlias& alias) const {
    const auto item = static_cast<uint32_t>(&alias - resolver_.table.import_equals_aliases.begin());
    return {resolver_.table, alias, first_bindings_[item]};
  }

  void begin(SymbolId symbol) {
    AliasRecord& record = resolver_.records[resolver_.record_index[symbol]];
    record.state = AliasState::InProgress;
    stack_.push_back({&record, entity_name(*record.alias)});
  }

  // Fills the record of an alias that a lookup is pending on, and before it those that it depends on.
  void resolve_alias_record(SymbolId awaited) {
    for (begin(awaited); !stack_.empty();) {
      WaitingAlias& waiting = stack_.back();
      const uint64_t reads_before = resolver_.reads_in_progress;
      const AliasResolution direct = waiting.name.resolve_entity_name(resolver_);
      const AliasResolution chained = follow_alias_chain(resolver_, direct);
      waiting.met_alias_in_progress |= resolver_.reads_in_progress != reads_before;
      if (chained.code == Pending) {
        begin(*chained.primary);
      } else {
        *waiting.record = {waiting.record->alias, AliasState::Done, direct, chained, !waiting.met_alias_in_progress};
        stack_.pop_back();
      }
    }
  }

  AliasResolver& resolver_;
  ArenaVec<OptionalSymbolId> first_bindings_;  // By the alias's place in the table.
  std::vector<WaitingAlias, ArenaAllocator<WaitingAlias>> stack_;
};

}  // namespace

AliasResolver build_alias_resolver(const SymbolTable& table, const ScopeTree& scopes,
                                   const ScopeNamespaceIndex& index) {
  AliasResolver resolver{table, scopes, index};
  if (table.import_equals_aliases.empty()) return resolver;
  const uint32_t count = table.import_equals_aliases.size();
  resolver.records.reserve(count);
  resolver.record_index.append(table.symbols.size(), no_alias_record);
  for (const ImportEqualsAlias& alias : table.import_equals_aliases) {
    uint32_t& index = resolver.record_index[alias.symbol];
    if (index != no_alias_record) continue;
    index = resolver.records.size();
    resolver.records.push({&alias});
  }
  resolver.member_facts = collect_member_facts(table, scopes, index);
  AliasOrder order(resolver);
  resolver.items.reserve(count);
  for (const ImportEqualsAlias& alias : table.import_equals_aliases) {
    // In a long chain most aliases have been resolved on the way to the first, and looking them up again would cost
    // a third of the time.
    const AliasRecord& record = resolver.records[resolver.record_index[alias.symbol]];
    const bool known = record.alias == &alias && record.state == AliasState::Done && record.direct_is_final;
    resolver.items.push(known ? record.direct : order.resolve_item(alias));
  }
  return resolver;
}

}  // namespace kiv::semantic
