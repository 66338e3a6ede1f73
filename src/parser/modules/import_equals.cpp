// TypeScript's `import name = require("m")` and `import name = a.b`.
#include "parser/expressions/literals.h"
#include "parser/identifiers.h"
#include "parser/modules/modules.h"
#include "parser/statements/statements.h"

namespace kiv {
namespace {

constexpr Message missing_equals{
    "Expected '=' in import equals declaration",
    "An import equals declaration is written 'import x = Foo.Bar' or 'import x = require(\"m\")'"};
constexpr Message unclosed_require{"Expected ')' to close 'require'"};

// require ( "m" )
Parsed parse_external_module_reference(Parser& p) {
  const Offset start = p.token.start;
  // Steps over `require` and then `(`. Neither is checked here, because parse_module_reference has
  // already seen both.
  TRY(bump_token(p));
  TRY(advance_token(p));
  TRY_LET(module, parse_string_literal(p));
  TRY(expect(p, TokenKind::RightParen, unclosed_require));
  return finish(p, start, TsExternalModuleReference{module});
}

// name . name . …
Parsed parse_entity_name(Parser& p) {
  // Stays at the first name, so each qualified name spans everything from there. `a.b.c` becomes
  // `a.b` first, which is then the left side of the node ending in `c`. The loop builds this depth
  // without recursion, so a long chain needs no more stack.
  const Offset start = p.token.start;
  NodeId name;
  TRY_SET(name, parse_identifier<IdentifierReference>(p, IdentifierRole::TypeReference));
  while (at(p, TokenKind::Dot)) {
    TRY(advance_token(p));
    TRY_LET(right, parse_identifier<IdentifierName>(p, IdentifierRole::TypeReference));
    name = finish(p, start, TsQualifiedName{.left = name, .right = right});
  }
  return name;
}

Parsed parse_module_reference(Parser& p) {
  // `require` is special only before a parenthesis. In `import x = require.a` it is an ordinary
  // first name.
  if (at(p, TokenKind::Require)) {
    TRY_LET(next, peek_or_fail(p));
    if (next.kind == TokenKind::LeftParen) return parse_external_module_reference(p);
  }
  return parse_entity_name(p);
}

}  // namespace

Parsed parse_import_equals_declaration(Parser& p, Offset start, ImportOrExportKind kind) {
  TRY_LET(id, parse_binding_name(p));
  TRY(expect(p, TokenKind::Assign, missing_equals));
  TRY_LET(reference, parse_module_reference(p));
  // Has to precede finish, which takes the end of the span from the last token consumed.
  TRY(expect_statement_end(p));
  return finish(p, start,
                TsImportEqualsDeclaration{
                    .id = id, .module_reference = reference, .type_only = kind == ImportOrExportKind::Type});
}

}  // namespace kiv
