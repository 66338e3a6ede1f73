// The rules of the type grammar that its files share among themselves.
//
// A rule that fails need not say why: every type that the failure passes through adds "Expected a type".
#pragma once

#include "parser/identifiers.h"
#include "parser/parser.h"
#include "parser/typescript/types.h"

namespace kiv {

// Whether the type being read is part of an attempt to read type arguments in an expression.
inline bool is_speculating(const Parser& p) { return p.speculation_depth > 0; }

constexpr bool is_type_start_token(TokenKind kind) {
  using enum TokenKind;
  return is_identifier_name(kind) || is_numeric(kind) ||
         is_any(kind, String, NoSubstitutionTemplate, TemplateHead, LeftParen, LeftBracket, LeftBrace, Less, ShiftLeft,
                Pipe, Amp, Question, Bang, Minus, Ellipsis);
}

// Whether whitespace or a comment may stand right behind the current token. One byte often saves a lookahead.
bool trivia_may_follow(const Parser& p);

// Consumes the current word if the token after it shows that the word is a keyword here and not a name.
template <typename Predicate>
Result<bool> eat_keyword_before(Parser& p, Predicate may_follow) {
  Lookahead ahead(p);
  TRY_LET(next, ahead.next_or_fail());
  if (!may_follow(next)) return false;
  if (p.token.escaped()) report_escaped_keyword(p, p.token.span());
  ahead.commit();
  return true;
}

// A type that is there only if the given token introduces it.
inline MaybeParsed parse_type_after(Parser& p, TokenKind introducer) {
  TRY_LET(introduced, eat(p, introducer));
  if (!introduced) return absent;
  return parse_annotation_type(p);
}

// Like `parse_annotation_type`, but a reserved word that begins no type is reported.
Parsed parse_type(Parser& p);
Status check_type_start_token(Parser& p);
// What follows `extends`, where a further `extends` or `?` belongs to the type around it.
Parsed parse_extends_type(Parser& p);
// The postfix forms, intersection, union and conditional type that begin with `primary`.
Parsed parse_type_continuation(Parser& p, NodeId primary);
Parsed parse_postfix_type(Parser& p);
// After the name of the parameter.
enum class PredicateKind : bool { Is, Asserts };

Parsed parse_type_predicate(Parser& p, Offset start, NodeId parameter_name, PredicateKind kind);
bool is_predicate_is(const Token& token);

// At `(`, `<`, `<<`, `new` or `abstract`. Nothing is consumed.
Result<bool> is_function_type_start(Parser& p);
Parsed parse_function_type(Parser& p);

Parsed parse_primary_type(Parser& p);
// Any primary type that doesn't begin with a word.
Parsed parse_bracketed_type(Parser& p);
Parsed parse_literal_type(Parser& p);
// After the first word of the name.
Parsed parse_type_reference(Parser& p, NodeId first_name);

// After `{`, through the `}`. The names of type parameters are checked in the given role.
Result<NodeRun> parse_type_members(Parser& p, IdentifierRole role);
// After `{`.
Parsed parse_type_literal(Parser& p, Offset start);
bool is_mapped_type_start(Parser& p);
Parsed parse_mapped_type(Parser& p, Offset start);

// The type parameters and the parameters of a function type or of a member of a type.
struct SignatureHead {
  OptionalNodeId type_parameters;
  OptionalNodeId this_parameter;
  NodeId parameters;
};
// A construct signature, written with `new`, has no `this` parameter.
enum class SignatureKind : bool { Call, Construct };
Result<SignatureHead> parse_signature_head(Parser& p, IdentifierRole role, SignatureKind kind);

}  // namespace kiv
