// The types that begin with a word: keyword types, references, queries, import types and the prefix operators.
#include "parser/expressions/expressions.h"
#include "parser/expressions/literals.h"
#include "parser/speculation.h"
#include "parser/typescript/type_grammar.h"

namespace kiv {
namespace {

// Chooses a rule for a type by its first token and builds the node. Plain identifiers become named
// types, tokens that aren't words go to the bracketed types, and the remaining words pass through
// a switch whose default is a named type again. Some keywords may also be names, so their rules
// look at the token behind the word and turn to a type reference where it calls for one. Dotted
// names and type arguments go through shared helpers, so references, queries and import types
// treat them alike.
constexpr Message missing_name_after_dot{"Expected an identifier after '.'",
                                         "A qualified name must end with an identifier"};
constexpr Message missing_import_type_paren{"Expected '(' after 'import' in an import type",
                                            "An import type is written 'import(\"module\").Foo'"};
constexpr Message unclosed_import_type{"Expected ')' to close an import type",
                                       "An import type's argument list must end with ')'"};

// On the next line, a `<` begins something else, such as a generic call signature.
MaybeParsed parse_type_arguments_on_same_line(Parser& p) {
  // `<<` counts as an opening too, because the lexer joins the first two angles of `A<<T>() =>
  // void>`. When nothing opens here the result is absent, not a failure, and the token is left for
  // the caller.
  if (!at(p, TokenKind::Less, TokenKind::ShiftLeft) || p.token.newline_before()) return absent;
  return parse_type_arguments_after_name(p);
}

// Called at the dot. On success the name is the current token and still has to be consumed.
Status advance_to_name_after_dot(Parser& p) {
  TRY(advance_token(p));
  if (!at_word(p)) return fail_expected(p, missing_name_after_dot);
  return success;
}

[[gnu::noinline]] Parsed parse_named_type(Parser& p) {
  TRY_LET(name, parse_name<IdentifierReference>(p));
  return parse_type_reference(p, name);
}

template <typename KeywordLayout>
[[gnu::noinline]] Parsed parse_reserved_keyword_type(Parser& p) {
  // Pushed before the advance, while the token still has the span of the keyword. There is no
  // check for a dot, as a reserved word can't begin a qualified name.
  const NodeId type = p.ast.push(p.token.span(), KeywordLayout{});
  TRY(advance_token(p));
  return type;
}

// A word that isn't reserved may also name a namespace, as in `string.Format`. The word is consumed before the token
// after it is looked at, which spares the keyword a lookahead: 26 instructions for each of lib.dom.d.ts's 7,000.
template <typename KeywordLayout>
[[gnu::noinline]] Parsed parse_keyword_type(Parser& p) {
  const Token word = p.token;
  // Going back takes both the lexer state and the token, so after a failure the keyword is the
  // current token again.
  const LexerSnapshot before_next = snapshot(p.lexer);
  if (failed(advance(p.lexer, p.token))) [[unlikely]] {
    // A lookahead that can't read the next token fails without a word.
    restore(p.lexer, before_next);
    p.token = word;
    return failure;
  }
  // Anything but a dot settles it as the keyword. In `string.Format` the same span becomes a
  // reference instead, and the dot is left for parse_type_reference.
  if (!at(p, TokenKind::Dot)) return p.ast.push(word.span(), KeywordLayout{});
  const NodeId name = p.ast.push(word.span(), IdentifierReference{StringRef::of_source(word.span())});
  return parse_type_reference(p, name);
}

// , AssignmentExpression ,?
MaybeParsed parse_import_type_options(Parser& p) {
  TRY_LET(has_comma, eat(p, TokenKind::Comma));
  // In `import("m",)` the comma is only a trailing one, so there are no options.
  if (!has_comma || at(p, TokenKind::RightParen)) return absent;
  TRY_LET(options, parse_assignment_expression(p));
  // The result doesn't matter, since a comma after the options is optional. A further argument
  // fails at the `)` that the caller expects.
  TRY(eat(p, TokenKind::Comma));
  return options;
}

MaybeParsed parse_import_type_qualifier(Parser& p) {
  if (!at(p, TokenKind::Dot)) return absent;
  TRY(advance_to_name_after_dot(p));
  TRY_LET(name, parse_name<IdentifierName>(p));
  // In `import("m").A.B` the first dot and A are taken above, and this call adds B.
  return parse_qualified_name(p, name);
}

// import ( String Options? ) Qualifier? TypeArguments?
[[gnu::noinline]] Parsed parse_import_type(Parser& p) {
  const Offset start = p.token.start;
  TRY(bump_token(p));
  TRY(expect(p, TokenKind::LeftParen, missing_import_type_paren));
  TRY_LET(argument, parse_string_literal(p));
  TRY_LET(options, parse_import_type_options(p));
  TRY(expect(p, TokenKind::RightParen, unclosed_import_type));
  TRY_LET(qualifier, parse_import_type_qualifier(p));
  TRY_LET(type_arguments, parse_type_arguments_on_same_line(p));
  return finish(p, start, TsImportType{argument, options, qualifier, type_arguments});
}

// this
// this is Type
[[gnu::noinline]] Parsed parse_this_type(Parser& p) {
  const Offset start = p.token.start;
  TRY_LET(type, parse_single_token<TsThisType>(p));
  // `start` lies before `this`, so a predicate such as `this is Foo` covers the whole phrase.
  return is_predicate_is(p.token) ? parse_type_predicate(p, start, type, PredicateKind::Is) : type;
}

// typeof ImportType
// typeof Name TypeArguments?
[[gnu::noinline]] Parsed parse_type_query(Parser& p) {
  const Offset start = p.token.start;
  TRY(advance_token(p));
  if (at(p, TokenKind::Import)) {
    TRY_LET(import_type, parse_import_type(p));
    // Returns at once, because the import type has already taken its own qualifier and type
    // arguments.
    return finish(p, start, TsTypeQuery{.expression_name = import_type});
  }
  TRY_LET(first, at(p, TokenKind::This) ? parse_single_token<ThisExpression>(p)
                                        : parse_identifier<IdentifierReference>(p, IdentifierRole::Name));
  TRY_LET(name, parse_qualified_name(p, first));
  // Stricter than the helper, which would also accept `<<`. Here that token stays unread.
  TRY_LET(type_arguments, at(p, TokenKind::Less) ? parse_type_arguments_on_same_line(p) : absent);
  return finish(p, start, TsTypeQuery{name, type_arguments});
}

[[gnu::noinline]] Parsed parse_type_operator(Parser& p, TypeOperatorKind op) {
  // The operand may begin with another operator, as in `keyof readonly T[]`, so each one counts as
  // a level of nesting.
  const NestingGuard nesting(p);
  const Offset start = p.token.start;
  TRY(advance_token(p));
  // A postfix type binds tighter than the operator: `keyof T[]` applies to `T[]`, while in `keyof
  // A | B` the operand is A alone.
  TRY_LET(operand, parse_postfix_type(p));
  return finish(p, start, TsTypeOperator{.type = operand, .op = op});
}

// In `infer T extends U ? X : Y` the `extends` begins a conditional type, where one is allowed.
Parsed parse_infer_constraint(Parser& p) {
  TRY(bump_token(p));
  TRY_LET(constraint, parse_extends_type(p));
  // Failing here makes the attempt give up the constraint, so `extends` can begin the conditional
  // type. In `A extends infer T extends U ? X : Y` conditional types are ruled out after the first
  // `extends`, so U stays the constraint and the `?` belongs to the outer type.
  if (at(p, TokenKind::Question) && !p.context.has(ContextFlag::NoConditionalTypes)) return failure;
  return constraint;
}

// infer Name (extends Type)?
// Kept out of line for the stack that its checkpoint takes.
[[gnu::noinline]] Parsed parse_infer_type(Parser& p) {
  const Offset start = p.token.start;
  TRY(advance_token(p));
  TRY_LET(name, parse_identifier<BindingIdentifier>(p, IdentifierRole::TypeBinding));
  TsTypeParameter parameter{.name = name};
  if (at(p, TokenKind::Extends)) {
    // Not wrapped in TRY, because a failed attempt is no error: the parameter simply has no
    // constraint.
    parameter.constraint =
        speculate(p, type_speculation_key(p, Attempt::InferConstraint), [&] { return parse_infer_constraint(p); });
  }
  // Two nodes with different starts: the type parameter begins at its name, the type around it at
  // `infer`.
  return finish(p, start, TsInferType{finish(p, p.ast.span(name).start, parameter)});
}

// asserts Name (is Type)?
[[gnu::noinline]] Parsed parse_asserts_predicate_or_name(Parser& p) {
  const Offset start = p.token.start;
  // `asserts x` on one line makes the word a keyword. In `asserts | null`, or with a line break
  // behind it, the word names a type.
  TRY_LET(is_predicate, eat_keyword_before(p, [](const Token& next) {
            return is_identifier_name(next.kind) && !next.newline_before();
          }));
  // The word hasn't been consumed in this case, so it is read here as an ordinary name.
  if (!is_predicate) return parse_named_type(p);
  TRY_LET(name, at(p, TokenKind::This) ? parse_single_token<TsThisType>(p)
                                       : parse_identifier<IdentifierName>(p, IdentifierRole::TypeReference));
  return parse_type_predicate(p, start, name, PredicateKind::Asserts);
}

// - Number
Parsed parse_negative_number(Parser& p) {
  const Offset start = p.token.start;
  // Peeks before consuming anything, so a `-` without a number behind it is still the current
  // token on failure.
  if (!is_numeric(peek_next_token(p).kind)) return failure;
  TRY(advance_token(p));
  TRY_LET(number, parse_numeric_literal(p));
  // `-1` becomes a unary minus around the literal 1, and its span includes the sign.
  return finish(p, start, UnaryExpression{.argument = number, .op = UnaryOperator::Minus});
}

Parsed parse_literal(Parser& p) {
  switch (p.token.id()) {
    case TokenId::String: return parse_string_literal(p);
    case TokenId::True:
    case TokenId::False: return parse_boolean_literal(p);
    case TokenId::NoSubstitutionTemplate: return parse_template_literal(p, TemplateUse::Untagged);
    case TokenId::Minus: return parse_negative_number(p);
    // Every token without a case above is taken for a number, so callers must come here only at a
    // literal.
    default: return parse_numeric_literal(p);
  }
}

}  // namespace

[[gnu::noinline]] Parsed parse_literal_type(Parser& p) {
  TRY_LET(literal, parse_literal(p));
  return p.ast.push(p.ast.span(literal), TsLiteralType{literal});
}

Parsed parse_qualified_name(Parser& p, NodeId left) {
  // `A.B.C` is built from the left: first `A.B`, then that node with C, both starting at A.
  // Without a dot `left` comes back unchanged, so callers needn't check first.
  while (at(p, TokenKind::Dot)) {
    TRY(advance_to_name_after_dot(p));
    // Made from the current token, so it has to come before the advance.
    const NodeId right = push_name<IdentifierName>(p, p.token);
    TRY(advance_token(p));
    left = finish(p, p.ast.span(left).start, TsQualifiedName{left, right});
  }
  return left;
}

Parsed parse_type_reference(Parser& p, NodeId first_name) {
  // The first name is already consumed, so the start comes from its node and not from the current
  // token.
  const Offset start = p.ast.span(first_name).start;
  TRY_LET(name, at(p, TokenKind::Dot) ? parse_qualified_name(p, first_name) : first_name);
  TRY_LET(type_arguments, parse_type_arguments_on_same_line(p));
  return finish(p, start, TsTypeReference{name, type_arguments});
}

// The rules above are kept out of line so that this dispatch saves no registers.
Parsed parse_primary_type(Parser& p) {
  if (at(p, TokenKind::Identifier)) return parse_named_type(p);
  // Strings, numbers and brackets leave here, so the switch below deals with words alone.
  if (!at_word(p)) return parse_bracketed_type(p);
  if (at(p, TokenKind::True, TokenKind::False)) return parse_literal_type(p);
  // Must come before the switch, which would take an escaped spelling of `string` for the keyword.
  // `true` and `false` are tested earlier and stay literals even when escaped.
  if (p.token.escaped()) return parse_named_type(p);
  switch (p.token.id()) {
    case TokenId::AnyKeyword: return parse_keyword_type<TsAnyKeyword>(p);
    case TokenId::BigIntKeyword: return parse_keyword_type<TsBigIntKeyword>(p);
    case TokenId::BooleanKeyword: return parse_keyword_type<TsBooleanKeyword>(p);
    case TokenId::NeverKeyword: return parse_keyword_type<TsNeverKeyword>(p);
    case TokenId::NumberKeyword: return parse_keyword_type<TsNumberKeyword>(p);
    case TokenId::ObjectKeyword: return parse_keyword_type<TsObjectKeyword>(p);
    case TokenId::StringKeyword: return parse_keyword_type<TsStringKeyword>(p);
    case TokenId::SymbolKeyword: return parse_keyword_type<TsSymbolKeyword>(p);
    case TokenId::UndefinedKeyword: return parse_keyword_type<TsUndefinedKeyword>(p);
    case TokenId::UnknownKeyword: return parse_keyword_type<TsUnknownKeyword>(p);
    case TokenId::Null: return parse_reserved_keyword_type<TsNullKeyword>(p);
    case TokenId::Void: return parse_reserved_keyword_type<TsVoidKeyword>(p);
    case TokenId::Keyof: return parse_type_operator(p, TypeOperatorKind::Keyof);
    case TokenId::Readonly: return parse_type_operator(p, TypeOperatorKind::Readonly);
    case TokenId::Unique: return parse_type_operator(p, TypeOperatorKind::Unique);
    case TokenId::Asserts: return parse_asserts_predicate_or_name(p);
    case TokenId::Import: return parse_import_type(p);
    case TokenId::Infer: return parse_infer_type(p);
    case TokenId::This: return parse_this_type(p);
    case TokenId::Typeof: return parse_type_query(p);
    default: return parse_named_type(p);
  }
}

}  // namespace kiv
