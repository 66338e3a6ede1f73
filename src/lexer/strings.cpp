// Where strings and template chunks end. Their content is not checked for being UTF-8.
#include "lexer/escapes.h"
#include "lexer/scanners.h"

namespace kiv {
namespace {

// `start` is the backquote or the `}` that opens the chunk.
LexerError scan_template_chunk(Lexer& lexer, Token& token, size_t start, TokenFlags flags, TokenKind kind_at_backquote,
                               TokenKind kind_at_dollar_brace) {
  for (Cursor cursor{lexer.source, start + 1, flags};;) {
    cursor.at = find_any_of<'`', '$', '\\', '\r'>(cursor.source, cursor.at);
    if (cursor.at_end()) return fail(lexer, LexerError::UnterminatedTemplate, cursor.at);

    if (cursor.eat('`')) return emit(lexer, token, kind_at_backquote, cursor.flags, start, cursor.at);
    if (cursor.eat('$')) {
      if (cursor.eat('{')) return emit(lexer, token, kind_at_dollar_brace, cursor.flags, start, cursor.at);
    } else if (cursor.eat('\r')) {
      cursor.flags |= TokenFlag::Escaped;
    } else if (failed(validate_escape(cursor, EscapeContext::Template))) {
      // A tagged template may hold any escape, and only the parser knows whether there is a tag.
      cursor.flags |= TokenFlag::InvalidEscape;
    }
  }
}

}  // namespace

LexerError scan_string(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  const char quote = lexer.source[start];
  for (Cursor cursor{lexer.source, start + 1, flags};;) {
    cursor.at = quote == '"' ? find_string_stop<'"'>(cursor.source, cursor.at)
                             : find_string_stop<'\''>(cursor.source, cursor.at);
    if (cursor.eat(quote)) return emit(lexer, token, TokenKind::String, cursor.flags, start, cursor.at);
    if (cursor.peek() != '\\') return fail(lexer, LexerError::UnterminatedString, cursor.at);
    if (const LexerError error = validate_escape(cursor, EscapeContext::String); failed(error)) {
      return fail(lexer, error, cursor.at);
    }
  }
}

LexerError scan_template(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  return scan_template_chunk(lexer, token, start, flags, TokenKind::NoSubstitutionTemplate, TokenKind::TemplateHead);
}

LexerError rescan_template_continuation(Lexer& lexer, Token& token) {
  return scan_template_chunk(lexer, token, token.start, {}, TokenKind::TemplateTail, TokenKind::TemplateMiddle);
}

}  // namespace kiv
