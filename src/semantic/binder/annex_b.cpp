/*
 * Decides which functions declared in blocks also get a var in their var scope, and adds those
 * declarations to the table. A walk over the scope tree counts the blocking names that are open at
 * the moment and compares that with the candidate's plain namesakes. The analysis is finished
 * before the table changes. Hoisting then appends declarations and joins the symbols of var and
 * function, and a final merge moves the new declarations to their places and rebuilds the links
 * that hold ids.
 */
#include "semantic/binder/annex_b.h"

#include <vector>

#include "semantic/declare.h"
#include "semantic/tree_queries.h"

namespace kiv::semantic {
namespace {

// Whether a `var` of the same name may not be hoisted past the declaration.
bool is_lexical_blocker(const Ast& ast, const Declaration& declaration, const Scope& scope) {
  // A plain catch (e) lets a var e pass, while catch ({ e }) does not.
  if (declaration.flags.has(SymbolFlag::CatchParameter)) return has_catch_pattern(ast, scope.node);
  // A function directly in a var scope behaves like a var there, so it blocks only when it is
  // declared in a block.
  return declaration.flags.has(excludes::legacy_var | SymbolFlag::Parameter) ||
         (declaration.flags.has(SymbolFlag::Function) && !is_var_scope(scope.kind));
}

// Depth first and without a stack.
template <typename Enter, typename Leave>
void walk_scope_tree(Arena& arena, const ScopeTree& scopes, Enter enter, Leave leave) {
  struct Links {
    OptionalScopeId first_child;
    OptionalScopeId next_sibling;
  };
  IndexVec<ScopeId, Links> links(arena);
  links.append(scopes.size(), {});
  // Scopes are put in front of their parent's list from the last id to the first, so children come
  // out in ascending order: 2 is linked before 1, and the list reads 1, 2. The root has no parent
  // and is left out, but it must exist, or size() - 1 would wrap around.
  for (uint32_t index = scopes.size() - 1; index != 0; --index) {
    const ScopeId child{index};
    links[child].next_sibling = std::exchange(links[*scopes[child].parent].first_child, child);
  }

  enter(root_scope);
  for (OptionalScopeId scope = root_scope; scope;) {
    if (const OptionalScopeId child = links[*scope].first_child) {
      // The child is taken off the list, so first_child marks how far the walk has come when it
      // returns to this scope.
      links[*scope].first_child = links[*child].next_sibling;
      enter(*child);
      scope = child;
    } else {
      leave(*scope);
      scope = scopes[*scope].parent;
    }
  }
}

// Finds the candidates that have no blocker between their scope and its var scope, other than their plain namesakes.
class HoistingAnalysis {
 public:
  HoistingAnalysis(const SymbolTable& table, const ScopeTree& scopes) : table_(table), scopes_(scopes) {
    group_index_.append(scopes.size(), no_group);
  }

  // One answer for each candidate.
  std::vector<bool> run() && {
    // Candidates go first, because their names decide which blockers are kept.
    group_blockers(group_candidates());
    walk_scope_tree(
        table_.arena, scopes_, [this](ScopeId scope) { enter(scope); }, [this](ScopeId scope) { leave(scope); });
    return std::move(hoistable_);
  }

 private:
  // One for each scope that has candidates or blockers: in the arena, since a source can have as many such scopes as
  // blocks.
  struct Group {
    explicit Group(Arena& arena) : candidates(arena), blockers(arena) {}
    ArenaVec<uint32_t> candidates;
    ArenaVec<HashedName> blockers;
  };

  static constexpr uint32_t no_group = UINT32_MAX;

  // The reference holds only until the next call, which may grow the vector of groups.
  Group& group_of(ScopeId scope) {
    uint32_t& index = group_index_[scope];
    if (index == no_group) {
      index = groups_.size();
      groups_.emplace_back(table_.arena);
    }
    return groups_[index];
  }

  const Group* find_group(ScopeId scope) const {
    const uint32_t index = group_index_[scope];
    return index == no_group ? nullptr : &groups_[index];
  }

