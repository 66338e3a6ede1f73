// The primary types that begin with a punctuator or a literal: tuples, parenthesized types, template literal types,
// object types and the prefix forms of JSDoc.
#include "parser/expressions/literals.h"
#include "parser/typescript/type_grammar.h"

namespace kiv {
namespace {

constexpr Message unclosed_parenthesized_type{"Expected ')' to close a parenthesized type",
                                              "Each '(' in a type must be matched by a ')'"};
constexpr Message unclosed_tuple_type{"Expected ']' to close a tuple type",
                                      "Each '[' in a tuple type must be matched by a ']'"};
constexpr Message missing_tuple_label_colon{"Expected ':' after named tuple element label"};
constexpr Message unclosed_template_type{"Expected '}' to close template type interpolation",
                                         "Template type interpolations must be closed with '}'"};

// ( Type )
Parsed parse_parenthesized_type(Parser& p) {
  using enum TokenKind;
  const Offset start = p.token.start;
  TRY(advance_token(p));
  // The advance comes first, so `at` looks at the token inside the parenthesis, while `start` is
  // still the offset of the `(`. Only the parenthesis recorded in `leading_paren` can take the
  // `parse_type` path, and not when `default`, `const`, `export` or `in` follows it.
  const bool checks_start = p.leading_paren == start && !at(p, Default, Const, Export, In);
  TRY_LET(type, checks_start ? parse_type(p) : parse_annotation_type(p));
  TRY(expect(p, RightParen, unclosed_parenthesized_type));
  return finish(p, start, TsParenthesizedType{type});
}

// The `?` of `[T?]` has been read as JSDoc's.
Parsed parse_tuple_element_type(Parser& p) {
  TRY_LET(type, parse_type(p));
  // Only the outermost node is looked at. For `[T?]` it is the postfix nullable type, which is
  // replaced by an optional type over the same span. In `[(T?)]` it is a parenthesized type, so
  // the nullable type inside stays, as does the prefix form `[?T]`.
  const auto nullable = p.ast.get_if<TsJsDocNullableType>(type);
  if (!nullable || !nullable->postfix) return type;
  return p.ast.push(p.ast.span(type), TsOptionalType{nullable->type});
}

// ... Operand
template <typename ParseOperand>
Parsed parse_rest_type(Parser& p, ParseOperand parse_operand) {
  const Offset start = p.token.start;
  TRY(advance_token(p));
  TRY_LET(operand, parse_operand(p));
  return finish(p, start, TsRestType{operand});
}

// Looks ahead without consuming the word. `[a: T]` is settled by the first token, while `[a?: T]`
// needs the second, because `[a?]` is an optional element whose type is `a`.
Result<bool> is_tuple_label(Parser& p) {
  if (!at_word(p)) return false;
  const std::string_view rest = p.lexer.source.substr(p.token.end);
  // Spares the lookahead where the source text already gives the answer. In `[a, b]` a comma
  // touches the `a`, so it can't be a label, but in `[a : T]` the colon is found only by reading
  // past the space.
  if (!rest.starts_with(':') && !rest.starts_with('?') && !trivia_may_follow(p)) return false;
  Lookahead ahead(p);
  TRY_LET(first, ahead.next_or_fail());
  if (first.kind != TokenKind::Question) return first.kind == TokenKind::Colon;
  TRY_LET(second, ahead.next_or_fail());
  return second.kind == TokenKind::Colon;
}

// Label ?? : ...? Type
Parsed parse_named_tuple_member(Parser& p) {
  const Offset start = p.token.start;
  TRY_LET(label, parse_name<IdentifierName>(p));
  TRY_LET(optional, eat(p, TokenKind::Question));
  TRY(expect(p, TokenKind::Colon, missing_tuple_label_colon));
  // A `?` before the colon sets `optional` on the member. One after the type, as in `[a: T?]`,
  // makes the type itself a `TsOptionalType`.
  TRY_LET(type, at(p, TokenKind::Ellipsis) ? parse_rest_type(p, parse_annotation_type) : parse_tuple_element_type(p));
  return finish(p, start, TsNamedTupleMember{.label = label, .element_type = type, .optional = optional});
}

// A template parameter and not an argument, so that each form can be handed to `parse_rest_type`
// as a function of the parser alone. For `...a: T` the rest type ends up around the named member.
template <bool is_rest>
Parsed parse_tuple_element(Parser& p) {
  TRY_LET(labelled, is_tuple_label(p));
  if (!labelled) return parse_tuple_element_type(p);
  // A label is read as a name and never reaches `parse_type`, so its first token is checked here.
  // After `...` the check is left out.
  if (!is_rest) TRY(check_type_start_token(p));
  return parse_named_tuple_member(p);
}

// For `[A, ...B]` the first pass takes `[` and pushes `A`, and the second takes the comma and
// pushes the rest type. Testing for `]` right after the advance is what admits both `[]` and the
// trailing comma of `[A,]`. At the end of the source the loop stops too, and `expect` reports the
// missing bracket.
Parsed parse_tuple_type(Parser& p) {
  const Offset start = p.token.start;
  ListBuilder elements(p);
  do {
    TRY(advance_token(p));  // The `[` or a comma.
    if (at(p, TokenKind::RightBracket, TokenKind::Eof)) break;
    TRY(elements.push(at(p, TokenKind::Ellipsis) ? parse_rest_type(p, parse_tuple_element<true>)
                                                 : parse_tuple_element<false>(p)));
  } while (at(p, TokenKind::Comma));
  TRY(expect(p, TokenKind::RightBracket, unclosed_tuple_type));
  return finish(p, start, TsTupleType{elements.copy_to_extra()});
}

// Each substitution is read as a type. A template without any is another token kind, which
// `parse_bracketed_type` sends to `parse_literal_type`.
Parsed parse_template_literal_type(Parser& p) {
  const Offset start = p.token.start;
  TRY_LET(runs, parse_template_parts(p, TemplateUse::Untagged, parse_annotation_type, unclosed_template_type));
  return finish(p, start, TsTemplateLiteralType{runs.quasis, runs.substitutions});
}

// The `{` must be consumed before the two forms can be told apart, so `start` is passed on to keep
// it in the span.
Parsed parse_object_type(Parser& p) {
  const Offset start = p.token.start;
  TRY(advance_token(p));
  return is_mapped_type_start(p) ? parse_mapped_type(p, start) : parse_type_literal(p, start);
}

// ? Type
// ?
Parsed parse_jsdoc_nullable_or_unknown_type(Parser& p) {
  const Offset start = p.token.start;
  TRY(advance_token(p));
  // In `Array<?>` the `>` can't start a type, so the `?` stands alone and the `>` is left for the
  // list to close with.
  if (!is_type_start_token(p.token.kind)) return finish(p, start, TsJsDocUnknownType{});
  TRY_LET(type, parse_annotation_type(p));
  return finish(p, start, TsJsDocNullableType{.type = type});
}

// ! PrimaryType
Parsed parse_jsdoc_non_nullable_type(Parser& p) {
  // `!!!T` recurses through `parse_primary_type` straight back to here, so each `!` has to count
  // as a level of nesting. Since the operand is just a primary type, `!A | B` applies the `!` to
  // `A` alone.
  const NestingGuard nesting(p);
  const Offset start = p.token.start;
  TRY(advance_token(p));
  TRY_LET(type, parse_primary_type(p));
  return finish(p, start, TsJsDocNonNullableType{.type = type});
}

}  // namespace

[[gnu::noinline]] Parsed parse_bracketed_type(Parser& p) {
  switch (p.token.id()) {
    case TokenId::LeftParen: return parse_parenthesized_type(p);
    case TokenId::LeftBracket: return parse_tuple_type(p);
    case TokenId::LeftBrace: return parse_object_type(p);
    case TokenId::TemplateHead: return parse_template_literal_type(p);
    case TokenId::Question: return parse_jsdoc_nullable_or_unknown_type(p);
    case TokenId::Bang: return parse_jsdoc_non_nullable_type(p);
    case TokenId::String:
    case TokenId::NoSubstitutionTemplate:
    case TokenId::Minus: return parse_literal_type(p);
    // A token that begins none of these types gives a bare failure: nothing is consumed and no
    // diagnostic is pushed here.
    default: return is_numeric(p.token.kind) ? parse_literal_type(p) : failure;
  }
}

}  // namespace kiv
