/*
 * Reads array and object literals with one loop, parse_members, which is given the closing token,
 * the messages and the function that reads a member. For an object that function is
 * parse_property: it reads the key first, or a word that may be a prefix, and lets the next token
 * decide between a method, a value and a shorthand. The literal may yet turn out to be a pattern.
 * Forms whose validity depends on that are therefore accepted here and noted in p.cover.
 */
#include "parser/expressions/collections.h"

#include "parser/expressions/expressions.h"
#include "parser/expressions/literals.h"
#include "parser/functions/functions.h"
#include "parser/identifiers.h"
#include "parser/typescript/types.h"

namespace kiv {
namespace {

// Passed to parse_members as a template argument, so each kind of literal gets its own copy of the
// loop. The closer also decides whether holes are allowed.
struct CollectionSyntax {
  TokenKind closer;
  Message unterminated;
  Message missing_separator;
};

constexpr CollectionSyntax array_syntax{
    TokenKind::RightBracket,
    {"Unterminated array", "Add a closing ']' to complete the array."},
    {"Expected ',' or ']' in array", "Add a comma between elements or close the array with ']'."}};
constexpr CollectionSyntax object_syntax{
    TokenKind::RightBrace,
    {"Unterminated object", "Add a closing '}' to complete the object."},
    {"Expected ',' or '}' in object", "Add a comma between properties or close the object with '}'."}};
constexpr Message invalid_shorthand{"Shorthand property must be an identifier",
                                    "Property keys other than identifiers require an explicit ':' value."};

// What stands before the key of a method.
struct MethodPrefix {
  // Init means neither `get` nor `set`. A default MethodPrefix is thus that of a plain method such
  // as `a() {}`.
  PropertyKind kind = PropertyKind::Init;
  bool async = false;
  bool generator = false;
};

bool at_method_parameters(const Parser& p) { return at(p, TokenKind::LeftParen) || at_opening_angle(p); }

MethodKind method_kind(PropertyKind kind) {
  if (kind == PropertyKind::Init) return MethodKind::Method;
  return kind == PropertyKind::Get ? MethodKind::Get : MethodKind::Set;
}

Parsed parse_method_value(Parser& p, MethodPrefix prefix) {
  // This is the `(` or the `<`, so the function's span leaves out the key and its prefix.
  const Offset start = p.token.start;
  const ContextScope scope(p, inside_function(p.context));
  TRY_LET(type_parameters, parse_optional_type_parameters(p));
  // Set only after the type parameters, so that `async` and `*` affect the parameters and the
  // body. The scope above undoes this change too.
  p.context = with_function_kind(p.context, function_kind(prefix.async, prefix.generator));
  TRY_LET(signature, parse_method_signature(p, type_parameters, method_kind(prefix.kind)));
  TRY_LET(body, parse_function_body(p));
  return finish_function(p, start, {.is_expression = true, .generator = prefix.generator, .async = prefix.async},
                         signature, body);
}

[[gnu::noinline]] Parsed finish_method(Parser& p, Offset start, NodeId key, bool computed, MethodPrefix prefix) {
  // finish_property has already tested this, but parse_prefixed_method has not: `{get a: 1}` fails
  // here.
  if (!at_method_parameters(p)) return fail_expected(p, missing_method_parameters);
  TRY_LET(value, parse_method_value(p, prefix));
  return finish(p, start,
                ObjectProperty{.key = key,
                               .value = value,
                               .property_kind = prefix.kind,
                               .method = prefix.kind == PropertyKind::Init,
                               .computed = computed});
}

Parsed finish_shorthand(Parser& p, const Token& word, NodeId key) {
  // Catches keys that can't stand alone, as in `{"a"}`, `{1}` and `{[a]}`.
  if (!p.ast.is<IdentifierName>(key)) return fail(p, p.ast.span(key), invalid_shorthand);
  // Any word may be a key, but a shorthand is also a reference, so the word is checked only now
  // that no `:` or `(` has followed it.
  check_identifier_token(p, word, IdentifierRole::Reference);
  const NodeId name = p.ast.push(word.span(), IdentifierReference{p.ast.get<IdentifierName>(key).name});
  if (!at(p, TokenKind::Assign))
    return finish(p, word.start, ObjectProperty{.key = key, .value = name, .shorthand = true});

  // `{a = 1}` is valid only if the literal becomes a pattern, which isn't known yet. The default
  // is kept as an assignment to the name, and the property is recorded in p.cover rather than
  // rejected.
  TRY(advance_token(p));
  TRY_LET(default_value, parse_assigned_value(p));
  const Span span = span_from(p, word.start);
  const NodeId value =
      p.ast.push(span, AssignmentExpression{.target = name, .value = default_value, .op = AssignmentOperator::Assign});
  const NodeId property = p.ast.push(span, ObjectProperty{.key = key, .value = value, .shorthand = true});
  p.cover.insert_cover_name(property, span);
  return property;
}

// After a key without a prefix, whose first token was `first`.
Parsed finish_property(Parser& p, const Token& first, NodeId key) {
  const bool computed = first.kind == TokenKind::LeftBracket;
  if (at(p, TokenKind::Colon)) {
    TRY(advance_token(p));
    TRY_LET(value, parse_cover_element(p));
    return finish(p, first.start, ObjectProperty{.key = key, .value = value, .computed = computed});
  }
  if (at_method_parameters(p)) return finish_method(p, first.start, key, computed, {});
  // The fallback for whatever follows the key, so a key with nothing usable after it gets its
  // error there.
  return finish_shorthand(p, first, key);
}

// At the key, or at the `*` before it.
[[gnu::noinline]] Parsed parse_prefixed_method(Parser& p, Offset start, MethodPrefix prefix) {
  // Takes the star of `*a() {}` and of `async *a() {}`. After `get` or `set` a star is left in
  // place for the key reader to meet.
  if (prefix.kind == PropertyKind::Init) TRY_SET(prefix.generator, eat(p, TokenKind::Star));
  // Has to be noted before the key is read, as the `[` is consumed with it.
  const bool computed = at(p, TokenKind::LeftBracket);
  TRY_LET(key, parse_property_key(p, KeyOwner::Property));
  return finish_method(p, start, key, computed, prefix);
}

// `async`, `get` and `set` are prefixes when a key follows, and keys themselves otherwise.
std::optional<MethodPrefix> prefix_of(TokenKind word, const Token& next) {
  using enum TokenKind;
  if (!is_any(word, Async, Get, Set)) return std::nullopt;
  // In `{get: 1}`, `{get() {}}` and `{get}` no key follows, so the word is the key itself.
  if (!is_identifier_name(next.kind) && !is_numeric(next.kind) && !is_any(next.kind, LeftBracket, Star, String)) {
    return std::nullopt;
  }
  if (word != Async) return MethodPrefix{.kind = word == Get ? PropertyKind::Get : PropertyKind::Set};
  // A line break after `async` makes it a key. After `get` and `set` a line break changes nothing.
  return next.newline_before() ? std::nullopt : std::optional(MethodPrefix{.async = true});
}

Parsed parse_property(Parser& p) {
  // A copy, because the parser moves on while the start, the kind and the escapes of this token
  // are still needed.
  const Token first = p.token;
  NodeId key{};
  // `async`, `get` and `set` have token kinds of their own, so a plain identifier can't be a
  // prefix and skips that test.
  if (at(p, TokenKind::Identifier)) {
    TRY_SET(key, parse_name<IdentifierName>(p));
  } else if (at_word(p)) {
    TRY(advance_token(p));
    if (const std::optional<MethodPrefix> prefix = prefix_of(first.kind, p.token)) {
      if (first.escaped()) report_escaped_keyword(p, first.span());
      return parse_prefixed_method(p, first.start, *prefix);
    }
    key = push_name<IdentifierName>(p, first);
  } else if (at(p, TokenKind::Star)) {
    return parse_prefixed_method(p, first.start, {});
  } else {
    TRY_SET(key, parse_property_key(p, KeyOwner::Property));
  }
  return finish_property(p, first, key);
}

[[gnu::noinline]] Parsed parse_spread_member(Parser& p) { return parse_spread_element<parse_cover_element>(p); }

template <const CollectionSyntax& syntax, auto parse_member>
Result<NodeRun> parse_members(Parser& p) {
  // Grows to the end of the last member that was read. For input that ends after `[a, b,` the
  // error covers `[a, b`; input that ends after `[a, b` fails at the missing separator instead.
  Span read_so_far = p.token.span();
  TRY(advance_token(p));
  const ContextScope scope(p, p.context | inside_brackets);
  ListBuilder members(p);
  while (!at(p, syntax.closer)) {
    if (at(p, TokenKind::Eof)) return fail_unterminated(p, read_so_far, syntax.unterminated);
    // The comma after an element is consumed below, so one met here has no element before it.
    // `[a,,b]` gives `a`, a hole and `b`, while `[a,]` gives only `a`.
    if (syntax.closer == TokenKind::RightBracket && at(p, TokenKind::Comma)) {
      TRY(advance_token(p));
      members.push(array_hole);
      continue;
    }
    const bool spread = at(p, TokenKind::Ellipsis);
    TRY_LET(member, spread ? parse_spread_member(p) : parse_member(p));
    members.push(member);
    if (at(p, syntax.closer)) break;
    read_so_far.end = p.lexer.previous_end;
    TRY(expect(p, TokenKind::Comma, syntax.missing_separator));
    // `[...a,]` is a valid array but not a valid pattern, so the comma is noted for later. It is
    // the token just consumed and one character long, hence the `- 1`.
    if (spread && at(p, syntax.closer)) p.cover.insert_trailing_comma(member, span_from(p, p.lexer.previous_end - 1));
  }
  TRY(advance_token(p));
  return members.copy_to_extra();
}

}  // namespace

Result<NodeRun> parse_array_literal(Parser& p) { return parse_members<array_syntax, parse_cover_element>(p); }

Result<NodeRun> parse_object_literal(Parser& p) { return parse_members<object_syntax, parse_property>(p); }

}  // namespace kiv
