// Mapped types: `{ readonly [K in Keys as Name]?: Value }`.
#include "parser/typescript/type_grammar.h"

namespace kiv {
namespace {

// Tells a mapped type from other types in braces by looking ahead, then parses it into a single
// node. The lookahead consumes nothing, so the parser reads the same tokens again and reports what
// is missing. The modifiers before and after the brackets share one helper, which keeps four cases
// apart: none, plain, `+` and `-`.
constexpr std::string_view modifier_help = "Mapped type '+' and '-' modifiers can only decorate 'readonly' or '?'";
constexpr Message missing_readonly{"Expected 'readonly' after '+' or '-' in a mapped type", modifier_help};
constexpr Message missing_question{"Expected '?' after '+' or '-' in a mapped type", modifier_help};
constexpr Message missing_bracket{"Expected '[' in a mapped type", "A mapped type is written '{ [K in T]: V }'"};
constexpr Message missing_in{"Expected 'in' after the mapped type parameter name",
                             "A mapped type iterates its key with '[K in ConstraintType]'"};
constexpr Message unclosed_parameter{"Expected ']' to close a mapped type parameter",
                                     "A mapped type parameter must be closed with ']'"};
constexpr Message unclosed_mapped_type{"Expected '}' to close a mapped type",
                                       "Each '{' in a mapped type must be matched by a '}'"};

// `readonly` or `?`, perhaps after a sign.
Result<MappedTypeModifier> parse_mapped_type_modifier(Parser& p, TokenKind modifier, const Message& missing) {
  if (!at(p, TokenKind::Plus, TokenKind::Minus)) {
    TRY_LET(present, eat(p, modifier));
    return present ? MappedTypeModifier::Plain : MappedTypeModifier::None;
  }
  const MappedTypeModifier sign = at(p, TokenKind::Plus) ? MappedTypeModifier::Plus : MappedTypeModifier::Minus;
  // Once a sign is read the modifier is required: `-readonly` gives Minus, but `-[` fails with the
  // caller's message.
  TRY(advance_token(p));
  TRY(expect(p, modifier, missing));
  return sign;
}

}  // namespace

bool is_mapped_type_start(Parser& p) {
  using enum TokenKind;
  Lookahead ahead(p);
  // In `-readonly [K in T]` this step must land on `readonly` and the next one on `[`. In `[K in
  // T]` the current token is already the bracket, so neither step is taken.
  if (at(p, Plus, Minus) && ahead.next().kind != Readonly) return false;
  const TokenKind opening = at(p, Plus, Minus, Readonly) ? ahead.next().kind : p.token.kind;
  // Each `next()` moves one token on, so the order of the operands matters: first the name, then
  // `in`. `[key: string]` stops at the colon and is no mapped type.
  return opening == LeftBracket && is_identifier_name(ahead.next().kind) && ahead.next().kind == In;
}

// Begins behind the `{`, so the caller supplies where the node starts.
Parsed parse_mapped_type(Parser& p, Offset start) {
  TRY_LET(readonly, parse_mapped_type_modifier(p, TokenKind::Readonly, missing_readonly));
  TRY(expect(p, TokenKind::LeftBracket, missing_bracket));
  TRY_LET(key, parse_identifier<BindingIdentifier>(p, IdentifierRole::TypeBinding));
  TRY(expect(p, TokenKind::In, missing_in));
  TRY_LET(constraint, parse_annotation_type(p));
  TRY_LET(name_type, parse_type_after(p, TokenKind::As));
  TRY(expect(p, TokenKind::RightBracket, unclosed_parameter));
  TRY_LET(optional, parse_mapped_type_modifier(p, TokenKind::Question, missing_question));
  TRY_LET(value_type, parse_type_after(p, TokenKind::Colon));
  // One separator may follow the value type. A second one, or another member, fails at the `}`
  // below.
  if (at(p, TokenKind::Semicolon, TokenKind::Comma)) TRY(advance_token(p));
  TRY(expect(p, TokenKind::RightBrace, unclosed_mapped_type));
  return finish(p, start,
                TsMappedType{.key = key,
                             .constraint = constraint,
                             .optional = optional,
                             .readonly = readonly,
                             .record = record<TsMappedType>(p, {name_type, value_type})});
}

}  // namespace kiv
