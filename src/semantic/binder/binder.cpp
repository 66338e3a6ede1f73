/*
 * Runs the steps that need the finished symbol table and turns the problems they find into
 * diagnostics. Block functions are hoisted first, then exports and import aliases are resolved
 * against the updated table, and the problem lists are reported one after the other. The enabled
 * rules filter only the reports, so the table is changed whatever rules are on.
 */
#include "semantic/binder/binder.h"

#include "semantic/binder/alias_problems.h"
#include "semantic/binder/annex_b.h"
#include "semantic/diagnostics.h"
#include "semantic/tree_queries.h"

namespace kiv::semantic {
namespace {

constexpr Message non_local_export{"Cannot export '{}'. Only local declarations can be exported from a module"};
constexpr Message export_already_declared{"Export '{}' has already been declared"};
constexpr Message export_conflict{"Export declaration conflicts with exported declaration of '{}'"};
constexpr Message type_only_import_alias{
    "An import alias cannot reference a declaration that was exported using 'export type'"};

void report_export_conflict(SemanticBuilder& b, NodeId specifier, NodeId earlier, bool already_declared) {
  push_semantic_diagnostic_owned(
      b, specifier, already_declared ? export_already_declared : export_conflict,
      node_name_text(b.ast, b.ast.get<ExportSpecifier>(specifier).exported),
      {{"the existing export is declared here", earlier}, {"this export conflicts with it", specifier}});
}

void report_type_only_import_alias(SemanticBuilder& b, NodeId module_reference, NodeId specifier) {
  push_semantic_diagnostic(b, module_reference, type_only_import_alias,
                           {{"the declaration was exported as type-only here", specifier},
                            {"this import alias references it here", module_reference}});
}

void report(SemanticBuilder& b, const ExportProblem& problem) {
  const auto [rule, specifier, earlier] = problem;
  // Redeclared and conflicting exports carry an earlier node, the other export problems do not.
  // The name in the message differs too: for export { a as b }, a conflict speaks of b, but an
  // undefined or non-local export of a.
  if (earlier) return report_export_conflict(b, specifier, *earlier, rule == Rule::RedeclaredExports);
  const std::string_view name = node_name_text(b.ast, b.ast.get<ExportSpecifier>(specifier).local);
  if (rule == Rule::UndefinedExports) return report_export_not_defined(b, specifier, name);
  push_semantic_diagnostic_owned(b, specifier, non_local_export, name);
}

void report(SemanticBuilder& b, const DeclarationProblem& problem) {
  const auto alias = b.ast.get<TsImportEqualsDeclaration>(problem.alias);
  // This problem lies in what the alias refers to, so it is shown at the module reference, while a
  // redeclaration is shown at the alias's own name.
  if (problem.rule == Rule::TypeOnlyImportAlias) {
    return report_type_only_import_alias(b, alias.module_reference, problem.other);
  }
  report_redeclaration(b, b.ast.name(alias.id), alias.id, problem.other, problem.other_flags);
}

template <typename Problem>
void report_enabled(SemanticBuilder& b, const std::vector<Problem>& problems) {
  for (const Problem& problem : problems) {
    if (b.rules.has(problem.rule)) report(b, problem);
  }
}

}  // namespace

void bind_program(SemanticBuilder& b) {
  // Hoisting can renumber the declarations, so it must come before anything that keeps their ids.
  hoist_annex_b_functions(b.table, b.scopes);
  const AliasProblems problems = resolve_export_aliases(b.table, b.scopes);
  report_enabled(b, problems.exports);
  report_enabled(b, problems.declarations);
}

}  // namespace kiv::semantic
