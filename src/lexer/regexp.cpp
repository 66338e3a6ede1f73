// Where a regular-expression literal ends.
#include "lexer/scanners.h"

namespace kiv {
namespace {

// Moves past the closing slash. A slash inside a class closes nothing, and classes don't nest here, whatever the flags.
LexerError scan_regexp_body(Cursor& cursor) {
  for (bool in_class = false;;) {
    cursor.at = find_line_end<'/', '[', ']', '\\'>(cursor.source, cursor.at);
    const bool escaped = cursor.eat('\\');
    if (cursor.at_end()) return LexerError::UnterminatedRegExp;
    if (line_terminator_length(cursor.rest()) != 0) return LexerError::LineTerminatorInRegExp;

    const char byte = cursor.source[cursor.at++];
    if (escaped) continue;
    if (byte != '/') {
      in_class = byte == '[';
    } else if (!in_class) {
      return LexerError::None;
    }
  }
}

}  // namespace

LexerError rescan_regexp(Lexer& lexer, Token& token) {
  Cursor cursor{lexer.source, token.start + size_t{1}};
  LexerError error = scan_regexp_body(cursor);
  if (!failed(error)) error = scan_identifier_tail(cursor, NameSyntax::Identifier);
  if (failed(error)) return fail(lexer, error, cursor.at);
  return emit(lexer, token, TokenKind::RegExp, cursor.flags, token.start, cursor.at);
}

}  // namespace kiv
