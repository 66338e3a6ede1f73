// Whitespace and comments, and the choice of the token that each comment belongs to.
#include "lexer/scanners.h"
#include "unicode/utf8.h"

namespace kiv {
namespace {

constexpr size_t delimiter_length = 2;  // Of `//`, `/*` and `*/`.

constexpr bool is_non_ascii_whitespace(char32_t code_point) {
  switch (code_point) {
    case 0x0085:  // Next line
    case 0x00A0:  // No-break space
    case 0x1680:  // Ogham space mark
    case 0x202F:  // Narrow no-break space
    case 0x205F:  // Medium mathematical space
    case 0x3000:  // Ideographic space
    case 0xFEFF:  // Byte order mark
      return true;
    default: return code_point >= 0x2000 && code_point <= 0x200A;  // En quad to hair space
  }
}

bool on_line_of(TokenKind previous, const Cursor& cursor) {
  return previous != TokenKind::Eof && !cursor.flags.has(TokenFlag::NewlineBefore);
}

Span span_between(size_t start, size_t end) { return {static_cast<Offset>(start), static_cast<Offset>(end)}; }

// A leading comment gets its anchor once the next token is in sight.
void record_comment(Lexer& lexer, Span span, CommentKind kind, bool trailing) {
  if (!lexer.options.collect_comments) return;
  lexer.comments.push(trailing ? Comment{span, lexer.previous_end, kind, CommentPlacement::Trailing}
                               : Comment{span, 0, kind, CommentPlacement::Leading});
}

// Comments after the last token have nothing to lead, so they trail it. A source of nothing but comments has neither.
void anchor_leading_comments(Lexer& lexer, uint32_t first, const Cursor& next_token) {
  for (uint32_t i = first; i < lexer.comments.size(); ++i) {
    Comment& comment = lexer.comments[i];
    if (comment.placement == CommentPlacement::Trailing) continue;
    if (!next_token.at_end()) {
      comment.anchor = static_cast<Offset>(next_token.at);
    } else if (lexer.previous_end != 0) {
      comment.anchor = lexer.previous_end;
      comment.placement = CommentPlacement::Trailing;
    }
  }
}

// Leaves the line terminator unread.
Span skip_line_comment(Lexer& lexer, TokenKind previous, Cursor& cursor) {
  const Span span = span_between(cursor.at, find_line_end(cursor.source, cursor.at + delimiter_length));
  // In `a + // why`, the comment is about the operand on the next line.
  const bool after_operator = is_binary_operator(previous) || is_logical_operator(previous);
  record_comment(lexer, span, CommentKind::Line, on_line_of(previous, cursor) && !after_operator);
  cursor.at = span.end;
  return span;
}

// Moves to the closing `*/` or to the end of the source. Line breaks matter only until the first has been seen.
void scan_block_comment_body(Cursor& cursor) {
  while (!cursor.flags.has(TokenFlag::NewlineBefore)) {
    cursor.at = find_line_end<'*'>(cursor.source, cursor.at);
    if (cursor.at_end() || cursor.rest().starts_with("*/")) return;
    if (!cursor.eat('*')) cursor.flags |= TokenFlag::NewlineBefore;
  }
  cursor.at = find_comment_close(cursor.source, cursor.at);
}

LexerError skip_block_comment(Lexer& lexer, TokenKind previous, Cursor& cursor) {
  const size_t start = cursor.at;
  const bool may_trail = on_line_of(previous, cursor);
  cursor.at += delimiter_length;
  scan_block_comment_body(cursor);
  if (cursor.at_end()) return LexerError::UnterminatedComment;
  cursor.at += delimiter_length;

  const bool trailing = may_trail && (is_trailing_comment_target(previous) || cursor.peek() == ';');
  record_comment(lexer, span_between(start, cursor.at), CommentKind::Block, trailing);
  return LexerError::None;
}

// `-->` opens a comment only where no token precedes it on its line.
bool at_html_comment(const Lexer& lexer, const Cursor& cursor) {
  if (!lexer.options.html_comments_allowed) return false;
  const bool first_on_line = lexer.position == 0 || cursor.flags.has(TokenFlag::NewlineBefore);
  return cursor.rest().starts_with("<!--") || (first_on_line && cursor.rest().starts_with("-->"));
}

// Skips one character if it is whitespace or a line terminator, and tells whether it was.
bool skip_non_ascii_blank(Cursor& cursor, Utf8Char character) {
  if (starts_with_separator(cursor.rest())) {
    cursor.flags |= TokenFlag::NewlineBefore;
  } else if (!is_non_ascii_whitespace(character.code_point)) {
    return false;
  }
  cursor.at += character.width;
  return true;
}

LexerError skip_to_token(Lexer& lexer, TokenKind previous, Cursor& cursor) {
  for (;;) {
    const char byte = cursor.peek();
    if (byte == '\n' || byte == '\r') {
      cursor.flags |= TokenFlag::NewlineBefore;
      cursor.at = skip_blank_run(cursor.source, cursor.at + 1);
    } else if (byte == ' ' || byte == '\t' || byte == '\v' || byte == '\f') {
      ++cursor.at;
    } else if (byte == '/' && cursor.peek(1) == '*') {
      if (const LexerError error = skip_block_comment(lexer, previous, cursor); failed(error)) return error;
    } else if (byte == '/' && cursor.peek(1) == '/') {
      skip_line_comment(lexer, previous, cursor);
    } else if ((byte == '<' || byte == '-') && at_html_comment(lexer, cursor)) {
      lexer.html_comments.push(skip_line_comment(lexer, previous, cursor));
    } else if (is_non_ascii(byte)) {
      const auto character = decode_utf8_char(cursor.source, cursor.at);
      if (!character) return LexerError::InvalidUtf8;
      if (!skip_non_ascii_blank(cursor, *character)) return LexerError::None;
    } else {
      return LexerError::None;
    }
  }
}

}  // namespace

LexerError skip_trivia(Lexer& lexer, TokenKind previous, Cursor& cursor) {
  const uint32_t first_comment = lexer.comments.size();
  const LexerError error = skip_to_token(lexer, previous, cursor);
  if (!failed(error)) anchor_leading_comments(lexer, first_comment, cursor);
  return error;
}

}  // namespace kiv
