// Telling a TypeScript declaration from an expression that begins with the same word, and type aliases.
#include "parser/typescript/declarations.h"

#include "parser/classes/classes.h"
#include "parser/functions/functions.h"
#include "parser/modules/modules.h"
#include "parser/statements/statements.h"
#include "parser/typescript/type_grammar.h"

namespace kiv {
namespace {

constexpr Message missing_alias_equals{"Expected '=' in type alias declaration",
                                       "A type alias is written 'type Foo = Bar'"};
constexpr Message unterminated_intrinsic{"Expected a semicolon after an intrinsic type"};

// The line matters because these words are also plain names. In `type` followed by `Foo` on the
// next line, a semicolon is implied between them and `type` is an expression.
bool is_name_on_same_line(const Token& token) { return is_usable_as_identifier(token.kind) && !token.newline_before(); }

// Whether `word`, which `ahead` stands on, begins a declaration with or without `declare` before it.
Result<bool> begins_ts_declaration(Lookahead& ahead, TokenKind word) {
  using enum TokenKind;
  // `begins_ambient_declaration` passes in whatever word follows `declare`, so others must be
  // turned away before the `default` below, which would take `foo bar` for a declaration.
  if (!is_any(word, Interface, Type, Namespace, Module, Enum, Global, Abstract)) return false;
  TRY_LET(next, ahead.next_or_fail());
  switch (word) {
    case Module: return is_name_on_same_line(next) || is_on_same_line(next, String);
    // `enum` is a reserved word and can't be an expression, so its name may stand on the next
    // line.
    case Enum: return is_usable_as_identifier(next.kind);
    case Global: return next.kind == LeftBrace;
    case Abstract: return is_on_same_line(next, Class);
    default: return is_name_on_same_line(next);
  }
}

// Name =
Result<bool> begins_import_equals(Lookahead& ahead) {
  // Both tokens are needed: `import a = b` may follow `declare`, but `import a from "b"` may not.
  TRY_LET(name, ahead.next_or_fail());
  if (!is_name_on_same_line(name)) return false;
  TRY_LET(equals, ahead.next_or_fail());
  return is_on_same_line(equals, TokenKind::Assign);
}

// function Name
Result<bool> begins_named_function(Lookahead& ahead) {
  TRY_LET(keyword, ahead.next_or_fail());
  if (!is_on_same_line(keyword, TokenKind::Function)) return false;
  TRY_LET(name, ahead.next_or_fail());
  return is_name_on_same_line(name);
}

// After `declare`.
Result<bool> begins_ambient_declaration(Lookahead& ahead) {
  using enum TokenKind;
  TRY_LET(word, ahead.next_or_fail());
  if (word.newline_before()) return false;
  // These words settle the question by themselves. The remaining ones are names or have other
  // uses, so more tokens are read for them.
  if (is_any(word.kind, Var, Let, Const, Function, Class)) return true;
  if (word.kind == Import) return begins_import_equals(ahead);
  if (word.kind == Async) return begins_named_function(ahead);
  return begins_ts_declaration(ahead, word.kind);
}

// The keyword has to be the whole type. When it isn't, the rest is still read as a type.
Parsed parse_intrinsic_type(Parser& p) {
  // Kept because `intrinsic<T>` turns out to be a reference to a type of that name, and by then
  // the parser has moved past the word.
  const Token word = p.token;
  TRY_LET(keyword, parse_single_token<TsIntrinsicKeyword>(p));
  if (at(p, TokenKind::Semicolon) || at_implicit_semicolon(p)) return keyword;
  // Reported while the token that should have been a semicolon is still current. Parsing then goes
  // on, so `intrinsic | B` gives one diagnostic and still yields a whole type.
  report_expected_but_found(p, unterminated_intrinsic);
  TRY_LET(primary, at_opening_angle(p) ? parse_type_reference(p, push_name<IdentifierReference>(p, word)) : keyword);
  return parse_type_continuation(p, primary);
}

Parsed parse_aliased_type(Parser& p) {
  if (at(p, TokenKind::Intrinsic) && !p.token.escaped()) {
    TRY_LET(next, peek_or_fail(p));
    // In `intrinsic.Foo` the word is the first part of a qualified name, so it takes the ordinary
    // path, as does a spelling with escapes.
    if (next.kind != TokenKind::Dot) return parse_intrinsic_type(p);
  }
  return parse_annotation_type(p);
}

// type Name TypeParameters? = Type ;
Parsed parse_type_alias(Parser& p, Offset start, bool declare) {
  TRY(bump_token(p));
  TRY_LET(id, parse_binding_name(p));
  TRY_LET(type_parameters, parse_optional_type_parameters(p));
  TRY(expect(p, TokenKind::Assign, missing_alias_equals));
  TRY_LET(type, parse_aliased_type(p));
  TRY(expect_statement_end(p));
  return finish(p, start, TsTypeAliasDeclaration{id, type_parameters, type, declare});
}

// Reached only after `declare`, since no path without it accepts `var`, `let` or `const`. That is
// why the keyword is always passed as present.
Parsed parse_ambient_variables(Parser& p, Offset start, VariableKind kind) {
  TRY(bump_token(p));
  return parse_variable_statement(p, start, kind, DeclareKeyword::Present);
}

Parsed parse_ambient_const(Parser& p, Offset start) {
  // Consumes `const` only if `enum` is next. For `declare const x` it stays current, and
  // `parse_ambient_variables` consumes it.
  TRY_LET(is_enum, eat_keyword_before(p, [](const Token& next) { return next.kind == TokenKind::Enum; }));
  if (is_enum) return parse_enum_declaration(p, start, EnumModifier::Const | EnumModifier::Declare);
  return parse_ambient_variables(p, start, VariableKind::Const);
}

}  // namespace

// At `declare`, the word to judge is the next token, and at any other word it is the current one.
// Either way `ahead` stands on that word when `begins_ts_declaration` is called, so `declare
// abstract class` and `abstract class` share one test.
Result<bool> peek_ts_declaration(Parser& p) {
  Lookahead ahead(p);
  return at(p, TokenKind::Declare) ? begins_ambient_declaration(ahead) : begins_ts_declaration(ahead, p.token.kind);
}

// Relies on the earlier peek. Modifiers are eaten without checking what they precede, and
// `abstract` is passed on only to a class and `async` only to a function, so elsewhere they would
// be lost silently. `start` is taken first so that the span covers them.
Parsed parse_ts_declaration(Parser& p) {
  const Offset start = p.token.start;
  TRY_LET(declare, eat(p, TokenKind::Declare));
  TRY_LET(abstract, eat(p, TokenKind::Abstract));
  TRY_LET(async, eat(p, TokenKind::Async));
  // Lives until the return, so everything inside the declaration is parsed as ambient. Without
  // `declare` the context is unchanged.
  const ContextScope scope(p, declare ? p.context.with(ContextFlag::Ambient) : p.context);
  switch (p.token.id()) {
    case TokenId::Interface:
      return parse_interface_declaration(p, start, declare ? DeclareKeyword::Present : DeclareKeyword::Absent);
    case TokenId::Type: return parse_type_alias(p, start, declare);
    case TokenId::Enum: return parse_enum_declaration(p, start, EnumModifiers{}.with(EnumModifier::Declare, declare));
    case TokenId::Namespace: return parse_module_declaration(p, start, ModuleKeyword::Namespace, declare);
    case TokenId::Module: return parse_module_declaration(p, start, ModuleKeyword::Module, declare);
    case TokenId::Global: return parse_global_declaration(p, start, declare);
    case TokenId::Class: return parse_class(p, start, {.declare = declare, .abstract = abstract});
    case TokenId::Function: return parse_function(p, start, {.async = async, .declare = declare});
    case TokenId::Var: return parse_ambient_variables(p, start, VariableKind::Var);
    case TokenId::Let: return parse_ambient_variables(p, start, VariableKind::Let);
    case TokenId::Const: return parse_ambient_const(p, start);
    case TokenId::Import:
      // The import parser starts at the name, so the keyword is consumed here, whereas the enum
      // and interface parsers begin at theirs.
      TRY(bump_token(p));
      return parse_import_equals_declaration(p, start, ImportOrExportKind::Value);
    default: return failure;
  }
}

}  // namespace kiv
