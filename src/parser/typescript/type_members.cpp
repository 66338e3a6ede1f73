// The members of object types and interfaces: properties, methods, and call, construct and index signatures.
#include "parser/expressions/literals.h"
#include "parser/typescript/type_grammar.h"

namespace kiv {
namespace {

constexpr Message unclosed_object_type{"Expected '}' to close an object-type body",
                                       "Each '{' in a type must be matched by a '}'"};
constexpr Message missing_member_separator{
    "Expected ';', ',', or newline between type members",
    "Separate type members with ';', ',', or a newline, or close the block with '}'"};
constexpr Message setter_return_type{"A 'set' accessor cannot have a return type annotation"};

constexpr Message no_index_parameter{"An index signature must have exactly one parameter"};
constexpr Message comma_after_index_parameter{
    "An index signature must have exactly one parameter and no trailing comma"};
constexpr Message missing_index_parameter_type{"Expected ':' after index signature parameter name",
                                               "Each index signature parameter requires a type: '[k: string]'"};
constexpr Message unclosed_index_parameters{"Expected ']' to close an index signature parameter list",
                                            "An index signature is written '[name: KeyType]: ValueType'"};
constexpr Message missing_index_value_type{"Expected ':' after index signature parameters",
                                           "An index signature requires a value type: '[k: string]: number'"};

// Name : Type
Parsed parse_index_signature_parameter(Parser& p) {
  // Taken before the name is parsed, so the node's span begins at the name.
  const Offset start = p.token.start;
  TRY_LET(name, parse_identifier<BindingIdentifier>(p, IdentifierRole::TypeBinding));
  // The colon has to be checked here, because `parse_type_annotation` steps over its first token
  // without looking at it.
  if (!at(p, TokenKind::Colon)) return fail_expected(p, missing_index_parameter_type);
  TRY_LET(annotation, parse_type_annotation(p));
  return finish(p, start, TsIndexSignatureParameter{name, annotation});
}

// Starts after the `[` and leaves the `]` to the caller. A wrong number of parameters is only
// reported, and the run that was read is still returned, so the rest of the signature gets parsed:
// `[a: A, b: B]: T` yields one message and two parameters.
Result<NodeRun> parse_index_signature_parameters(Parser& p) {
  if (at(p, TokenKind::RightBracket)) {
    push_diagnostic(p, p.token.span(), no_index_parameter);
    return NodeRun{};
  }
  ListBuilder parameters(p);
  TRY(parameters.push(parse_index_signature_parameter(p)));
  // Reported before the loop, so that a list gets this message once, at its first comma, however
  // many follow. It covers both `[k: string,]` and `[a: A, b: B]`.
  if (at(p, TokenKind::Comma)) push_diagnostic(p, p.token.span(), comma_after_index_parameter);
  while (at(p, TokenKind::Comma)) {
    TRY(advance_token(p));
    // A trailing comma ends the list. Without this test the `]` would be parsed as a parameter
    // name.
    if (at(p, TokenKind::RightBracket)) break;
    TRY(parameters.push(parse_index_signature_parameter(p)));
  }
  return parameters.copy_to_extra();
}

bool is_signature_start(const Token& token) { return is_any(token.kind, TokenKind::LeftParen, TokenKind::Less); }

// This is what tells the accessor word from a member of that name: in `get x(): T` a key follows,
// but in `get: T`, `get?: T` and `get(): T` the next token is no key, and `get` itself is the key.
bool is_key_start(const Token& token) {
  return is_identifier_name(token.kind) || is_numeric(token.kind) ||
         is_any(token.kind, TokenKind::String, TokenKind::LeftBracket);
}

// The newline test lets `readonly` alone on its line be a property of that name, with the next
// line holding another member.
bool may_follow_readonly(const Token& token) {
  return !token.newline_before() &&
         (is_key_start(token) || is_any(token.kind, TokenKind::Ellipsis, TokenKind::LeftBrace, TokenKind::Star));
}

// After the `new` of a construct signature.
Parsed parse_call_or_construct_signature(Parser& p, Offset start, IdentifierRole role, SignatureKind kind) {
  TRY_LET(head, parse_signature_head(p, role, kind));
  TRY_LET(return_type, parse_optional_return_type(p));
  const auto [type_parameters, this_parameter, parameters] = head;
  // The node of a construct signature has no place for a `this` parameter, so only the call
  // signature passes it on.
  if (kind == SignatureKind::Construct)
    return finish(p, start, TsConstructSignatureDeclaration{type_parameters, parameters, return_type});
  return finish(p, start, TsCallSignatureDeclaration{type_parameters, this_parameter, parameters, return_type});
}

Result<MethodSignatureKind> parse_accessor_keyword(Parser& p) {
  if (!at(p, TokenKind::Get, TokenKind::Set)) return MethodSignatureKind::Method;
  // The kind is read off the token before the keyword is eaten, since afterwards the current token
  // is the key.
  const MethodSignatureKind accessor = at(p, TokenKind::Get) ? MethodSignatureKind::Get : MethodSignatureKind::Set;
  // When no key follows, the word stays unread and the caller parses it as the key of a plain
  // member.
  TRY_LET(is_accessor, eat_keyword_before(p, is_key_start));
  return is_accessor ? accessor : MethodSignatureKind::Method;
}

// `method` holds what came before the signature.
Parsed finish_method_signature(Parser& p, Offset start, IdentifierRole role, TsMethodSignature method) {
  TRY_LET(head, parse_signature_head(p, role, SignatureKind::Call));
  TRY_LET(return_type, parse_optional_return_type(p));
  // A setter's return type is reported but kept in the node, so `set x(v: T): void` still gives a
  // complete member.
  if (return_type && method.signature_kind == MethodSignatureKind::Set) {
    push_diagnostic(p, p.ast.span(*return_type), setter_return_type);
  }
  // The signature is split in two: the type parameters go into the node itself, the other parts
  // into a separate record that the node refers to.
  method.type_parameters = head.type_parameters;
  method.record = record<TsMethodSignature>(p, {head.this_parameter, head.parameters, return_type});
  return finish(p, start, method);
}

Parsed parse_property_or_method_signature(Parser& p, Offset start, IdentifierRole role, bool readonly) {
  TRY_LET(kind, parse_accessor_keyword(p));
  // Must be read before the key is parsed, as that consumes the `[`.
  const bool computed = at(p, TokenKind::LeftBracket);
  TRY_LET(key, parse_property_key(p, KeyOwner::Signature));
  TRY_LET(optional, eat(p, TokenKind::Question));
  // An accessor is finished as a method even when no `(` or `<` follows, so `get x: T` never
  // becomes a property.
  if (kind != MethodSignatureKind::Method || is_signature_start(p.token)) {
    return finish_method_signature(
        p, start, role, {.key = key, .signature_kind = kind, .computed = computed, .optional = optional, .record = {}});
  }
  TRY_LET(annotation, parse_optional_type_annotation(p));
  return finish(p, start, TsPropertySignature{key, annotation, computed, optional, readonly});
}

Parsed parse_type_member(Parser& p, IdentifierRole role) {
  const Offset start = p.token.start;
  // If `new` is eaten, the next token is known to be `(` or `<`, so the branch below is certain to
  // run. In `new: T` nothing is eaten and `new` is parsed further down as a property key.
  TRY_LET(construct, at(p, TokenKind::New) ? eat_keyword_before(p, is_signature_start) : false);
  if (is_signature_start(p.token)) {
    return parse_call_or_construct_signature(p, start, role,
                                             construct ? SignatureKind::Construct : SignatureKind::Call);
  }
  TRY_LET(readonly, at(p, TokenKind::Readonly) ? eat_keyword_before(p, may_follow_readonly) : false);
  // A `[` may also open a computed key: `[k: string]: T` is an index signature,
  // `[Symbol.iterator](): T` is a method.
  if (at(p, TokenKind::LeftBracket) && is_index_signature_start(p)) {
    return parse_index_signature(p, start, {.readonly = readonly});
  }
  return parse_property_or_method_signature(p, start, role, readonly);
}

// A `;` or `,` counts as part of the member before it.
Status parse_member_separator(Parser& p, NodeId member) {
  if (at(p, TokenKind::Semicolon, TokenKind::Comma)) {
    // The span has to grow before the token is advanced, while `p.token.end` is still the end of
    // the separator.
    p.ast.nodes.set_span(member, {p.ast.span(member).start, p.token.end});
    return advance_token(p);
  }
  // Nothing is needed before the closing brace or at a line break, but `a: A b: B` on one line
  // fails.
  if (at(p, TokenKind::RightBrace) || p.token.newline_before()) return success;
  return fail_expected(p, missing_member_separator);
}

}  // namespace

// Looks at the two tokens after the `[`. It also accepts `[]:` and `[a, b: B]`, which are no valid
// index signatures, so that `parse_index_signature` can report them precisely instead of their
// being read as computed keys.
bool is_index_signature_start(Parser& p) {
  Lookahead ahead(p);
  const TokenKind first = ahead.next().kind;
  if (first == TokenKind::RightBracket) return ahead.next().kind == TokenKind::Colon;
  return is_identifier_name(first) && is_any(ahead.next().kind, TokenKind::Colon, TokenKind::Comma);
}

// [ Name : Type ] : Type
Parsed parse_index_signature(Parser& p, Offset start, IndexSignatureModifiers modifiers) {
  TRY(advance_token(p));
  TRY_LET(parameters, parse_index_signature_parameters(p));
  TRY(expect(p, TokenKind::RightBracket, unclosed_index_parameters));
  if (!at(p, TokenKind::Colon)) return fail_expected(p, missing_index_value_type);
  TRY_LET(annotation, parse_type_annotation(p));
  return finish(p, start, TsIndexSignature{parameters, annotation, modifiers.readonly, modifiers.is_static});
}

// Expects the `{` to be consumed already and consumes the `}` itself.
Result<NodeRun> parse_type_members(Parser& p, IdentifierRole role) {
  ListBuilder members(p);
  // Stopping at the end of the source as well lets the `expect` below report the unclosed body.
  while (!at(p, TokenKind::RightBrace, TokenKind::Eof)) {
    TRY_LET(member, parse_type_member(p, role));
    members.push(member);
    TRY(parse_member_separator(p, member));
  }
  TRY(expect(p, TokenKind::RightBrace, unclosed_object_type));
  return members.copy_to_extra();
}

Parsed parse_type_literal(Parser& p, Offset start) {
  TRY_LET(members, parse_type_members(p, IdentifierRole::TypeBinding));
  return finish(p, start, TsTypeLiteral{members});
}

}  // namespace kiv