  static uint32_t count_of(const ScopedNameMap<uint32_t>& counts, const ScopedName& key) {
    const uint32_t* const count = find_value(counts, key);
    return count != nullptr ? *count : 0;
  }

  // Returns their names, which are the only ones that a blocker matters for.
  NameTable<bool> group_candidates() {
    NameTable<bool> names;
    for (uint32_t index = 0; index < table_.annex_b_candidates.size(); ++index) {
      const AnnexBCandidate candidate = table_.annex_b_candidates[index];
      group_of(candidate.scope).candidates.push(index);
      names.insert(table_.arena, table_.ast.name(candidate.name));
    }
    return names;
  }

  void group_blockers(const NameTable<bool>& candidate_names) {
    for (const Declaration& declaration : table_.declarations) {
      if (!is_lexical_blocker(table_.ast, declaration, scopes_[declaration.scope])) continue;
      const HashedName name = table_.ast.text(table_.symbols[declaration.symbol].name);
      if (candidate_names.find(name) == nullptr) continue;
      group_of(declaration.scope).blockers.push(name);
      // Async functions and generators are blockers but are not counted here, so one of them
      // beside a plain function of its name makes the counts differ in enter.
      if (declaration.flags.has(SymbolFlag::Function) && !declaration.flags.has(SymbolFlag::AsyncOrGenerator)) {
        ++plain_functions_[{declaration.scope, name}];
      }
    }
  }

  void enter(ScopeId scope) {
    const Group* const group = find_group(scope);
    if (group == nullptr) return;
    const ScopeId var_scope = scopes_[scope].var_scope;
    // The scope's own blockers are added before its candidates are judged, so a let beside the
    // function counts as well as one around it. The key holds the var scope, which keeps the names
    // of an enclosing function out.
    for (const HashedName& name : group->blockers) ++active_blockers_[{var_scope, name}];
    for (const uint32_t index : group->candidates) {
      const NodeId node = table_.annex_b_candidates[index].name;
      const HashedName name = table_.ast.name(node);
      // The branch of an `if` has a block of its own, so the functions around it are blockers like any other.
      const bool is_if_body = table_.symbols[*table_.node_entries[node].symbol()].flags.has(SymbolFlag::IfBodyFunction);
      // Two plain functions f in one block give 2 active blockers and 2 plain functions, so both
      // are hoistable. A let f in a block around them makes it 3 against 2, and neither is.
      hoistable_[index] =
          count_of(active_blockers_, {var_scope, name}) == (is_if_body ? 0 : count_of(plain_functions_, {scope, name}));
    }
  }

  void leave(ScopeId scope) {
    if (const Group* const group = find_group(scope)) {
      // Takes back what enter added, or a let f in one block would still block a function f in the
      // next.
      for (const HashedName& name : group->blockers) --active_blockers_[{scopes_[scope].var_scope, name}];
    }
  }

