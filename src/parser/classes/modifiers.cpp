/*
 * Reads the run of modifier words at the current token and stops at the first token that isn't
 * one, which is left as the current token. Each turn of the loop looks one token ahead to settle
 * whether a word is a modifier or the member's own name, enters a modifier in a copy of the flags,
 * and then makes the token it looked at the current one.
 */
#include "parser/classes/modifiers.h"

#include <utility>

namespace kiv {
namespace {

constexpr Message conflicting_modifier{"Duplicate or incompatible class member modifier"};
constexpr Message invalid_modifier{"Invalid class member modifier"};

bool at_modifier_word(const Parser& p) {
  using enum TokenKind;
  // An escaped word is left to be read as a name. The commit in the loop relies on this, as it
  // steps past the word without the check for escapes in `bump_token`.
  if (at(p, Identifier) || p.token.escaped()) return false;
  if (at(p, Static, Async, Get, Set, Accessor)) return true;
  return p.typescript && at(p, Public, Private, Protected, Declare, Abstract, Override, Readonly, Const, Export);
}

bool continues_member(TokenKind word, const Token& next) {
  using enum TokenKind;
  // After most words a line break means that the word was a field name: `async`, newline, `x` is
  // two fields, whereas `get`, newline, `x` is one getter.
  if (next.newline_before() && !is_any(word, Get, Set, Static)) return false;
  // `async *x` is a generator method, but a `get` before `*` is itself a name.
  if (next.kind == Star) return !is_any(word, Get, Set);
  return is_identifier_name(next.kind) || is_numeric(next.kind) || is_any(next.kind, PrivateName, LeftBracket, String);
}

// Says whether the word conflicts with one before it.
bool apply_modifier(MemberModifiers& modifiers, TokenKind word) {
  // Taken before the switch changes anything. `async`, `get` and `set` exclude one another, so
  // `async get x` conflicts at `get`, as does `get get x`.
  const bool was_accessor_or_async = modifiers.is_async || modifiers.kind != MethodKind::Method;
  modifiers.has_modifier = true;
  switch (word) {
    case TokenKind::Async: modifiers.is_async = true; return was_accessor_or_async;
    case TokenKind::Get: modifiers.kind = MethodKind::Get; return was_accessor_or_async;
    case TokenKind::Set: modifiers.kind = MethodKind::Set; return was_accessor_or_async;
    case TokenKind::Static: return std::exchange(modifiers.is_static, true);
    case TokenKind::Accessor: return std::exchange(modifiers.is_accessor, true);
    case TokenKind::Declare: return std::exchange(modifiers.is_declare, true);
    case TokenKind::Abstract: return std::exchange(modifiers.is_abstract, true);
    case TokenKind::Override: return std::exchange(modifiers.is_override, true);
    case TokenKind::Readonly: return std::exchange(modifiers.is_readonly, true);
    case TokenKind::Public:
    case TokenKind::Private:
    case TokenKind::Protected:
      return std::exchange(modifiers.accessibility, accessibility_of(word)) != Accessibility::None;
    default: return false;
  }
}

}  // namespace

MemberModifiers parse_member_modifiers(Parser& p) {
  MemberModifiers modifiers;
  while (at_modifier_word(p)) {
    const Token word = p.token;
    Lookahead ahead(p);
    const Token next = ahead.next();
    // When this is true the loop ends just below, as `{` continues no member, so this `static`
    // isn't counted in `is_static`.
    modifiers.at_static_block = word.kind == TokenKind::Static && next.kind == TokenKind::LeftBrace;
    if (!continues_member(word.kind, next)) break;

    // A copy, so that leaving at the line break below keeps the word out of the flags.
    MemberModifiers applied = modifiers;
    if (apply_modifier(applied, word.kind)) {
      // `static static` before a line break is a static field of that name.
      if (next.newline_before()) break;
      push_diagnostic(p, word.span(), conflicting_modifier);
    }
    // The word is still consumed, so parsing goes on with the member after it.
    if (is_any(word.kind, TokenKind::Const, TokenKind::Export)) push_diagnostic(p, word.span(), invalid_modifier);
    modifiers = applied;
    ahead.commit();
  }
  return modifiers;
}

}  // namespace kiv
