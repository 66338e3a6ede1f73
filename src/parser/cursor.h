// Moving through the tokens: look at the current one, consume it, or look further ahead.
#pragma once

#include "parser/diagnostics.h"
#include "parser/result.h"
#include "parser/state.h"

namespace kiv {

template <std::same_as<TokenKind>... Kinds>
constexpr bool is_any(TokenKind kind, Kinds... kinds) {
  return ((kind == kinds) || ...);
}

// Whether the current token is of one of the kinds.
template <std::same_as<TokenKind>... Kinds>
bool at(const Parser& p, Kinds... kinds) {
  return is_any(p.token.kind, kinds...);
}

// An identifier or any keyword.
inline bool at_word(const Parser& p) { return is_identifier_name(p.token.kind); }

// In TypeScript, a `<` that may open type arguments or type parameters, perhaps as the first half of `<<`.
inline bool at_opening_angle(const Parser& p) { return p.typescript && at(p, TokenKind::Less, TokenKind::ShiftLeft); }

// Consumes a token that is not used as a keyword: a punctuator, a literal, or a word that stands for a name.
[[gnu::always_inline]] inline Status advance_token(Parser& p) {
  if (const LexerError error = advance(p.lexer, p.token); failed(error)) [[unlikely]]
    return fail_lexer_error(p, error);
  return success;
}

// Consumes any token. A word counts as a keyword here, and so may not be spelled with escapes.
[[gnu::always_inline]] inline Status bump_token(Parser& p) {
  if (p.token.escaped() && is_escape_sensitive(p.token.kind)) [[unlikely]]
    report_escaped_keyword(p, p.token.span());
  return advance_token(p);
}

// Consumes the current token if it is of the given kind, and says whether it was.
[[gnu::always_inline]] inline Result<bool> eat(Parser& p, TokenKind kind) {
  if (!at(p, kind)) return false;
  TRY(is_identifier_name(kind) ? bump_token(p) : advance_token(p));
  return true;
}

[[gnu::always_inline]] inline Status expect(Parser& p, TokenKind kind, const Message& missing) {
  if (!at(p, kind)) [[unlikely]]
    return fail_expected(p, missing);
  return is_identifier_name(kind) ? bump_token(p) : advance_token(p);
}

// Expects the bracket that closes the one at `opening`, and points there when it is missing.
[[gnu::always_inline]] inline Status expect_closing(Parser& p, TokenKind kind, const Message& missing, Offset opening) {
  if (!at(p, kind)) [[unlikely]]
    return fail_unclosed(p, missing, opening);
  return advance_token(p);
}

// Reads tokens after the current one and leaves no trace of it. Nothing is reported.
class Lookahead {
 public:
  explicit Lookahead(Parser& p) : p_(p), token_(p.token), saved_(snapshot(p.lexer)) {}
  Lookahead(const Lookahead&) = delete;
  Lookahead& operator=(const Lookahead&) = delete;
  ~Lookahead() {
    if (!committed_) restore(p_.lexer, saved_);
  }

  // Text that can't be lexed gives a token of kind None.
  const Token& next() {
    if (failed(advance(p_.lexer, token_))) [[unlikely]]
      token_ = {};
    return token_;
  }

  // The same, for the rules to which such text is a hard error.
  Result<Token> next_or_fail() {
    if (next().kind == TokenKind::None) [[unlikely]]
      return failure;
    return token_;
  }

  // Makes the last token read the current one, which saves lexing it again. The tokens passed had no escapes.
  void commit() {
    p_.token = token_;
    committed_ = true;
  }

 private:
  Parser& p_;
  Token token_;
  LexerSnapshot saved_;
  bool committed_ = false;
};

inline Token peek_next_token(Parser& p) { return Lookahead(p).next(); }
inline Result<Token> peek_or_fail(Parser& p) { return Lookahead(p).next_or_fail(); }

constexpr bool is_on_same_line(const Token& token, TokenKind kind) {
  return token.kind == kind && !token.newline_before();
}

// Whether the token after the current one is of the given kind, with no line break between the two.
inline Result<bool> peek_is_on_same_line(Parser& p, TokenKind kind) {
  TRY_LET(next, peek_or_fail(p));
  return is_on_same_line(next, kind);
}

}  // namespace kiv
