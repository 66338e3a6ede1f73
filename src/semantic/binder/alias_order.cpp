// Resolves import aliases in the order of their dependencies, on an explicit stack.
#include <optional>

#include "semantic/binder/alias_resolver.h"
#include "semantic/tree_queries.h"

namespace kiv::semantic {
namespace {

using enum ResolutionCode;

// The resolution of one alias's qualified name. After a Pending answer it goes on from the name where it stopped.
class EntityName {
 public:
  EntityName(const SymbolTable& table, const ImportEqualsAlias& alias) : first_(&table.references[alias.reference]) {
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
      const AliasResolution member = resolve_namespace_member(resolver, *so_far_, resolver.table.ast.name(rest_.back()),
                                                              /*follow=*/rest_.size() > 1);
      if (member.code == Pending) return member;
      so_far_ = member;
    }
    return *so_far_;
  }

 private:
  AliasResolution resolve_first_name(const AliasResolver& resolver) const {
    const HashedName name = resolver.table.ast.text(first_->name);
    AliasResolution result = resolve_name_from_scope(resolver, first_->scope, name);
    if (!rest_.empty()) return follow_alias_chain(resolver, result);
    if (result.resolved() && result.primary && lookup_scoped_name_fact(resolver.table, *result.primary, name)) {
      result.targets = single_target(resolver.table, *std::exchange(result.primary, {}), name);
    }
    return result;
  }

  const Reference* first_;
  std::vector<NodeId> rest_;  // The next name is at the back.
  std::optional<AliasResolution> so_far_;
};

// An alias that waits on the one after it.
struct WaitingAlias {
  AliasRecord* record;
  EntityName name;
  bool met_alias_in_progress = false;
};
using AliasStack = std::vector<WaitingAlias, ArenaAllocator<WaitingAlias>>;

// Fills the record of an alias that a lookup is pending on, and before it those that it depends on.
void resolve_alias_record(AliasResolver& resolver, AliasStack& stack, SymbolId awaited) {
  const auto begin = [&](SymbolId symbol) {
    AliasRecord& record = resolver.records[resolver.alias_index.at(symbol)];
    record.state = AliasState::InProgress;
    stack.push_back({&record, EntityName(resolver.table, *record.alias)});
  };
  for (begin(awaited); !stack.empty();) {
    WaitingAlias& waiting = stack.back();
    const uint64_t reads_before = resolver.reads_in_progress;
    const AliasResolution direct = waiting.name.resolve_entity_name(resolver);
    const AliasResolution chained = follow_alias_chain(resolver, direct);
    waiting.met_alias_in_progress |= resolver.reads_in_progress != reads_before;
    if (chained.code == Pending) {
      begin(*chained.primary);
    } else {
      *waiting.record = {waiting.record->alias, AliasState::Done, direct, chained, !waiting.met_alias_in_progress};
      stack.pop_back();
    }
  }
}

AliasResolution resolve_item(AliasResolver& resolver, AliasStack& stack, const ImportEqualsAlias& alias) {
  for (EntityName name(resolver.table, alias);;) {
    const AliasResolution direct = name.resolve_entity_name(resolver);
    if (direct.code != Pending) return direct;
    resolve_alias_record(resolver, stack, *direct.primary);
  }
}

}  // namespace

AliasResolver build_alias_resolver(const SymbolTable& table, const ScopeTree& scopes,
                                   const ScopeNamespaceIndex& index) {
  AliasResolver resolver{table, scopes, index};
  if (table.import_equals_aliases.empty()) return resolver;
  const uint32_t count = table.import_equals_aliases.size();
  resolver.alias_index.reserve(count);
  resolver.records.reserve(count);
  for (const ImportEqualsAlias& alias : table.import_equals_aliases) {
    const auto next_index = static_cast<uint32_t>(resolver.records.size());
    if (resolver.alias_index.try_emplace(alias.symbol, next_index).second) resolver.records.push({&alias});
  }
  resolver.member_facts = collect_member_facts(table, scopes, index);
  AliasStack stack{table.allocator};
  // A chain can hold every alias. Room that is never touched costs nothing, while growing copies the stack: in a
  // chain of 160,000 aliases that was nearly a fifth of the call's cache misses.
  stack.reserve(count);
  resolver.items.reserve(count);
  for (const ImportEqualsAlias& alias : table.import_equals_aliases) {
    // In a long chain most aliases have been resolved on the way to the first, and looking them up again would cost
    // a third of the time.
    const AliasRecord& record = resolver.records[resolver.alias_index.at(alias.symbol)];
    const bool known = record.alias == &alias && record.state == AliasState::Done && record.direct_is_final;
    resolver.items.push(known ? record.direct : resolve_item(resolver, stack, alias));
  }
  return resolver;
}

}  // namespace kiv::semantic
