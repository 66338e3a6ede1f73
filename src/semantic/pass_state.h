// The state of one semantic pass, and the guards through which visitors change it for the extent of a construct.
#pragma once

#include "ast/diagnostic.h"
#include "ast/parse_result.h"
#include "memory/scoped_value.h"
#include "semantic/instance_states.h"
#include "semantic/label_table.h"
#include "semantic/parent_stack.h"
#include "semantic/rules.h"
#include "semantic/symbol_table.h"

namespace kiv::semantic {

enum class ExportKind : uint8_t { None, Named, Default };

// How the next binding identifiers are to be declared.
struct BindingContext {
  ScopeId target_scope = root_scope;
  SymbolFlags flags{};
  SymbolFlags excludes{};
  ExportKind export_kind = ExportKind::None;
  bool ambient = false;  // In a declaration file or an ambient namespace.

  // Also true within a single `declare` statement or a bodiless function.
  bool in_ambient_declaration() const { return ambient || flags.has(SymbolFlag::Ambient); }

  SymbolFlags ambient_flag(bool declare = false) const {
    return ambient || declare ? SymbolFlag::Ambient : SymbolFlags{};
  }

  SymbolFlags request_flags() const {
    if (export_kind == ExportKind::None) return flags;
    return (flags | SymbolFlag::Exported).with(SymbolFlag::DefaultExport, export_kind == ExportKind::Default);
  }
};

struct SemanticBuilder {
  SemanticBuilder(Arena& arena, const ParseResult& result, EarlyErrorRules rules)
      : arena(arena),
        ast(result.ast),
        program(result.program()),
        source_type(result.source_type),
        lang(result.lang),
        typescript(is_typescript(result.lang)),
        rules(rules) {}

  const Scope& scope() const { return scopes[current_scope]; }
  bool strict() const { return scope().strict; }
  ScopeId parent_of(ScopeId id) const {
    debug_check(scopes[id].parent.has_value(), "non-root scopes have a parent");
    return *scopes[id].parent;
  }

  Arena& arena;
  const Ast& ast;
  const NodeId program;
  const SourceType source_type;
  const Lang lang;
  const bool typescript;
  const EarlyErrorRules rules;

  // Where the walk is.
  ScopeId current_scope = root_scope;
  ReferenceContext base_context = value_context;
  BindingContext binding_context{.ambient = lang == Lang::Dts};
  ParentStack parent_stack{arena};
  LabelTable labels{arena};
  // The links of the chains being walked, such as `a + b + c` or `T[K][L]`, that wait for their first operand.
  ArenaVec<NodeId> spine{arena};

  // What it finds.
  ScopeTree scopes{arena};
  SymbolTable table{arena, ast};
  Diagnostics diagnostics;

  // What single checks and visitors remember.
  NameTable<NodeId> exported_names;
  ArenaVec<NodeId> exports_to_check{arena};
  NameTable<uint32_t> private_names;  // How often the enclosing class bodies declare each.
  ArenaMap<NodeId, OptionalNodeId> non_simple_parameters{table.allocator};
  InstanceStates instance_states{arena, ast, program};
};

// Keeps a node on the parent stack.
class [[nodiscard]] EnteredNode {
 public:
  EnteredNode(SemanticBuilder& b, NodeId node) : stack_(b.parent_stack) { stack_.push({node, b.ast.kind(node)}); }
  EnteredNode(const EnteredNode&) = delete;
  EnteredNode& operator=(const EnteredNode&) = delete;
  ~EnteredNode() { stack_.pop(); }

 private:
  ParentStack& stack_;
};

// Appends a child of the current scope, without making it current.
inline ScopeId push_scope(SemanticBuilder& b, NodeId node, ScopeKind kind, bool strict) {
  const ScopeId id = b.scopes.next_id();
  b.scopes.push({.node = node,
                 .parent = b.current_scope,
                 .body_scope = {},
                 .var_scope = is_var_scope(kind) ? id : b.scope().var_scope,
                 .catch_clause = b.ast.is<CatchClause>(node) ? id : b.scope().catch_clause,
                 .kind = kind,
                 .strict = strict});
  b.table.node_entries[node] = id;
  return id;
}

// A scope is strict where the code around it is, or where it says so itself.
enum class Strictness : bool { Inherited, Strict };

// Opens a scope, which is left when the guard ends. Its `saved()` is the scope around the new one.
inline ScopedValue<ScopeId> enter_scope(SemanticBuilder& b, NodeId node, ScopeKind kind,
                                        Strictness strictness = Strictness::Inherited) {
  return {b.current_scope, push_scope(b, node, kind, strictness == Strictness::Strict || b.strict())};
}

// Says how bindings are declared until the guard ends. They are exported if the statement around them exports.
inline ScopedValue<BindingContext> declaring(SemanticBuilder& b, ScopeId target_scope, SymbolFlags flags,
                                             SymbolFlags excludes) {
  const BindingContext& outer = b.binding_context;
  return {b.binding_context, {target_scope, flags, excludes, outer.export_kind, outer.ambient}};
}

// The same for bindings that are never exported.
inline ScopedValue<BindingContext> declaring_locals(SemanticBuilder& b, ScopeId target_scope, SymbolFlags flags,
                                                    SymbolFlags excludes) {
  return {b.binding_context, {target_scope, flags, excludes, ExportKind::None, b.binding_context.ambient}};
}

}  // namespace kiv::semantic
