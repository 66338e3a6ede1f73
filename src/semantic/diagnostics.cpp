/*
 * Builds the pass's diagnostics and appends them to the builder's list. The push functions turn
 * nodes into source spans at once and attach one label for each template, while the report
 * functions supply the fixed messages for a redeclared name and an undefined export. Each call
 * adds one diagnostic and returns, so the caller carries on.
 */
#include "semantic/diagnostics.h"

#include <fmt/format.h>

namespace kiv::semantic {
namespace {

constexpr Message redeclaration{"Identifier '{}' has already been declared"};
constexpr Message export_not_defined{"Export '{}' is not defined"};

std::vector<DiagnosticLabel> make_labels(const Ast& ast, LabelTemplates templates) {
  std::vector<DiagnosticLabel> labels;
  labels.reserve(templates.size());
  for (const LabelTemplate& label : templates) labels.push_back({label.text, ast.span(label.node)});
  return labels;
}

// The first match wins, so the order decides how a merged symbol is described: a function that is
// also a namespace is "a function", and a class merged with an interface is "a class". Flags that
// match no test end as "a variable".
std::string_view describe_declaration(SymbolFlags flags) {
  using enum SymbolFlag;
  if (flags.has(Function)) return "a function";
  if (flags.has(Class)) return "a class";
  if (flags.has(any::enumeration)) return "an enum";
  if (flags.has(ValueNamespace | Namespace)) return "a namespace";
  if (flags.has(Interface)) return "an interface";
  if (flags.has(TypeAlias)) return "a type alias";
  if (flags.has(TypeImport)) return "a type import";
  if (flags.has(Import)) return "an import";
  if (flags.has(GlobalExportAlias)) return "a global export alias";
  if (flags.has(Parameter)) return "a parameter";
  if (flags.has(CatchParameter)) return "a catch parameter";
  if (flags.has(TypeParameter)) return "a type parameter";
  if (flags.has(EnumMember)) return "an enum member";
  return "a variable";
}

}  // namespace

// The message is used as it stands; one with a hole goes through push_semantic_diagnostic_owned.
void push_semantic_diagnostic(SemanticBuilder& b, NodeId node, const Message& message, LabelTemplates labels) {
  b.diagnostics.emplace_back(b.ast.span(node), message).labels = make_labels(b.ast, labels);
}

void push_semantic_diagnostic_owned(SemanticBuilder& b, NodeId node, const Message& message, std::string_view name,
                                    LabelTemplates labels) {
  b.diagnostics.push_back(Diagnostic::formatted(b.ast.span(node), message, name));
  b.diagnostics.back().labels = make_labels(b.ast, labels);
}

// `node` is the later declaration and carries the message. For a class `x` declared again, the
// first label reads "'x' was first declared as a class here".
void report_redeclaration(SemanticBuilder& b, std::string_view name, NodeId node, NodeId first_node,
                          SymbolFlags first_flags) {
  b.diagnostics.push_back(Diagnostic::formatted(b.ast.span(node), redeclaration, name)
                              .with_label(b.ast.span(first_node), fmt::format("'{}' was first declared as {} here",
                                                                              name, describe_declaration(first_flags)))
                              .with_label(b.ast.span(node), "cannot be redeclared here")
                              .with_help(fmt::format("Consider removing or renaming this declaration of '{}'", name)));
}

void report_export_not_defined(SemanticBuilder& b, NodeId specifier, std::string_view name) {
  push_semantic_diagnostic_owned(b, specifier, export_not_defined, name);
}

}  // namespace kiv::semantic
