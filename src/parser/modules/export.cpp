// Export statements.
#include "ast/queries.h"
#include "parser/classes/classes.h"
#include "parser/expressions/expressions.h"
#include "parser/functions/functions.h"
#include "parser/identifiers.h"
#include "parser/modules/clauses.h"
#include "parser/modules/modules.h"
#include "parser/statements/statements.h"
#include "parser/typescript/declarations.h"

namespace kiv {
namespace {

constexpr Message duplicate_export{"Duplicate export modifier"};
constexpr Message missing_declaration{"Expected declaration after 'export'"};
constexpr Message missing_namespace_word{"Expected 'namespace' after 'export as'"};
constexpr Message exported_import{"expected an import-equals declaration after 'export'"};
constexpr Message decorators_on_both_sides{"Decorators cannot appear both before and after export"};
constexpr Message decorators_before_default{"Decorators must follow the default keyword"};

void move_start(Parser& p, NodeId node, Offset start) { p.ast.nodes.set_span(node, {start, p.ast.span(node).end}); }

// Types and ambient declarations leave nothing to export at run time.
bool is_type_only(const Ast& ast, NodeId declaration) {
  // By this test `export declare const a` is a type export, while `export enum E {}` is a value
  // export.
  return ast.is<TsTypeAliasDeclaration, TsInterfaceDeclaration>(declaration) || has_declare(ast, declaration);
}

NodeId finish_export_declaration(Parser& p, Offset start, NodeId declaration,
                                 ImportOrExportKind export_kind = ImportOrExportKind::Value) {
  const auto fields = record<ExportNamedDeclaration>(p, {});
  return finish(p, start,
                ExportNamedDeclaration{.declaration = declaration, .export_kind = export_kind, .record = fields});
}

// What follows `export default`.
Parsed parse_default_value(Parser& p) {
  // The value's own start, so a default class or function doesn't span the words `export default`.
  const Offset start = p.token.start;
  if (at(p, TokenKind::Function)) return parse_function(p, start, {.default_export = true});
  if (at(p, TokenKind::Class, TokenKind::At)) {
    // Runs for a plain `class` as well, where there are no decorators to read.
    TRY_LET(decorators, parse_decorators(p));
    return parse_class(p, start, {.default_export = true}, decorators);
  }
  if (at(p, TokenKind::Async)) {
    // `async` may also begin an arrow function or be a plain name, so it is consumed only when
    // `function` follows on the same line. Otherwise it stays in place for the expression parser
    // below.
    TRY_LET(is_function, peek_is_on_same_line(p, TokenKind::Function));
    if (is_function) {
      TRY(bump_token(p));
      return parse_function(p, start, {.async = true, .default_export = true});
    }
  }
  if (p.typescript && at(p, TokenKind::Interface)) return parse_interface_declaration(p, start, DeclareKeyword::Absent);
  // `abstract` is likewise an ordinary name unless `class` follows on its line.
  if (p.typescript && at(p, TokenKind::Abstract)) {
    TRY_LET(is_class, peek_is_on_same_line(p, TokenKind::Class));
    if (is_class) {
      TRY(bump_token(p));
      return parse_class(p, start, {.default_export = true, .abstract = true});
    }
  }
  // Only this path asks for a statement end; the declarations above return without one. The comma
  // operator is left out, so `export default a, b` fails at the comma.
  TRY_LET(expression, parse_assignment_expression(p));
  TRY(expect_statement_end(p));
  return expression;
}

Parsed parse_default_export(Parser& p, Offset start) {
  TRY(bump_token(p));
  TRY_LET(value, parse_default_value(p));
  return finish(p, start, ExportDefaultDeclaration{value});
}

// export = Expression
Parsed parse_export_assignment(Parser& p, Offset start) {
  TRY(advance_token(p));
  TRY_LET(expression, parse_assignment_expression(p));
  TRY(expect_statement_end(p));
  return finish(p, start, TsExportAssignment{expression});
}

// export as namespace Name
Parsed parse_namespace_export(Parser& p, Offset start) {
  TRY(bump_token(p));
  TRY(expect(p, TokenKind::Namespace, missing_namespace_word));
  TRY_LET(id, parse_identifier<IdentifierName>(p, IdentifierRole::TypeReference));
  TRY(expect_statement_end(p));
  return finish(p, start, TsNamespaceExportDeclaration{id});
}

// export import name = …, where a modifier before `import` is allowed and means nothing.
Parsed parse_exported_import(Parser& p, Offset start) {
  const bool has_modifier = !at(p, TokenKind::Import);
  if (has_modifier) TRY(bump_token(p));
  // The import gets its own start, after `export` and the modifier, because the export node that
  // wraps it begins at `export`.
  const Offset import_start = p.token.start;
  TRY(bump_token(p));
  TRY_LET(declaration, parse_import_declaration(p, import_start));
  if (p.ast.is<TsImportEqualsDeclaration>(declaration)) return finish_export_declaration(p, start, declaration);

  // Any other import is an error here. After a bare `export` it is kept as the statement, with its
  // span widened to take in `export`; after a modifier the parse fails.
  push_diagnostic(p, p.ast.span(declaration), exported_import);
  if (has_modifier) return failure;
  move_start(p, declaration, start);
  return declaration;
}

// Absent, with nothing consumed, when the export is one that JavaScript has too.
MaybeParsed parse_typescript_export(Parser& p, Offset start) {
  if (at(p, TokenKind::As)) return parse_namespace_export(p, start);
  if (at(p, TokenKind::Assign)) return parse_export_assignment(p, start);
  if (at(p, TokenKind::Import)) return parse_exported_import(p, start);
  if (at(p, TokenKind::Static, TokenKind::Public, TokenKind::Private)) {
    TRY_LET(is_import, peek_is_on_same_line(p, TokenKind::Import));
    // Without `import` on the same line nothing has been consumed, and the word is tried below as
    // the start of a declaration.
    if (is_import) return parse_exported_import(p, start);
  }
  if (at(p, TokenKind::Type)) {
    // `type` is consumed only before `*` or `{`. In `export type A = B` it belongs to the alias,
    // whose parser has to see it.
    TRY_LET(next, peek_or_fail(p));
    if (is_any(next.kind, TokenKind::Star, TokenKind::LeftBrace)) {
      TRY(bump_token(p));
      if (at(p, TokenKind::Star)) return parse_export_all(p, start, ImportOrExportKind::Type);
      return parse_export_specifiers(p, start, ImportOrExportKind::Type);
    }
  }

  TRY_LET(is_declaration, is_ts_declaration_start(p));
  if (!is_declaration) return absent;
  TRY_LET(declaration, parse_ts_declaration(p));
  const auto export_kind = is_type_only(p.ast, declaration) ? ImportOrExportKind::Type : ImportOrExportKind::Value;
  return finish_export_declaration(p, start, declaration, export_kind);
}

Parsed parse_exported_variables(Parser& p, VariableKind kind) {
  const Offset start = p.token.start;
  TRY(bump_token(p));
  return parse_variable_statement(p, start, kind);
}

Parsed parse_exported_const(Parser& p) {
  if (p.typescript) {
    // A peek leaves `const` in place, so that either path can take its start from it: `const enum
    // E {}` spans from `const`, and so does `const a = 1`.
    TRY_LET(next, peek_or_fail(p));
    if (next.kind == TokenKind::Enum) {
      const Offset start = p.token.start;
      TRY(bump_token(p));
      return parse_enum_declaration(p, start, EnumModifier::Const);
    }
  }
  return parse_exported_variables(p, VariableKind::Const);
}

Parsed parse_exported_async_function(Parser& p) {
  const Offset start = p.token.start;
  // A line break after `async` makes it no modifier, and so leaves nothing to export. On the same line the function
  // parser names what is missing. What can't be lexed is left for the advance to report.
  if (peek_next_token(p).newline_before()) return fail_expected(p, missing_declaration);
  TRY(bump_token(p));
  return parse_function(p, start, {.async = true});
}

// The declaration starts at its own first word, and the export node around it starts at `export`.
Parsed parse_exported_declaration(Parser& p) {
  switch (p.token.id()) {
    case TokenId::Function: return parse_function(p, p.token.start, {});
    case TokenId::Async: return parse_exported_async_function(p);
    case TokenId::Class: return parse_class(p, p.token.start, {});
    case TokenId::Var: return parse_exported_variables(p, VariableKind::Var);
    case TokenId::Let: return parse_exported_variables(p, VariableKind::Let);
    case TokenId::Const: return parse_exported_const(p);
    default: return fail_expected(p, missing_declaration);
  }
}

Parsed parse_after_export(Parser& p, Offset start) {
  if (at(p, TokenKind::Star)) return parse_export_all(p, start, ImportOrExportKind::Value);
  if (at(p, TokenKind::LeftBrace)) return parse_export_specifiers(p, start, ImportOrExportKind::Value);
  if (at(p, TokenKind::Default)) return parse_default_export(p, start);
  if (at(p, TokenKind::At)) return parse_export_with_decorators(p, start, ExportForm::Named, {});
  if (p.typescript) {
    // Tried before the JavaScript declarations, which would refuse the TypeScript forms as missing
    // declarations. When it gives absent, the current token is unchanged and the same word is
    // tried again below.
    TRY_LET(statement, parse_typescript_export(p, start));
    if (statement) return *statement;
  }
  TRY_LET(declaration, parse_exported_declaration(p));
  return finish_export_declaration(p, start, declaration);
}

// Function and class nodes serve for expressions as well, so their type alone doesn't tell and the
// flag has to be read.
bool is_default_declaration(const Ast& ast, NodeId value) {
  if (const auto function = ast.get_if<Function>(value)) return !function->is_expression;
  if (const auto class_node = ast.get_if<Class>(value)) return !class_node->is_expression;
  return ast.is<TsFunction, TsInterfaceDeclaration>(value);
}

// Absent when a default export holds a mere expression, such as `export default a + b`, whose span
// must stay as it is.
OptionalNodeId exported_declaration(const Ast& ast, NodeId statement) {
  if (const auto named = ast.get_if<ExportNamedDeclaration>(statement)) return named->declaration;
  const auto by_default = ast.get_if<ExportDefaultDeclaration>(statement);
  if (by_default && is_default_declaration(ast, by_default->declaration)) return by_default->declaration;
  return absent;
}

// At a second `export`. The surplus words count as modifiers of the declaration, and so become part of its span.
[[gnu::cold]] Parsed parse_repeated_export(Parser& p, Offset start) {
  // In `export export class A {}` the statement starts at 0, the repeat at 7 and the class at 14;
  // the class is then moved to start at 7.
  const Offset first_repeat = p.token.start;
  while (at(p, TokenKind::Export)) {
    push_diagnostic(p, p.token.span(), duplicate_export);
    TRY(bump_token(p));
  }
  TRY_LET(statement, parse_after_export(p, start));
  if (const OptionalNodeId declaration = exported_declaration(p.ast, statement)) {
    move_start(p, *declaration, first_repeat);
  }
  return statement;
}

// Keeps source order. With nothing to put in front, the second run is returned as it is and not
// copied.
NodeRun concatenate(Parser& p, NodeRun first, NodeRun second) {
  if (first.empty()) return second;
  ListBuilder both(p);
  for (const NodeId item : p.ast.items(first)) both.push(item);
  for (const NodeId item : p.ast.items(second)) both.push(item);
  return both.copy_to_extra();
}

}  // namespace

Parsed parse_export(Parser& p) {
  // An `export` in a TypeScript module block doesn't make the file a module, so only one at the
  // module's own top level settles the goal.
  if (p.statement_context == StatementContext::ModuleTopLevel && !p.context.has(ContextFlag::InTsModuleBlock)) {
    commit_module_goal(p);
  }
  const Offset start = p.token.start;
  TRY(bump_token(p));
  return at(p, TokenKind::Export) ? parse_repeated_export(p, start) : parse_after_export(p, start);
}

Parsed parse_export_with_decorators(Parser& p, Offset start, ExportForm form, NodeRun earlier_decorators) {
  NodeRun decorators = earlier_decorators;
  // Ends up at the last group of decorators after `export`, or at the class itself if all of them
  // came earlier, so the class never spans back over `export`.
  Offset class_start = p.token.start;
  // There is a second round only in `export @a default @b class`.
  while (at(p, TokenKind::At)) {
    class_start = p.token.start;
    TRY_LET(group, parse_decorators(p));
    // Tests the earlier run and not the joined one, which in a second round already holds the
    // first group and would make `export @a default @b class` count as decorated on both sides of
    // `export`.
    if (!earlier_decorators.empty()) push_diagnostic(p, span_from(p, class_start), decorators_on_both_sides);
    decorators = concatenate(p, decorators, group);
    // A soft error: `default` is consumed and the form becomes Default, so this test can't succeed
    // twice. The decorators read so far are kept for the class.
    if (form == ExportForm::Named && at(p, TokenKind::Default)) {
      TRY(bump_token(p));
      push_diagnostic(p, span_from(p, class_start), decorators_before_default);
      form = ExportForm::Default;
    }
  }

  const bool is_default = form == ExportForm::Default;
  TRY_LET(declaration, parse_class(p, class_start, {.default_export = is_default}, decorators));
  if (is_default) return finish(p, start, ExportDefaultDeclaration{declaration});
  return finish_export_declaration(p, start, declaration);
}

}  // namespace kiv
