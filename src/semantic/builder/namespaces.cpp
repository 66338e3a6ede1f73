// The declarations whose members go into a namespace record: namespaces, `declare global` and enums. Ambient modules
// have no record, but are written like namespaces.
#include <algorithm>

#include "semantic/builder/walk.h"
#include "semantic/checks/checks.h"
#include "semantic/tree_queries.h"

namespace kiv::semantic {
namespace {

// Keeps a context on `namespace_contexts`.
class [[nodiscard]] EnteredNamespace {
 public:
  // Holds the vector and not the element, since a nested namespace may push to it and move its
  // storage. Objects of this class must end in the reverse order of their creation, because the
  // destructor removes whatever is last.
  EnteredNamespace(SymbolTable& table, const NamespaceContext& context) : contexts_(table.namespace_contexts) {
    contexts_.push(context);
  }
  // A copy would pop the same context a second time.
  EnteredNamespace(const EnteredNamespace&) = delete;
  EnteredNamespace& operator=(const EnteredNamespace&) = delete;
  ~EnteredNamespace() { contexts_.pop(); }

 private:
  ArenaVec<NamespaceContext>& contexts_;
};

NamespaceRange push_namespace_entry(SymbolTable& table, NamespaceEntry entry) {
  table.namespace_entries.push(entry);
  // The range covers just the new entry: with four entries before the push, it is {4, 1}.
  return {table.namespace_entries.size() - 1, 1};
}

// Takes the context by value, because the body's scope is not known until it has been opened here.
void visit_ts_module_block(SemanticBuilder& b, NamespaceContext context) {
  const auto block = b.ast.get<TsModuleBlock>(context.body);
  const auto scope = enter_scope(b, context.body, ScopeKind::ModuleBlock);
  context.body_scope = b.current_scope;
  // An ambient module such as `declare module "m" {}` has no record, so its scope is not tied to
  // any entries.
  if (context.record) b.table.namespace_scopes.push({b.current_scope, context.entries});

  const EnteredNamespace entered_namespace(b.table, context);
  const EnteredNode entered(b, context.body);
  // The export of a namespace does not reach its members: in `export namespace N { function f() {}
  // }`, `f` starts out as not exported.
  const ScopedValue not_exported(b.binding_context.export_kind, ExportKind::None);
  visit_body(b, block.directives, block.statements);
}

// A namespace of nothing but types may share its name with anything.
void set_namespace_binding_context(SemanticBuilder& b, NodeId node) {
  // The enclosing contexts are passed along, so this must run before the namespace's own context
  // is pushed.
  const ModuleInstanceState state = b.instance_states.namespace_instance_state(node, b.table.namespace_contexts);
  const bool is_value = state != ModuleInstanceState::NonInstantiated;
  BindingContext& context = b.binding_context;
  context.target_scope = b.current_scope;
  // A namespace with nothing but const enums still counts as a value here and gets both flags,
  // ValueNamespace and ConstEnumOnlyNamespace.
  context.flags = (SymbolFlag::Namespace | context.ambient_flag())
                      .with(SymbolFlag::ValueNamespace, is_value)
                      .with(SymbolFlag::ConstEnumOnlyNamespace, state == ModuleInstanceState::ConstEnumOnly);
  context.excludes = is_value ? excludes::value_namespace : SymbolFlags{};
}

// In `namespace A.B`, `B` is an exported member of `A`.
SymbolId declare_inner_namespace(SemanticBuilder& b, NamespaceRecordId outer, NodeId name) {
  const BindingContext& context = b.binding_context;
  const DeclarationRequest request =
      request_for_name(b.ast, name, context.target_scope, context.flags | SymbolFlag::Exported, context.excludes);
  // Looks in the record of the outer namespace rather than in a scope. A second `namespace A.B`
  // thus finds the `B` of the first and merges with it, unless the flags conflict.
  const OptionalSymbolId earlier = lookup_entity_name(b.table, outer, request.text);
  if (earlier) check_declaration_conflicts(b, request, earlier);
  return b.table.declarations[declare_merged(b.table, outer, {}, request, earlier)].symbol;
}

// Declares each name of `A.B.C` and gives each an entry.
[[gnu::noinline]] NamespaceRange declare_namespace(SemanticBuilder& b, NodeId node, NodeId name) {
  // Must come first: the flags and exclusions it sets serve the first name and the inner names
  // alike.
  set_namespace_binding_context(b, node);
  std::vector<NodeId> inner_names;
  const NodeId first = collect_qualified_name_parts(b.ast, name, inner_names);

  ArenaVec<NamespaceEntry>& entries = b.table.namespace_entries;
  const uint32_t first_entry = entries.size();
  const NamespaceKind kind = b.binding_context.ambient ? NamespaceKind::AmbientNamespace : NamespaceKind::Namespace;
  entries.push({namespace_record(b.table, declare_binding(b, first)), kind});
  // The names are taken from the back of the list, outermost first, because a name can be declared
  // just when the record of the one before it exists.
  for (; !inner_names.empty(); inner_names.pop_back()) {
    const SymbolId inner = declare_inner_namespace(b, entries.back().record, inner_names.back());
    entries.push({namespace_record(b.table, inner), kind});
  }
  // For `A.B.C` the entries were pushed as A, B, C and now stand as C, B, A. The caller relies on
  // this order: it takes the first entry of the range as the namespace that owns the body.
  std::reverse(entries.begin() + first_entry, entries.end());
  return {first_entry, entries.size() - first_entry};
}

void visit_named_body(SemanticBuilder& b, NodeId node) {
  const auto declaration = b.ast.get<TsModuleDeclaration>(node);
  const EnteredNode entered(b, node);
  const ScopedValue bindings(b.binding_context);
  // Once ambient, what is nested stays ambient, with or without a `declare` of its own. The saved
  // context ends this with the declaration.
  b.binding_context.ambient |= declaration.declare;

  NamespaceContext context{};
  if (b.ast.is<StringLiteral>(declaration.name)) {
    check_string_escapes(b, declaration.name);
    if (declaration.attributes) visit_ts_type(b, *declaration.attributes);
  } else {
    context.entries = declare_namespace(b, node, declaration.name);
    // The first entry is the innermost name, so the members of `namespace A.B {}` go into the
    // record of `B`.
    context.record = b.table.namespace_entries[context.entries.first].record;
  }
  // `declare module "m";` has no body. The name has been dealt with by now, so there is nothing
  // left to visit.
  if (!declaration.body) return;

  context.body = *declaration.body;
  // The statements are examined just in an ambient context. Elsewhere a member needs an explicit
  // `export`.
  context.implicit_exports =
      b.binding_context.ambient && exports_implicitly(b.ast, b.ast.get<TsModuleBlock>(context.body).statements);
  visit_ts_module_block(b, context);
}

[[gnu::noinline]] NamespaceRecordId declare_global(SymbolTable& table, NodeId name) {
  const DeclarationRequest request =
      request_for_name(table.ast, name, root_scope, SymbolFlag::Namespace | SymbolFlag::Ambient);
  // Passes in the symbol of an earlier `declare global`, if there is one, and stores the result.
  // Repeated blocks thus share one symbol and one record.
  table.global_symbol = table.declarations[declare_unlisted(table, request, table.global_symbol)].symbol;
  return namespace_record(table, *table.global_symbol);
}

[[gnu::noinline]] void declare_enum_member(SemanticBuilder& b, NamespaceRecordId record, NodeId node, StringRef name) {
  const DeclarationRequest request{.scope = b.current_scope,
                                   .flags = SymbolFlag::EnumMember | b.binding_context.ambient_flag(),
                                   .excludes = excludes::enum_member,
                                   .name = name,
                                   .text = b.ast.text(name),
                                   .node = node};
  // The record spans the declarations of an enum, so in `enum E { A } enum E { A }` the second `A`
  // finds the first, though each body has a scope of its own.
  const OptionalSymbolId earlier = lookup_entity_name(b.table, record, request.text);
  check_declaration_conflicts(b, request, earlier, lookup_binding_in_scope(b.table, request.scope, request.text));
  declare_merged(b.table, record, {}, request, earlier);
}

void visit_enum_member(SemanticBuilder& b, NamespaceRecordId record, NodeId node) {
  const auto member = b.ast.get<TsEnumMember>(node);
  // A member whose name cannot be told statically is not declared, but the expressions in it are
  // still visited.
  if (const auto name = static_name(b.ast, member.id)) declare_enum_member(b, record, node, *name);
  if (b.ast.is<StringLiteral, TemplateLiteral>(member.id)) visit_expression(b, member.id);
  visit_optional_expression(b, member.initializer);
}

}  // namespace

void open_namespace_scope(SemanticBuilder& b, NamespaceEntry entry) {
  // The scope must already be open, since the entry is tied to whichever scope is current.
  b.table.namespace_scopes.push({b.current_scope, push_namespace_entry(b.table, entry)});
}

[[gnu::noinline]] void visit_ts_module_declaration(SemanticBuilder& b, NodeId node) {
  visit_named_body(b, node);
  // Follows visit_named_body, whose end has taken the node off the parent stack, so the check sees
  // the surroundings of the declaration.
  check_namespace_placement(b, node);
}

[[gnu::noinline]] void visit_global_declaration(SemanticBuilder& b, NodeId node) {
  const auto declaration = b.ast.get<TsGlobalDeclaration>(node);
  const NamespaceRecordId record = declare_global(b.table, declaration.name);
  {
    const EnteredNode entered(b, node);
    // Contents of `declare global` are ambient even where the file around them is not. The context
    // passed below also makes its members exported without the keyword.
    const ScopedValue ambient(b.binding_context.ambient, true);
    visit_ts_module_block(b, {.body = declaration.body,
                              .record = record,
                              .entries = push_namespace_entry(b.table, {record, NamespaceKind::Namespace}),
                              .global = true,
                              .implicit_exports = true});
  }
  check_global_declaration(b, node);
}

[[gnu::noinline]] void visit_enum_declaration(SemanticBuilder& b, NodeId node) {
  const auto declaration = b.ast.get<TsEnumDeclaration>(node);
  const EnteredNode entered(b, node);
  const SymbolFlag kind = declaration.is_const ? SymbolFlag::ConstEnum : SymbolFlag::Enum;
  const auto bindings = declaring(b, b.current_scope, kind | b.binding_context.ambient_flag(declaration.declare),
                                  declaration.is_const ? excludes::const_enum : excludes::regular_enum);
  const NamespaceRecordId record = namespace_record(b.table, declare_binding(b, declaration.id));
  // Cleared once the enum's own name is declared, so that `export enum E {}` does not pass the
  // export on to anything in the body. The end of `bindings` restores the context.
  b.binding_context.export_kind = ExportKind::None;

  const auto scope = enter_scope(b, declaration.body, ScopeKind::Block);
  // Ties the body's scope to the record, through which a member can be found by its bare name, as
  // in `enum E { A = 1, B = A }`.
  open_namespace_scope(b, {record, NamespaceKind::Enum});
  for (const NodeId member : b.ast.items(b.ast.get<TsEnumBody>(declaration.body).members)) {
    visit_enum_member(b, record, member);
  }
}

}  // namespace kiv::semantic
