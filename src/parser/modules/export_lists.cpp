// The exports that declare nothing: `export * from "m"` and `export { a, b as c }`.
#include "parser/modules/clauses.h"
#include "parser/statements/statements.h"

namespace kiv {
namespace {

constexpr Message missing_from{"Expected 'from' after export *",
                               "Export all declarations require 'from': export * from 'module'"};
constexpr Message unclosed_export_specifiers{"Expected '}' to close export specifiers"};
constexpr Message string_as_local_name{
    "A string literal cannot be used as an exported binding without 'from'",
    "Use: export { \"name\" } from 'some-module' or export { localName as \"name\" }"};
constexpr Message reserved_local_name{"A reserved word cannot be used as an exported binding without 'from'"};

// Ambient code may declare, and so export, the words that only strict mode reserves.
bool at_reserved_word(const Parser& p) {
  // `if` is refused here in any context, while a word that only strict mode reserves is refused
  // just where the context isn't ambient.
  return is_reserved(p.token.kind) || (is_strict_reserved(p.token.kind) && !p.context.has(ContextFlag::Ambient));
}

// Any name can be passed on from another module, but not any name can be a local binding.
Parsed parse_export_specifier(Parser& p, Diagnostics& errors_without_from) {
  const Offset start = p.token.start;
  // Has to be read before parse_module_specifier moves past the word; afterwards p.token is
  // whatever follows the specifier.
  const bool reserved = at_reserved_word(p);
  TRY_LET(names, parse_module_specifier(p));
  // Neither case fails the specifier, because a `from` after the closing brace can still make it
  // legal. `export { if } from "m"` is fine, `export { if }` is not, and the two look the same at
  // this point.
  if (p.ast.is<StringLiteral>(names.first)) {
    errors_without_from.emplace_back(p.ast.span(names.first), string_as_local_name);
  } else if (reserved) {
    errors_without_from.emplace_back(p.ast.span(names.first), reserved_local_name);
  }
  return finish(p, start, ExportSpecifier{.local = names.first, .exported = names.last, .type_only = names.type_only});
}

// { local, local as name, … }
Result<NodeRun> parse_export_list(Parser& p, Diagnostics& errors_without_from) {
  TRY(advance_token(p));
  ListBuilder specifiers(p);
  // An empty `{}` never enters the loop, and after the comma in `{ a, }` this test sees the brace
  // and ends it. Stopping at Eof as well leaves an unclosed list to the expect below, which names
  // the missing brace.
  while (!at(p, TokenKind::RightBrace, TokenKind::Eof)) {
    TRY(specifiers.push(parse_export_specifier(p, errors_without_from)));
    TRY_LET(more, eat(p, TokenKind::Comma));
    // Without a comma the list has to end here: `{ a b }` leaves the loop at `b` and fails at the
    // expect for the brace.
    if (!more) break;
  }
  TRY(expect(p, TokenKind::RightBrace, unclosed_export_specifiers));
  // Copies the children out before the builder's destructor cuts the shared scratch stack back to
  // its mark.
  return specifiers.copy_to_extra();
}

}  // namespace

// Entered at `*`. The caller passes `start` because the declaration begins earlier than this
// token.
Parsed parse_export_all(Parser& p, Offset start, ImportOrExportKind export_kind) {
  TRY(advance_token(p));
  OptionalNodeId exported;
  TRY_LET(has_name, eat(p, TokenKind::As));
  if (has_name) TRY_SET(exported, parse_module_export_name(p));
  TRY(expect(p, TokenKind::From, missing_from));
  TRY_LET(request, parse_module_request(p));
  // Comes before finish, which ends the node at the last token consumed, so whatever ends the
  // statement lies within its span.
  TRY(expect_statement_end(p));
  return finish(p, start,
                ExportAllDeclaration{
                    .exported = exported,
                    .source = request.source,
                    .export_kind = export_kind,
                    .record = record<ExportAllDeclaration>(p, {request.attributes}),
                });
}

Parsed parse_export_specifiers(Parser& p, Offset start, ImportOrExportKind export_kind) {
  Diagnostics errors_without_from;
  TRY_LET(specifiers, parse_export_list(p, errors_without_from));

  OptionalNodeId source;
  NodeRun attributes;
  TRY_LET(has_source, eat(p, TokenKind::From));
  if (has_source) {
    TRY_LET(request, parse_module_request(p));
    source = request.source;
    attributes = request.attributes;
  } else {
    // Only now is it known that the names are local bindings. A hard error in the list or after
    // `from` returns earlier, and the errors set aside are then dropped with the local list.
    for (Diagnostic& error : errors_without_from) push_diagnostic(p, std::move(error));
  }
  TRY(expect_statement_end(p));
  const auto fields = record<ExportNamedDeclaration>(p, {.specifiers = specifiers, .attributes = attributes});
  return finish(p, start, ExportNamedDeclaration{.source = source, .export_kind = export_kind, .record = fields});
}

}  // namespace kiv
