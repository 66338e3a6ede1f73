// Enum declarations.
#include "parser/expressions/expressions.h"
#include "parser/expressions/literals.h"
#include "parser/identifiers.h"
#include "parser/typescript/declarations.h"

namespace kiv {
namespace {

constexpr Message missing_enum_body{"Expected '{' to start an enum body", "An enum body is written '{ A, B = 1 }'"};
constexpr Message unclosed_enum_body{"Expected '}' to close an enum body",
                                     "Each '{' in an enum must be matched by a '}'"};
constexpr Message bare_template_name{"Template literal enum member names must be computed"};
constexpr Message invalid_member_name{
    "Unexpected token '{}' as enum member name",
    "Enum member names must be identifiers, string literals, or no-substitution templates."};
constexpr Message unclosed_member_name{"Expected ']' to close a computed enum member name",
                                       "A computed enum member name is written '[\"name\"]'"};

// Without brackets any word will do, even a keyword. Inside them a word is refused, so `[A]` fails
// while `["A"]` passes. Numbers fail in both forms.
Parsed parse_enum_member_name(Parser& p, bool computed) {
  if (at_word(p) && !computed) return parse_name<IdentifierName>(p);
  if (at(p, TokenKind::String)) return parse_string_literal(p);
  if (!at(p, TokenKind::NoSubstitutionTemplate)) return fail_unexpected_token(p, invalid_member_name);
  // Only a diagnostic: the template is still parsed as the name, so the rest of the enum is read
  // as usual.
  if (!computed) push_diagnostic(p, p.token.span(), bare_template_name);
  return parse_template_literal(p, TemplateUse::Untagged);
}

// The span of a member starts at its name, even inside brackets.
Parsed parse_enum_member(Parser& p) {
  TRY_LET(computed, eat(p, TokenKind::LeftBracket));
  const Offset start = p.token.start;
  TRY_LET(name, parse_enum_member_name(p, computed));
  if (computed) TRY(expect(p, TokenKind::RightBracket, unclosed_member_name));
  TsEnumMember member{.id = name, .computed = computed};
  TRY_LET(has_initializer, eat(p, TokenKind::Assign));
  // An assignment expression stops at a comma, so in `A = 1, B` the `B` becomes the next member.
  if (has_initializer) TRY_SET(member.initializer, parse_assignment_expression(p));
  return finish(p, start, member);
}

Parsed parse_enum_body(Parser& p) {
  const Offset start = p.token.start;
  TRY(expect(p, TokenKind::LeftBrace, missing_enum_body));
  // Turns off `yield` expressions in the members, even when the enum stands in a generator, until
  // the body is finished.
  const ContextScope scope(p, inside_ts_block(p.context).without(ContextFlag::Yield));
  ListBuilder members(p);
  // Accepts `{}` and a trailing comma. In `{ A B }` no comma follows `A`, so the loop ends there
  // and `expect` reports `B` in place of the `}`.
  while (!at(p, TokenKind::RightBrace, TokenKind::Eof)) {
    TRY(members.push(parse_enum_member(p)));
    if (!at(p, TokenKind::Comma)) break;
    TRY(advance_token(p));
  }
  TRY(expect(p, TokenKind::RightBrace, unclosed_enum_body));
  return finish(p, start, TsEnumBody{members.copy_to_extra()});
}

}  // namespace

// enum Name { Member, … }
Parsed parse_enum_declaration(Parser& p, Offset start, EnumModifiers modifiers) {
  TRY(bump_token(p));
  // The name is read before the body opens its scope, so it follows the rules of the surrounding
  // context, including those for `yield`.
  TRY_LET(id, parse_binding_name(p));
  TRY_LET(body, parse_enum_body(p));
  return finish(p, start,
                TsEnumDeclaration{id, body, modifiers.has(EnumModifier::Const), modifiers.has(EnumModifier::Declare)});
}

}  // namespace kiv
