// Import declarations.
#include "parser/identifiers.h"
#include "parser/modules/clauses.h"
#include "parser/modules/modules.h"
#include "parser/statements/statements.h"

namespace kiv {
namespace {

constexpr Message missing_namespace_as{"Expected 'as' after '*' in namespace import",
                                       "Namespace imports must use the form: * as name"};
constexpr Message string_as_local_name{"Import local binding must be an identifier"};
constexpr Message string_without_alias{"String literal imports require an 'as' clause",
                                       "Use: import { \"name\" as localName } from 'module'"};
constexpr Message unclosed_named_imports{"Expected '}' to close named imports"};
constexpr Message missing_imports_after_comma{
    "Expected namespace import (* as name) or named imports ({...}) after ','"};
constexpr Message missing_from{
    "Expected 'from' after import clause",
    "Import statements require 'from' followed by a module specifier: import x from 'module'"};

// What the word after `import` says about the whole declaration, if it is not the default binding.
struct ImportModifier {
  // parse_import_modifier changes at most one of these two fields, and a default-constructed value
  // means that there is no modifier.
  ImportPhase phase = ImportPhase::None;
  ImportOrExportKind kind = ImportOrExportKind::Value;
};

// At `source`, `defer` or `type`, each of which is the binding in `import word from "m"`.
Result<bool> is_import_modifier(Parser& p) {
  // Reading goes through the lookahead, so the word itself is still p.token afterwards.
  // parse_import_modifier consumes it, and only if the answer is true.
  Lookahead ahead(p);
  TRY_LET(next, ahead.next_or_fail());
  // `defer` counts only before a star, as in `import defer * as ns from "m"`. In `import defer
  // from "m"` it is the default binding.
  if (at(p, TokenKind::Defer)) return next.kind == TokenKind::Star;

  const bool is_type = at(p, TokenKind::Type);
  // `from` may be the keyword or a binding of that name, and the token after it decides. `import
  // type from "m"` has a string there, so `type` is the binding; `import type from from "m"` has a
  // second `from`, so `type` is the modifier. `import type from = require("m")` is a type import
  // too, a form open to `type` alone.
  if (next.kind == TokenKind::From) {
    const TokenKind after_from = ahead.next().kind;
    return after_from == TokenKind::From || (is_type && after_from == TokenKind::Assign);
  }
  // `import type x from "m"` gets true by its name and `import type { a } from "m"` by its brace.
  // A comma or `=` gives false, so in `import type, { a } from "m"` and `import type =
  // require("m")` the word is the name being bound.
  return is_identifier_name(next.kind) || (is_type && is_any(next.kind, TokenKind::Star, TokenKind::LeftBrace));
}

Result<ImportModifier> parse_import_modifier(Parser& p) {
  ImportModifier modifier;
  if (at(p, TokenKind::Source)) {
    modifier.phase = ImportPhase::Source;
  } else if (at(p, TokenKind::Defer)) {
    modifier.phase = ImportPhase::Defer;
  } else if (at(p, TokenKind::Type) && p.typescript) {
    // Outside TypeScript `type` takes the last branch and is read as an ordinary default binding.
    modifier.kind = ImportOrExportKind::Type;
  } else {
    return modifier;
  }
  TRY_LET(is_modifier, is_import_modifier(p));
  // `modifier` was already filled in from the word, so a fresh value is returned and the word
  // stays current for the clause to bind.
  if (!is_modifier) return ImportModifier{};
  TRY(bump_token(p));
  return modifier;
}

Parsed parse_default_import(Parser& p) {
  const Offset start = p.token.start;
  TRY_LET(local, parse_binding_name(p));
  return finish(p, start, ImportDefaultSpecifier{local});
}

// * as name
Parsed parse_namespace_import(Parser& p) {
  const Offset start = p.token.start;
  TRY(advance_token(p));
  TRY(expect(p, TokenKind::As, missing_namespace_as));
  TRY_LET(local, parse_binding_name(p));
  return finish(p, start, ImportNamespaceSpecifier{local});
}

// A specifier is first read with names of any kind, and then its last word is checked again as a
// local binding. In `{ a as b }` that word is `b`, in `{ a }` it is `a`, which then serves both as
// the imported name and, through a new BindingIdentifier, as the local one.
Parsed parse_import_specifier(Parser& p) {
  const Offset start = p.token.start;
  TRY_LET(names, parse_module_specifier(p));
  const Token& word = names.last_token;
  if (word.kind == TokenKind::String) {
    // A hard error at once, unlike in an export list, since no later token can turn a string into
    // a binding. `{ a as "x" }` gets the first message and `{ "x" }` the second, which asks for an
    // alias.
    return fail(p, word.span(), names.aliased() ? string_as_local_name : string_without_alias);
  }
  // A plain identifier skips the check. For other words no result is tested here, so the binding
  // is built and the parse goes on either way.
  if (word.kind != TokenKind::Identifier) check_identifier_token(p, word, IdentifierRole::Binding);
  const NodeId local = push_name<BindingIdentifier>(p, word);
  return finish(p, start, ImportSpecifier{.imported = names.first, .local = local, .type_only = names.type_only});
}

// { name, name as local, … }
Result<NodeRun> parse_named_imports(Parser& p) {
  TRY(advance_token(p));
  ListBuilder specifiers(p);
  while (!at(p, TokenKind::RightBrace)) {
    TRY(specifiers.push(parse_import_specifier(p)));
    TRY_LET(more, eat(p, TokenKind::Comma));
    if (!more) break;
  }
  TRY(expect(p, TokenKind::RightBrace, unclosed_named_imports));
  return specifiers.copy_to_extra();
}

// At the comma after a default binding.
Status parse_imports_after_default(Parser& p, ListBuilder& specifiers) {
  // Adds to the caller's builder, which already holds the default specifier, so that the whole
  // clause ends up as one run with the default first.
  TRY(advance_token(p));
  if (at(p, TokenKind::Star)) return specifiers.push(parse_namespace_import(p));
  if (!at(p, TokenKind::LeftBrace)) return fail_expected(p, missing_imports_after_comma);
  TRY_LET(named, parse_named_imports(p));
  // parse_named_imports has already written its own run, so these ids are stored twice: `d, { a, b
  // }` leaves a run of a, b and later one of d, a, b. The loop reads extra_data while push writes
  // to the scratch stack, so the list doesn't change under it.
  for (const NodeId specifier : p.ast.items(named)) specifiers.push(specifier);
  return success;
}

// Everything before `from`.
Result<NodeRun> parse_import_clause(Parser& p, ImportPhase phase) {
  // With no default binding before it, the run of the named imports is the whole clause and needs
  // no second copy.
  if (at(p, TokenKind::LeftBrace)) return parse_named_imports(p);

  ListBuilder specifiers(p);
  if (at(p, TokenKind::Star)) {
    TRY(specifiers.push(parse_namespace_import(p)));
  } else {
    TRY(specifiers.push(parse_default_import(p)));
    // With the source phase a comma is left unread, so `import source x, { y } from "m"` fails in
    // the caller, which expects `from` there.
    if (at(p, TokenKind::Comma) && phase != ImportPhase::Source) TRY(parse_imports_after_default(p, specifiers));
  }
  return specifiers.copy_to_extra();
}

// At the string that names the module.
Parsed finish_import_declaration(Parser& p, Offset start, ImportModifier modifier, NodeRun specifiers) {
  TRY_LET(request, parse_module_request(p));
  TRY(expect_statement_end(p));
  const auto fields = record<ImportDeclaration>(
      p, {.source = request.source, .attributes = request.attributes, .phase = modifier.phase});
  return finish(p, start, ImportDeclaration{.specifiers = specifiers, .import_kind = modifier.kind, .record = fields});
}

}  // namespace

Parsed parse_import_declaration(Parser& p, Offset start) {
  // `import "m"` has no modifier, no clause and no `from`.
  if (at(p, TokenKind::String)) return finish_import_declaration(p, start, {}, {});

  TRY_LET(modifier, parse_import_modifier(p));
  if (p.typescript && at_word(p)) {
    // Only peeks, because parse_import_equals_declaration must be entered at the declared name.
    // The test comes after the modifier, so `import type x = require("m")` arrives there at `x`
    // with its kind set. A phase rules this form out.
    TRY_LET(next, peek_or_fail(p));
    if (next.kind == TokenKind::Assign && modifier.phase == ImportPhase::None) {
      return parse_import_equals_declaration(p, start, modifier.kind);
    }
  }
  TRY_LET(specifiers, parse_import_clause(p, modifier.phase));
  TRY(expect(p, TokenKind::From, missing_from));
  return finish_import_declaration(p, start, modifier, specifiers);
}

Parsed parse_import_statement(Parser& p) {
  const Offset start = p.token.start;
  TRY_LET(next, peek_or_fail(p));
  // Decided before `import` is consumed, since the expression rule has to start at that token.
  if (is_any(next.kind, TokenKind::LeftParen, TokenKind::Dot)) return parse_expression_or_labeled_statement(p);
  TRY(bump_token(p));
  return parse_import_declaration(p, start);
}

}  // namespace kiv
