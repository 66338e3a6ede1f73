// Identifiers, keywords, private names and JSX names, with their escapes and non-ASCII characters.
#include "unicode/identifier.h"

#include "lexer/escapes.h"
#include "lexer/keywords.h"
#include "lexer/scanners.h"
#include "unicode/utf8.h"

namespace kiv {
namespace {

// What sets the first character of a name apart from the others.
struct CharacterRule {
  // Judges the code point that an escape stands for, so an escape can't bring in a character that
  // this place in a name wouldn't take.
  bool (*allows)(char32_t);
  LexerError not_allowed;
  LexerError escape_in_jsx;
};

constexpr CharacterRule first_character{is_identifier_start, LexerError::InvalidIdentifierStart,
                                        LexerError::BackslashStartsJsxName};
constexpr CharacterRule later_character{is_identifier_part, LexerError::InvalidIdentifierPart,
                                        LexerError::EscapeInJsxName};

// Expects the cursor on the backslash. Success moves it past the whole escape. In JSX the cursor
// stays on the backslash; the other errors leave it just after, and the caller reports that place.
LexerError scan_escaped_character(Cursor& cursor, NameSyntax syntax, const CharacterRule& rule) {
  if (syntax == NameSyntax::Jsx) return rule.escape_in_jsx;
  // Tells word_kind that the source text isn't the name itself and has to be decoded before the
  // keyword lookup.
  cursor.flags |= TokenFlag::Escaped;
  ++cursor.at;

  // The escape is read with a copy, so a malformed or disallowed one doesn't move the real cursor
  // beyond its first byte.
  Cursor ahead = cursor;
  const auto code_point = parse_unicode_escape(ahead);
  if (!code_point) return LexerError::InvalidUnicodeEscape;
  if (!rule.allows(*code_point)) return rule.not_allowed;
  cursor.at = ahead.at;
  return LexerError::None;
}

LexerError scan_identifier_start(Cursor& cursor, NameSyntax syntax) {
  if (is_ascii_identifier_start(cursor.peek())) {
    ++cursor.at;
    return LexerError::None;
  }
  if (cursor.peek() == '\\') return scan_escaped_character(cursor, syntax, first_character);
  if (!is_non_ascii(cursor.peek())) return LexerError::InvalidIdentifierStart;

  const auto character = decode_utf8_char(cursor.source, cursor.at);
  if (!character) return LexerError::InvalidUtf8;
  if (!is_identifier_start(character->code_point)) return LexerError::InvalidIdentifierStart;
  cursor.at += character->width;
  return LexerError::None;
}

LexerError scan_name(Cursor& cursor, NameSyntax syntax) {
  // The `#` is optional and taken in both syntaxes. A name character must still follow: a lone `#`
  // ends in InvalidIdentifierStart.
  cursor.eat('#');
  const LexerError error = scan_identifier_start(cursor, syntax);
  return failed(error) ? error : scan_identifier_tail(cursor, syntax);
}

// A keyword spelled with escapes keeps its kind; the parser reports it when it consumes the token.
TokenKind word_kind(Lexer& lexer, std::string_view word, TokenFlags flags) {
  // Tested before the keyword lookup, so `#if` is a PrivateName and not a keyword.
  if (word.starts_with('#')) return TokenKind::PrivateName;
  return keyword_kind(flags.has(TokenFlag::Escaped) ? decode_escapes(word, lexer.cooking_buffer) : word);
}

}  // namespace

// Each turn takes a run of ASCII characters, then one non-ASCII character, one escape or, in JSX,
// one hyphen. The first byte that fits none of these ends the name, so an empty tail is no error.
LexerError scan_identifier_tail(Cursor& cursor, NameSyntax syntax) {
  for (;;) {
    cursor.at = skip_ascii_identifier_parts(cursor.source, cursor.at);
    if (is_non_ascii(cursor.peek())) {
      const auto character = decode_utf8_char(cursor.source, cursor.at);
      if (!character) return LexerError::InvalidUtf8;
      // A well-formed character that can't continue a name just ends it and is left for the next
      // token, as a no-break space after `a` is. An escape for the same character is an error
      // instead, because a backslash can't begin anything else here.
      if (!is_identifier_part(character->code_point)) return LexerError::None;
      cursor.at += character->width;
    } else if (cursor.peek() == '\\') {
      if (const LexerError error = scan_escaped_character(cursor, syntax, later_character); failed(error)) return error;
    } else if (syntax != NameSyntax::Jsx || !cursor.eat('-')) {
      return LexerError::None;
    }
  }
}

LexerError scan_identifier(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  Cursor cursor{lexer.source, start, flags};
  if (const LexerError error = scan_name(cursor, NameSyntax::Identifier); failed(error)) {
    return fail(lexer, error, cursor.at);
  }
  const TokenKind kind = word_kind(lexer, lexer.source.substr(start, cursor.at - start), cursor.flags);
  return emit(lexer, token, kind, cursor.flags, start, cursor.at);
}

LexerError scan_jsx_name(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  // The cursor needs no flags of its own: the only one that scan_name could add is Escaped, and
  // JSX syntax refuses an escape before setting it.
  Cursor cursor{lexer.source, start};
  if (const LexerError error = scan_name(cursor, NameSyntax::Jsx); failed(error)) return fail(lexer, error, cursor.at);
  return emit(lexer, token, TokenKind::JsxName, flags, start, cursor.at);
}

}  // namespace kiv
