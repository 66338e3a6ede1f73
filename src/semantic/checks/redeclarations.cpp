// Whether a new declaration may stand beside the earlier ones of its name.
#include <optional>

#include "semantic/checks/checks.h"
#include "semantic/diagnostics.h"
#include "semantic/tree_queries.h"

namespace kiv::semantic {
namespace {

// Earlier declarations of the name, as one set of flags and the node to point at.
struct ConflictCandidate {
  SymbolId symbol;
  OptionalScopeId scope;  // When only the declarations in one scope count.
  SymbolFlags flags;
  NodeId node;
};

using OptionalCandidate = std::optional<ConflictCandidate>;

OptionalCandidate collect_conflict_candidates(const SymbolTable& table, OptionalSymbolId symbol,
                                              OptionalScopeId scope = {}) {
  if (!symbol) return std::nullopt;
  if (!scope) {
    return ConflictCandidate{*symbol, {}, table.symbols[*symbol].flags, declaration_node_of_symbol(table, *symbol)};
  }
  const DeclarationSummary summary = summarize_declarations(table, *symbol, scope);
  check(summary.first_node.has_value(), "a scoped conflict candidate has a declaration in that scope");
  return ConflictCandidate{*symbol, scope, summary.flags, *summary.first_node};
}

// In `export default function f() {}` the symbol is the module's default, but the name `f` is taken as well.
OptionalCandidate default_export_candidate(const SymbolTable& table, const DeclarationRequest& request) {
  const OptionalSymbolId symbol = default_export_symbol(table);
  if (!symbol || request.scope != module_scope) return std::nullopt;
  const ScopedNameFact* const fact = find_value(table.scoped_name_facts, {module_scope, request.text});
  if (fact == nullptr || !fact->default_node) return std::nullopt;
  return ConflictCandidate{*symbol, {}, fact->default_flags, *fact->default_node};
}

// Where everything is exported anyway, it makes no difference which declarations say `export`.
bool exports_everything(const SymbolTable& table, ScopeId scope) {
  if (scope == module_scope && table.module_context) return table.module_context->implicit_exports;
  if (table.namespace_contexts.empty()) return false;
  const NamespaceContext& context = table.namespace_contexts.back();
  return context.body_scope == scope && context.implicit_exports && !context.global;
}

// Whether declarations that would merge are partly exported and partly local.
bool declarations_conflict(const SymbolTable& table, ScopeId scope, SymbolFlags flags, SymbolId symbol) {
  if (exports_everything(table, scope)) return false;
  const DeclarationSummary summary = summarize_declarations(table, symbol, scope);
  return conflict_meaning(flags).has(flags.has(SymbolFlag::Exported) ? summary.local_conflict_meaning
                                                                     : summary.exported_conflict_meaning);
}

// A function merges with a class only if the class is ambient.
bool class_function_conflict(const SymbolTable& table, const ConflictCandidate& candidate, SymbolFlags flags) {
  if (flags.has(SymbolFlag::Class)) return !flags.has(SymbolFlag::Ambient) && candidate.flags.has(SymbolFlag::Function);
  return flags.has(SymbolFlag::Function) && candidate.flags.has(SymbolFlag::Class) &&
         summarize_declarations(table, candidate.symbol, candidate.scope).has_concrete_class;
}

// In TypeScript an import may bring in only a type and leave the name free for a value. In JavaScript it never does.
bool import_value_conflict(SymbolFlags a, SymbolFlags b) {
  return (a.has(SymbolFlag::Import) && b.has(any::value)) || (a.has(any::value) && b.has(SymbolFlag::Import));
}

bool conflicts(const SemanticBuilder& b, const DeclarationRequest& request, const ConflictCandidate& candidate) {
  if (candidate.flags.has(request.excludes)) return true;
  if (!b.typescript) {
    return request.scope == module_scope && b.source_type == SourceType::Module &&
           import_value_conflict(request.flags, candidate.flags);
  }
  return ((request.flags | candidate.flags).has(SymbolFlag::Exported) &&
          declarations_conflict(b.table, request.scope, request.flags, candidate.symbol)) ||
         class_function_conflict(b.table, candidate, request.flags);
}

// Only the plain parameter list of a plain function in sloppy mode may repeat a name.
bool forbids_duplicate_parameters(SemanticBuilder& b) {
  static constexpr NodeKindSet lists_and_functions{NodeKind::FormalParameters, NodeKind::Function,
                                                   NodeKind::ArrowFunctionExpression};
  const NodeId node = b.parent_stack.innermost(lists_and_functions).node;
  const auto list = b.ast.get_if<FormalParameters>(node);
  return list &&
         (list->list_kind == ParameterListKind::MethodParameters ||
          list->list_kind == ParameterListKind::ArrowParameters || b.strict() || find_non_simple_parameter(b, node));
}

void report(SemanticBuilder& b, const DeclarationRequest& request, NodeId first_node, SymbolFlags first_flags) {
  report_redeclaration(b, request.text.text(), request.node, first_node, first_flags);
}

void report(SemanticBuilder& b, const DeclarationRequest& request, SymbolId symbol) {
  report(b, request, declaration_node_of_symbol(b.table, symbol), b.table.symbols[symbol].flags);
}

// Each of the tests below reports what it finds, and returns whether that ends the search.

[[gnu::noinline]] bool test_candidate(SemanticBuilder& b, const DeclarationRequest& request,
                                      const OptionalCandidate& candidate) {
  if (!candidate) return false;
  const bool is_conflict = conflicts(b, request, *candidate);
  const bool both_parameters = (request.flags & candidate->flags).has(SymbolFlag::Parameter);
  if (is_conflict || (both_parameters && forbids_duplicate_parameters(b))) {
    report(b, request, candidate->node, candidate->flags);
  }
  return is_conflict;
}

// `<T, T>`. Type parameters don't exclude each other, since merged interfaces and `infer` repeat theirs.
bool test_type_parameter_list(SemanticBuilder& b, const DeclarationRequest& request, SymbolId bound) {
  const bool in_list = b.scope().kind == ScopeKind::TypeParameters && b.scope().parent == request.scope;
  if (!in_list || !request.flags.has(SymbolFlag::TypeParameter)) return false;
  const OptionalCandidate earlier = collect_conflict_candidates(b.table, bound, request.scope);
  report(b, request, earlier->node, earlier->flags);
  return true;
}

bool test_candidates(SemanticBuilder& b, const DeclarationRequest& request, const CandidateSelection& selection) {
  if (selection.bound && (test_candidate(b, request, collect_conflict_candidates(b.table, selection.bound)) ||
                          test_type_parameter_list(b, request, *selection.bound))) {
    return true;
  }
  if (selection.group_symbol && selection.group_symbol != selection.bound) {
    const OptionalScopeId scope = selection.group == CandidateGroup::Local ? request.scope : OptionalScopeId{};
    if (test_candidate(b, request, collect_conflict_candidates(b.table, selection.group_symbol, scope))) return true;
  }
  return b.table.module_context && test_candidate(b, request, default_export_candidate(b.table, request));
}

// `{ var a; let a; }`
bool test_hoisted_var(SemanticBuilder& b, const DeclarationRequest& request) {
  const OptionalDeclarationId var = b.table.scope_hoisted_names.find(b.scopes, request.scope, request.text);
  if (var) report(b, request, b.table.declarations[*var].node, b.table.declarations[*var].flags);
  return var.has_value();
}

// `{ let a; var a; }`. A `var` may pass a catch parameter, unless that is part of a pattern.
void test_blocks_passed(SemanticBuilder& b, const DeclarationRequest& request) {
  for (ScopeId scope = b.current_scope; scope != request.scope; scope = b.parent_of(scope)) {
    const OptionalSymbolId bound = lookup_binding_in_scope(b.table, scope, request.text);
    if (!bound) continue;
    const SymbolFlags flags = b.table.symbols[*bound].flags;
    if (flags.has(excludes::var) ||
        (flags.has(SymbolFlag::CatchParameter) && has_catch_pattern(b.ast, b.scopes[scope].node))) {
      return report(b, request, *bound);
    }
  }
}

bool is_body_below_parameters(const SemanticBuilder& b, const Scope& scope) {
  if (scope.kind != ScopeKind::Block) return scope.kind == ScopeKind::FunctionBody;
  const auto clause = b.ast.get_if<CatchClause>(b.scopes[*scope.parent].node);
  return clause && clause->body == scope.node;
}

// `function f(a = 1) { let a; }`, where the body has a scope of its own.
void test_parameters_of_body(SemanticBuilder& b, const DeclarationRequest& request) {
  if (!is_body_below_parameters(b, b.scopes[request.scope])) return;
  const OptionalSymbolId bound = lookup_binding_in_scope(b.table, b.parent_of(request.scope), request.text);
  if (!bound) return;
  const SymbolFlags flags = b.table.symbols[*bound].flags;
  if (flags.has(any::parameter) && flags.has(request.excludes)) report(b, request, *bound);
}

}  // namespace

void check_binding_conflicts(SemanticBuilder& b, const DeclarationRequest& request,
                             const CandidateSelection& selection) {
  if (!b.rules.has(Rule::Redeclarations) || test_candidates(b, request, selection)) return;
  if (request.excludes.has(SymbolFlag::Var) && test_hoisted_var(b, request)) return;
  if (!request.flags.has(SymbolFlag::Var)) {
    test_parameters_of_body(b, request);
  } else if (!request.flags.has(any::parameter)) {
    test_blocks_passed(b, request);
  }
}

void check_declaration_conflicts(SemanticBuilder& b, const DeclarationRequest& request, OptionalSymbolId member,
                                 OptionalSymbolId bound) {
  if (!b.rules.has(Rule::Redeclarations)) return;
  for (const OptionalSymbolId existing : {member, bound}) {
    if (existing && test_candidate(b, request, collect_conflict_candidates(b.table, existing))) return;
  }
  if (!test_hoisted_var(b, request)) test_parameters_of_body(b, request);
}

}  // namespace kiv::semantic
