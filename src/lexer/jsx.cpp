// Tokens inside JSX tags and between them.
#include "lexer/scanners.h"

namespace kiv {
namespace {

// An attribute's value may span lines, and a backslash in it is an ordinary character.
template <char quote>
LexerError scan_jsx_string(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  // The search starts past the opening quote, so `""` closes at start + 1 and gives a token of two
  // bytes. A result equal to the source's size means that no quote was found.
  const size_t close = find_any_of<quote>(lexer.source, start + 1);
  if (close == lexer.source.size()) return fail(lexer, LexerError::UnterminatedString, close);
  return emit(lexer, token, TokenKind::String, flags, start, close + 1);
}

// A backslash counts as a start so that scan_jsx_name can answer it with the JSX error; scan_token
// would treat it as the start of an ordinary identifier.
constexpr bool starts_name(char byte) {
  return is_ascii_identifier_start(byte) || byte == '#' || byte == '\\' || is_non_ascii(byte);
}

// The full step for a tag. Names, `>` and strings must be picked out before scan_token, which
// would read them by the rules of ordinary code: escapes in strings, and the longest punctuator,
// such as `>=`.
[[gnu::noinline]] LexerError next_any_jsx_tag_token(Lexer& lexer, Token& token) {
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

// The first byte after a space, or after a line feed and its indentation. It need not begin a token.
Cursor skip_plain_blanks(const Lexer& lexer) {
  const size_t at = lexer.position;
  // With a line feed at 10 and four spaces of indentation, the cursor lands on 15 and carries
  // NewlineBefore. Without a line feed only one space is skipped; a second one matches no case in
  // the caller and goes to the full step.
  if (lexer.source[at] == '\n') return {lexer.source, skip_any_of<' '>(lexer.source, at + 1), TokenFlag::NewlineBefore};
  return {lexer.source, lexer.source[at] == ' ' ? at + 1 : at};
}

}  // namespace

// Finishing the commonest tokens here takes a sixth off the instructions for TSX.
LexerError next_jsx_tag_token(Lexer& lexer, Token& token) {
  if (lexer.position >= lexer.fast_path_end) return next_any_jsx_tag_token(lexer, token);
  const Cursor cursor = skip_plain_blanks(lexer);
  const size_t start = cursor.at;
  const TokenFlags flags = cursor.flags;
  // Tested again because the indentation may have carried the start past the limit. The full step
  // begins at lexer.position, which hasn't moved, so it meets the same blanks again and sets the
  // flags itself.
  if (start >= lexer.fast_path_end) return next_any_jsx_tag_token(lexer, token);

  const char* const text = &lexer.source[start];
  const auto emit_byte = [&](TokenKind kind) { return emit(lexer, token, kind, flags, start, start + 1); };
  // In `div>` the run is 3 letters and `>` ends the name at start + 3. In `data-id` the run stops
  // at `-`, so scan_jsx_name reads the name again from its start. That is also right for ends not
  // listed here, such as the `/` in `br/`; it only takes longer.
  if (const size_t length = ByteBlock(text).is_letter().first_miss(); length > 0) {
    const char next = text[length];
    const bool ends = next == '=' || next == ' ' || next == '>' || next == '\n';
    return ends ? emit(lexer, token, TokenKind::JsxName, flags, start, start + length)
                : scan_jsx_name(lexer, token, start, flags);
  }
  if (text[0] == '>') return emit_byte(TokenKind::Greater);
  if (text[0] == '{') return emit_byte(TokenKind::LeftBrace);
  // The second byte rules out longer punctuators such as `==` and `=>`. Other values, such as one
  // in single quotes, take the full step.
  if (text[0] == '=' && (text[1] == '{' || text[1] == '"')) return emit_byte(TokenKind::Assign);
  if (text[0] == '/' && (text[1] == '>' || is_ascii_identifier_start(text[1]))) return emit_byte(TokenKind::Slash);
  if (text[0] == '"') return scan_jsx_string<'"'>(lexer, token, start, flags);
  return next_any_jsx_tag_token(lexer, token);
}

// Skips no trivia, since blanks, line feeds and comment openers between tags are part of the text.
// It can't fail, and sets the position and the token itself.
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
    // The end, `<` and `{` are ruled out by now, so the text has at least one byte. A `>` or `}`
    // doesn't end it.
    cursor.at = find_any_of<'<', '{'>(cursor.source, cursor.at);
  }
  lexer.position = static_cast<Offset>(cursor.at);
  token = {kind, {}, start, lexer.position};
}

}  // namespace kiv
