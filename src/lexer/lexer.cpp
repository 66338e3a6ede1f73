// The lexer's construction and its full step.
#include "lexer/lexer.h"

#include <algorithm>
#include <array>

#include "lexer/punctuators.h"
#include "lexer/scanners.h"
#include "unicode/utf8.h"

namespace kiv {
namespace {

constexpr std::string_view hashbang_opener = "#!";

// In a large source, the blocks that the comment list outgrows would add up to megabytes of the arena.
constexpr size_t large_source_size = size_t{2} << 20;
// A source of 2 MiB, the smallest that counts as large, reserves room for 8192 comments.
constexpr size_t bytes_per_comment = 256;

// Passes the first byte apart from the three after it: `>>>=` goes in as `>` and `>>=`.
Punctuator punctuator_at(const Cursor& cursor) {
  const std::array<char, max_punctuator_length - 1> rest{cursor.peek(1), cursor.peek(2), cursor.peek(3)};
  return longest_punctuator(cursor.peek(), rest.data());
}

}  // namespace

// The std::min keeps the subtraction from wrapping in a source shorter than the margin. There
// fast_path_end is 0, so no token qualifies for the fast path.
Lexer::Lexer(Arena& arena, std::string_view source, LexerOptions options)
    : source(source),
      fast_path_end(static_cast<Offset>(source.size() - std::min(source.size(), fast_path_margin))),
      options(options),
      comments(arena),
      html_comments(arena),
      cooking_buffer(arena) {
  if (source.starts_with(hashbang_opener)) {
    // For `#!x` and a line feed both offsets become 3 and the hashbang is 2 to 3. The line feed
    // stays unread, as trivia before the first token.
    position = previous_end = static_cast<Offset>(find_line_end(source, hashbang_opener.size()));
    hashbang = Span{hashbang_opener.size(), position};
  }
  if (options.collect_comments && source.size() >= large_source_size) {
    comments.reserve(source.size() / bytes_per_comment);
  }
}

// Expects `start` to be past whitespace and comments, and `flags` to say what was skipped.
LexerError scan_token(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  const Cursor cursor{lexer.source, start};
  if (cursor.at_end()) return emit(lexer, token, TokenKind::Eof, flags, start, start);

  const char first = cursor.peek();
  if (first == '"' || first == '\'') return scan_string(lexer, token, start, flags);
  if (first == '`') return scan_template(lexer, token, start, flags);
  // Must precede the punctuators, or the `.` of `.5` would be taken as one.
  if (is_digit(first) || (first == '.' && is_digit(cursor.peek(1)))) return scan_number(lexer, token, start, flags);

  const auto [kind, length] = punctuator_at(cursor);
  // Whatever no punctuator matches is tried as a name, so a stray control character ends in
  // InvalidIdentifierStart.
  if (kind == TokenKind::None) return scan_identifier(lexer, token, start, flags);
  return emit(lexer, token, kind, flags, start, start + length);
}

// Continues from trivia that is already partly skipped: `flags` holds what was found before
// `start`. Until a scanner overwrites it, token.kind is still the previous token's, which is what
// skip_trivia receives.
LexerError resume_full_step(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  Cursor cursor{lexer.source, start, flags};
  if (const LexerError error = skip_trivia(lexer, token.kind, cursor); failed(error)) {
    return fail(lexer, error, cursor.at);
  }
  return scan_token(lexer, token, cursor.at, cursor.flags);
}

LexerError next_token(Lexer& lexer, Token& token) { return resume_full_step(lexer, token, lexer.position, {}); }

// At the end of the source the span is empty. A two-byte character at 5 gives 5 to 7, and a
// malformed one counts as a single byte.
Span lexer_error_span(const Lexer& lexer) {
  const Offset at = lexer.position;
  if (at >= lexer.source.size()) return {at, at};
  const auto character = decode_utf8_char(lexer.source, at);
  return {at, at + (character ? character->width : 1)};
}

}  // namespace kiv