  const SymbolTable& table_;
  const ScopeTree& scopes_;
  // Indexed by scope, since the walk asks for every scope's group.
  IndexVec<ScopeId, uint32_t> group_index_{table_.arena};
  std::vector<Group, ArenaAllocator<Group>> groups_{table_.allocator};
  ScopedNameMap<uint32_t> plain_functions_{table_.allocator};
  ScopedNameMap<uint32_t> active_blockers_{table_.allocator};  // By var scope.
  std::vector<bool> hoistable_ = std::vector<bool>(table_.annex_b_candidates.size());
};

// Parameters block like any other declaration, except where the body has a var scope of its own.
bool is_parameter_above_body(const SymbolTable& table, const Scope& var_scope, const HashedName& name) {
  if (var_scope.kind != ScopeKind::FunctionBody) return false;
  const OptionalSymbolId bound = lookup_binding_in_scope(table, *var_scope.parent, name);
  return bound && table.symbols[*bound].flags.has(SymbolFlag::Parameter);
}

OptionalSymbolId existing_var(const SymbolTable& table, ScopeId var_scope, const HashedName& name) {
  const ScopedNameFact* const fact = find_value(table.scoped_name_facts, {var_scope, name});
  const OptionalSymbolId symbol =
      fact != nullptr && fact->has_value ? fact->symbol : lookup_binding_in_scope(table, var_scope, name);
  return is_self_bound(table, symbol) ? OptionalSymbolId{} : symbol;
}

void hoist(SymbolTable& table, const ScopeTree& scopes, const AnnexBCandidate& candidate) {
  const ScopeId target = scopes[candidate.scope].var_scope;
  const DeclarationRequest request =
      request_for_name(table.ast, candidate.name, target, SymbolFlag::Var, excludes::legacy_var);
  // Blockers are counted by var scope, so the analysis does not see a parameter in the scope above
  // the body. That case is caught here.
  if (is_parameter_above_body(table, scopes[target], request.text)) return;
  const OptionalSymbolId existing = existing_var(table, target, request.text);
  // In a function, this name already denotes the implicit arguments object, so it is hoisted only
  // onto a var that exists. In the root scope it is a name like any other.
  if (!existing && target != root_scope && request.text.text() == "arguments") return;

  const SymbolId var = table.declarations[append_declaration(table, request, existing)].symbol;
  union_symbols(table.symbol_unions, *table.node_entries[candidate.name].symbol(), var);
  // A function f from another block with the same var scope then finds this var as the existing
  // one and adds its declaration to it.
  if (!existing) bind_name(table, target, request.text, var);
}

void relink_declarations(SymbolTable& table) {
  table.more_declarations.clear();
  table.scope_summaries.clear();
  // Ids are visited in ascending order, so a symbol's earliest declaration becomes its first and
  // the rest are linked to it. The old first_declaration is overwritten, since renumbering may
  // have made it stale.
  std::vector<bool> seen(table.symbols.size());
  for (uint32_t index = 0; index < table.declarations.size(); ++index) {
    const DeclarationId id{index};
    const SymbolId symbol = table.declarations[id].symbol;
    if (seen[index_of(symbol)]) {
      link_declaration(table, id);
    } else {
      table.symbols[symbol].first_declaration = id;
      seen[index_of(symbol)] = true;
    }
  }
}

// The hoisted declarations follow the first `walked` and are in the order of their functions, so the two runs merge.
void renumber_declarations(SymbolTable& table, uint32_t walked) {
  const std::span<const Declaration> all(table.declarations);
  IndexVec<DeclarationId, Declaration> merged(table.arena);
  IndexVec<DeclarationId, DeclarationId> new_ids(table.arena);
  merged.reserve(all.size());
  new_ids.reserve(walked);
  size_t hoisted = walked;
  // With walked at 3 and a hoisted declaration 3 that belongs to function 1, the merged order is
  // 0, 1, 3, 2, and new_ids maps 0, 1, 2 to 0, 1, 3.
  for (const Declaration& declaration : all.first(walked)) {
    new_ids.push(merged.push(declaration));
    if (hoisted != all.size() && all[hoisted].node == declaration.node) merged.push(all[hoisted++]);
  }
  check(hoisted == all.size(), "every hoisted declaration follows that of its function");

  table.declarations = std::move(merged);
  table.scope_hoisted_names.renumber(new_ids);
  relink_declarations(table);
}

}  // namespace

void hoist_annex_b_functions(SymbolTable& table, const ScopeTree& scopes) {
  if (table.annex_b_candidates.empty()) return;
  const std::vector<bool> hoistable = HoistingAnalysis(table, scopes).run();
  // Marks where the appended declarations begin. If the size is still the same afterwards, the ids
  // stay as they are.
  const uint32_t walked = table.declarations.size();
  for (uint32_t index = 0; index < hoistable.size(); ++index) {
    if (hoistable[index]) hoist(table, scopes, table.annex_b_candidates[index]);
  }
  table.annex_b_candidates.clear();
  if (table.declarations.size() != walked) renumber_declarations(table, walked);
}

}  // namespace kiv::semantic
