// Tokens inside JSX tags and between them.
#include "lexer/scanners.h"

namespace kiv {
namespace {

// An attribute's value may span lines, and a backslash in it is an ordinary character.
template <char quote>
LexerError scan_jsx_string(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  const size_t close = find_any_of<quote>(lexer.source, start + 1);
  if (close == lexer.source.size()) return fail(lexer, LexerError::UnterminatedString, close);
  return emit(lexer, token, TokenKind::String, flags, start, close + 1);
}

constexpr bool starts_name(char byte) {
  return is_ascii_identifier_start(byte) || byte == '#' || byte == '\\' || is_non_ascii(byte);
}

}  // namespace

LexerError next_jsx_tag_token(Lexer& lexer, Token& token) {
  Cursor cursor{lexer.source, lexer.position};
  if (const LexerError error = skip_trivia(lexer, token.kind, cursor); failed(error)) {
    return fail(lexer, error, cursor.at);
  }

  const char first = cursor.peek();
  if (starts_name(first)) return scan_jsx_name(lexer, token, cursor.at, cursor.flags);
  if (first == '>') return emit(lexer, token, TokenKind::Greater, cursor.flags, cursor.at, cursor.at + 1);
  if (first == '"') return scan_jsx_string<'"'>(lexer, token, cursor.at, cursor.flags);
  if (first == '\'') return scan_jsx_string<'\''>(lexer, token, cursor.at, cursor.flags);
  return scan_token(lexer, token, cursor.at, cursor.flags);
}

void next_jsx_child_token(Lexer& lexer, Token& token) {
  const Offset start = lexer.position;
  Cursor cursor{lexer.source, start};
  TokenKind kind = TokenKind::JsxText;
  if (cursor.at_end()) {
    kind = TokenKind::Eof;
  } else if (cursor.eat('<')) {
    kind = TokenKind::Less;
  } else if (cursor.eat('{')) {
    kind = TokenKind::LeftBrace;
  } else {
    cursor.at = find_any_of<'<', '{'>(cursor.source, cursor.at);
  }
  lexer.position = static_cast<Offset>(cursor.at);
  token = {kind, {}, start, lexer.position};
}

}  // namespace kiv
