/*
 * Records declarations in the symbol table, joining each to an existing symbol or opening a new
 * one. A caller asks select_conflict_candidates which group a request falls in and which earlier
 * symbols it meets, then hands that selection to declare_with_export_kind, which picks the path.
 * The paths all end in add_to_symbol or create_symbol and differ in where the name is entered: a
 * scope, a namespace record, the shared type parameter names or the module's default export. A
 * clash has to be tested before the declaration is added, since adding merges the flags.
 */
#include "semantic/declare.h"

namespace kiv::semantic {
namespace {

bool is_excluded(const SymbolTable& table, OptionalSymbolId symbol, const DeclarationRequest& request) {
  return symbol && table.symbols[*symbol].flags.has(request.excludes);
}

// A self-bound symbol counts as no binding here, so a namesake in its scope gets a symbol of its
// own instead of joining it.
OptionalSymbolId ordinary_binding(const SymbolTable& table, const DeclarationRequest& request) {
  const OptionalSymbolId bound = lookup_binding_in_scope(table, request.scope, request.text);
  return is_self_bound(table, bound) ? OptionalSymbolId{} : bound;
}

// `scoped_name_index` is keyed by where a name is written, so a namesake of a self-bound symbol borrows its spelling.
StringRef canonical_name(const SymbolTable& table, const DeclarationRequest& request) {
  const OptionalSymbolId bound = lookup_binding_in_scope(table, request.scope, request.text);
  return is_self_bound(table, bound) ? table.symbols[*bound].name : request.name;
}

void index_symbol_by_scope_name(SymbolTable& table, SymbolId id) {
  const StringRef name = table.symbols[id].name;
  table.scoped_name_index.try_emplace({first_declaration(table, id).scope, name.start, name.end}, id);
}

DeclarationId create_symbol(SymbolTable& table, const DeclarationRequest& request, StringRef name) {
  // The symbol stores the id that the next push to `declarations` will return, so nothing may add
  // a declaration between these two lines.
  const SymbolId symbol = table.symbols.push({table.declarations.next_id(), name, request.flags});
  const DeclarationId id = table.declarations.push({symbol, request.scope, request.node, request.flags});
  if (request.flags.has(any::self_bound)) index_symbol_by_scope_name(table, symbol);
  return id;
}

DeclarationId add_to_symbol(SymbolTable& table, const DeclarationRequest& request, SymbolId symbol) {
  SymbolFlags& flags = table.symbols[symbol].flags;
  // On a clash the symbol keeps its flags, while the declaration still records those it asked for.
  // `flags` is a reference, so a symbol that becomes self-bound by this merge is indexed below.
  if (!flags.has(request.excludes)) flags = merge_flags(flags, request.flags);
  const DeclarationId id = table.declarations.push({symbol, request.scope, request.node, request.flags});
  link_declaration(table, id);
  if (flags.has(any::self_bound)) index_symbol_by_scope_name(table, symbol);
  return id;
}

DeclarationId declare_in_scope(SymbolTable& table, const DeclarationRequest& request, OptionalSymbolId existing) {
  // For a new name this is the id that create_symbol will hand out, so the node entry and the
  // binding can be written first. No other symbol may be created before then.
  const SymbolId symbol = existing.value_or(table.symbols.next_id());
  table.node_entries[request.node] = symbol;
  bind_name(table, request.scope, request.text, symbol);
  return existing ? add_to_symbol(table, request, symbol) : create_symbol(table, request, request.name);
}

DeclarationId declare_owned_type_parameter(SymbolTable& table, const DeclarationRequest& request,
                                           OptionalSymbolId existing) {
  const DeclarationId id = declare_in_scope(table, request, existing);
  const SymbolId owner = table.type_parameter_owners.at(request.scope);
  table.type_parameter_names[owner].insert(table.arena, request.text, table.declarations[id].symbol);
  return id;
}

Flags<MemberMeaning> member_meaning(SymbolFlags flags) {
  return Flags<MemberMeaning>{}
      .with(MemberMeaning::Value, flags.has(any::value | SymbolFlag::Import))
      .with(MemberMeaning::Type, flags.has(any::type | any::imported))
      .with(MemberMeaning::Namespace, flags.has(any::namespace_like | any::imported))
      .with(MemberMeaning::Present, flags.has(any::value | any::imported));
}

void add_name_meanings(SymbolTable& table, NamespaceRecordId record, const HashedName& name, SymbolId symbol,
                       SymbolFlags flags) {
  NamespaceMember& member = table.namespace_records[record].members.insert(table.arena, name, {symbol}).value;
  if (flags.has(SymbolFlag::EnumMember)) {
    member.visibility |= Visibility::EnumMember;
    member.local_meaning |= member_meaning(flags);
  } else {
    member.visibility |= Visibility::NamespaceMember;
    member.exported_meaning |= member_meaning(flags);
    // An imported name adds its meanings without marking the member as exported, and does not
    // clear a mark set earlier.
    member.exported |= !flags.has(any::imported);
  }
}

void record_scoped_name_fact(SymbolTable& table, const DeclarationRequest& request, SymbolId symbol) {
  if (request.flags.has(any::imported)) return;
  const bool is_function = request.flags.has(SymbolFlag::Function);
  ScopedNameFact& fact =
      table.scoped_name_facts.try_emplace({request.scope, request.text}, ScopedNameFact{symbol, is_function})
          .first->second;
  fact.has_value |= request.flags.has(any::value);
  // A function takes the fact over, and a later non-function does not take it back. So `var f;
  // function f() {}` and the reverse order both end on the function's symbol; of two functions the
  // later one counts.
  if (!is_function || fact.is_function) {
    fact.symbol = symbol;
    fact.is_function = is_function;
  }
  if (request.scope == module_scope && request.flags.has(SymbolFlag::DefaultExport)) {
    // The flags are set before the node because an empty `default_node` marks the first default
    // export. That one replaces the flags, later ones merge into them, and the node stays the
    // first.
    fact.default_flags = fact.default_node ? merge_flags(fact.default_flags, request.flags) : request.flags;
    fact.default_node = fact.default_node.value_or(request.node);
  }
}

bool inside_global_block(const SymbolTable& table) {
  return !table.namespace_contexts.empty() && table.namespace_contexts.back().global;
}

bool is_exported(const DeclarationRequest& request, bool implicit_exports) {
  return request.flags.has(SymbolFlag::Exported) || (implicit_exports && !request.flags.has(any::imported));
}

void select_in_module(const SymbolTable& table, const DeclarationRequest& request, CandidateSelection& selection) {
  const ModuleContext& module = *table.module_context;
  if (request.flags.has(SymbolFlag::DefaultExport) &&
      request.flags.has(any::function_or_class | SymbolFlag::Interface)) {
    selection.group = CandidateGroup::DefaultExport;
    return;
  }
  // Set for a local too, so that a clash with an exported namesake can be tested.
  // declare_with_export_kind ignores it for a local and joins `bound` alone.
  selection.group_symbol = lookup_entity_name(table, module.module_record, request.text);
  if (is_exported(request, module.implicit_exports)) {
    selection.group = CandidateGroup::Member;
    selection.record = module.module_record;
  }
}

void select_in_namespace(const SymbolTable& table, const DeclarationRequest& request, CandidateSelection& selection) {
  const NamespaceContext& context = table.namespace_contexts.back();
  if (!context.record) return;
  const bool in_body = context.body_scope == request.scope;
  if (is_exported(request, in_body && context.implicit_exports)) {
    selection.group = CandidateGroup::Member;
    selection.record = context.record;
    selection.group_symbol = lookup_entity_name(table, *context.record, request.text);
    // A name that the global record lacks may still be bound in the root scope, and the
    // declaration then joins that symbol.
    if (!selection.group_symbol && context.global) {
      selection.group_symbol = lookup_binding_in_scope(table, root_scope, request.text);
    }
  } else if (in_body) {
    // A local may hide a member that another body of the namespace exports.
    const OptionalSymbolId member = lookup_entity_name(table, *context.record, request.text);
    // In `namespace N { export let a; } namespace N { let a; }` the member was declared in the
    // first body's scope, so the second `a` does not meet it. With both in one body, in this
    // order, it does.
    if (member && symbol_declared_in_scope(table, *member, request.scope)) selection.group_symbol = member;
  }
}

// In `interface A<T> {} interface A<T> {}` each list has its own scope but both have one owner, so
// the second T finds the first one's symbol. A scope without an owner leaves the selection
// untouched.
bool select_type_parameter(const SymbolTable& table, const DeclarationRequest& request, CandidateSelection& selection) {
  const SymbolId* const owner = find_value(table.type_parameter_owners, request.scope);
  if (owner == nullptr) return false;
  selection.group = CandidateGroup::TypeParameter;
  if (const NameTable<SymbolId>* const names = find_value(table.type_parameter_names, *owner)) {
    if (const SymbolId* const shared = names->find(request.text)) selection.group_symbol = *shared;
  }
  return true;
}

}  // namespace

// The module is asked only about its top scope. A request from a deeper scope goes to the
// innermost namespace, if there is one, and otherwise stays Local.
CandidateSelection select_conflict_candidates(const SymbolTable& table, const DeclarationRequest& request) {
  CandidateSelection selection{.bound = ordinary_binding(table, request)};
  if (request.flags.has(SymbolFlag::TypeParameter) && select_type_parameter(table, request, selection))
    return selection;
  if (request.scope == module_scope && table.module_context) {
    select_in_module(table, request, selection);
  } else if (!table.namespace_contexts.empty()) {
    select_in_namespace(table, request, selection);
  }
  return selection;
}

DeclarationId declare_with_export_kind(SymbolTable& table, const CandidateSelection& selection,
                                       const DeclarationRequest& request) {
  switch (selection.group) {
    case CandidateGroup::Local: break;
    case CandidateGroup::DefaultExport: return declare_default_export(table, request, DefaultExportName::Named);
    case CandidateGroup::TypeParameter:
      return declare_owned_type_parameter(table, request, selection.bound ? selection.bound : selection.group_symbol);
    case CandidateGroup::Member: {
      // The override repeats the request's own scope, but its presence is what makes
      // declare_merged record the scoped name fact.
      const MergePlacement placement{.scope_override = request.scope,
                                     .insert_scope = inside_global_block(table) ? root_scope : OptionalScopeId{}};
      return declare_merged(table, *selection.record, placement, request, selection.group_symbol);
    }
  }
  return declare_in_scope(table, request, selection.bound);
}

DeclarationId declare_merged(SymbolTable& table, NamespaceRecordId record, MergePlacement placement,
                             DeclarationRequest request, OptionalSymbolId existing) {
  request.scope = placement.scope_override.value_or(request.scope);
  // Tested before declare_unlisted, which merges the request's flags into the symbol: a request
  // that excludes its own kind would then seem to clash with itself.
  const bool merges = !is_excluded(table, existing, request);
  const DeclarationId id = declare_unlisted(table, request, existing);
  const SymbolId symbol = table.declarations[id].symbol;
  // A declaration that clashes adds no meanings to the record and no binding to the insert scope,
  // though its declaration and node entry are still made.
  if (merges) {
    add_name_meanings(table, record, request.text, symbol, request.flags);
    if (placement.insert_scope && !lookup_binding_in_scope(table, *placement.insert_scope, request.text)) {
      bind_name(table, *placement.insert_scope, request.text, symbol);
    }
  }
  if (placement.scope_override) record_scoped_name_fact(table, request, symbol);
  return id;
}

DeclarationId declare_default_export(SymbolTable& table, const DeclarationRequest& request, DefaultExportName name) {
  check(table.module_context.has_value(), "a default export belongs to a source module");
  ModuleContext& module = *table.module_context;
  const OptionalSymbolId existing = default_export_symbol(table);
  const bool merges = !is_excluded(table, existing, request);
  const DeclarationId id = append_declaration(table, request, existing);
  const SymbolId symbol = table.declarations[id].symbol;

  if (!existing) module.default_export = DefaultExport{symbol};
  if (merges) add_name_meanings(table, module.module_record, std::string_view("default"), symbol, request.flags);
  if (name == DefaultExportName::Anonymous) return id;

  DefaultExport& exported = *module.default_export;
  const bool is_function = request.flags.has(SymbolFlag::Function);
  // The first name stays unless a function follows a non-function. After `export default interface
  // A {}` and `export default function f() {}` the local name is `f`, and a third default export
  // leaves it so.
  if (!exported.local_name.has_value() || (is_function && !exported.from_function)) {
    exported.local_name = request.text;
    exported.from_function = is_function;
  }
  table.node_entries[request.node] = symbol;
  record_scoped_name_fact(table, request, symbol);
  return id;
}

DeclarationId append_declaration(SymbolTable& table, const DeclarationRequest& request, OptionalSymbolId existing) {
  if (existing) return add_to_symbol(table, request, *existing);
  return create_symbol(table, request, canonical_name(table, request));
}

DeclarationId declare_unlisted(SymbolTable& table, const DeclarationRequest& request, OptionalSymbolId existing) {
  const DeclarationId id = append_declaration(table, request, existing);
  table.node_entries[request.node] = table.declarations[id].symbol;
  return id;
}

}  // namespace kiv::semantic
