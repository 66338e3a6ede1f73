/*
 * Turns literal tokens and property keys into nodes. A literal's raw text is stored as a span of
 * the source, while numbers and strings also get a converted value. parse_property_key chooses a
 * reader by the current token and shares the number and string readers with ordinary expressions.
 * Mistakes with a clear meaning are reported and parsing goes on; an unexpected token fails.
 */
#include "parser/expressions/literals.h"

#include "lexer/token_value.h"
#include "parser/expressions/expressions.h"
#include "parser/identifiers.h"
#include "parser/typescript/types.h"

namespace kiv {
namespace {

constexpr Message expected_string{"Expected a string literal"};
constexpr Message private_key_outside_class{"Private property names are only allowed in class members"};
constexpr Message comma_in_computed_key{"A comma expression in a computed property key must be parenthesized"};
constexpr Message unclosed_signature_key{"Expected ']' to close a computed property key",
                                         "A computed property key is written '[expr]'"};
constexpr Message invalid_property_key{
    "Unexpected token '{}' as property key",
    "Property keys must be identifiers, strings, numbers, or computed expressions [expr]."};
constexpr Message invalid_signature_key{
    "Unexpected token '{}' as signature key",
    "Signature keys must be identifiers, strings, numbers, or computed expressions [expr]."};

[[gnu::noinline]] Parsed parse_computed_key(Parser& p, KeyOwner owner) {
  TRY(advance_token(p));
  // A key such as `[await x]` holds ordinary code, so the rule that makes `await` a name in the
  // parameters of a type is lifted between the brackets.
  const ContextScope scope(p, (p.context | inside_brackets).without(ContextFlag::SignatureParameter));
  NodeId key{};
  TRY_SET(key, p.in_function_type_lookahead ? parse_assignment_expression_scoped(p) : parse_assignment_expression(p));
  if (at(p, TokenKind::Comma)) {
    // After the report the commas are still read, so `[a, b]` gives one SequenceExpression as the
    // key and the parser arrives at `]`.
    push_diagnostic(p, p.token.span(), comma_in_computed_key);
    TRY_SET(key, parse_sequence_expression(p, key));
  }
  TRY(expect(p, TokenKind::RightBracket, owner == KeyOwner::Property ? unclosed_computed_key : unclosed_signature_key));
  return key;
}

[[gnu::noinline]] Parsed parse_longer_number(Parser& p) {
  // A copy, because advancing replaces `p.token` while the span and kind are still needed.
  const Token number = p.token;
  TRY(advance_token(p));
  if (number.kind == TokenKind::BigInt) {
    // The span stops one short to drop the suffix: `10n` is stored as `10`.
    return p.ast.push(number.span(), BigIntLiteral{StringRef::of_source({number.start, number.end - 1})});
  }
  return p.ast.push(number.span(), NumericLiteral{.value = numeric_value(p.lexer.source, number),
                                                  .raw = StringRef::of_source(number.span())});
}

}  // namespace

// Most numbers are a single digit, which needs none of the general conversion.
[[gnu::noinline]] Parsed parse_numeric_literal(Parser& p) {
  const Span span = p.token.span();
  if (span.size() != 1) return parse_longer_number(p);
  TRY(advance_token(p));
  // For `7` the character codes give 55 - 48 = 7. The source is indexed by the saved span, as the
  // current token is already the next one.
  const double digit = p.lexer.source[span.start] - '0';
  return p.ast.push(span, NumericLiteral{.value = digit, .raw = StringRef::of_source(span)});
}

[[gnu::noinline]] Parsed parse_string_literal(Parser& p) {
  const Token string = p.token;
  TRY(expect(p, TokenKind::String, expected_string));
  return p.ast.push(string.span(), StringLiteral{.value = string_value(p.lexer, p.ast.strings, string),
                                                 .raw = StringRef::of_source(string.span())});
}

[[gnu::noinline]] Parsed parse_boolean_literal(Parser& p) {
  return parse_single_token(p, BooleanLiteral{at(p, TokenKind::True)});
}

[[gnu::noinline]] Parsed parse_regexp_literal(Parser& p) {
  // The lexer has read `/` or `/=` as an operator. The token must be rescanned before its spans
  // are taken, or they would not cover the pattern and flags.
  if (const LexerError error = rescan_regexp(p.lexer, p.token); failed(error)) {
    return fail(p, p.token.span(), lexer_error_message(error));
  }
  const RegExpSpans spans = regexp_spans(p.lexer.source, p.token);
  return parse_single_token(
      p, RegExpLiteral{.pattern = StringRef::of_source(spans.pattern), .flags = StringRef::of_source(spans.flags)});
}

Parsed parse_property_key(Parser& p, KeyOwner owner) {
  if (at_word(p)) return parse_name<IdentifierName>(p);
  if (at(p, TokenKind::String)) return parse_string_literal(p);
  if (is_numeric(p.token.kind)) return parse_numeric_literal(p);
  if (at(p, TokenKind::LeftBracket)) return parse_computed_key(p, owner);
  if (!at(p, TokenKind::PrivateName)) {
    return fail_unexpected_token(p, owner == KeyOwner::Property ? invalid_property_key : invalid_signature_key);
  }
  TRY_LET(name, parse_private_identifier(p));
  // The name is returned as the key all the same, so the rest of the object or type is still
  // parsed.
  push_diagnostic(p, p.ast.span(name), private_key_outside_class);
  return name;
}

}  // namespace kiv
