// What the lexer's own files share. Nothing outside the folder includes this.
#pragma once

#include <cstddef>
#include <string_view>

#include "lexer/byte_scan.h"
#include "lexer/lexer.h"

namespace kiv {

// How many bytes a scanner of the fast path may read from its first one without testing for the end, since it starts
// at or below `Lexer::fast_path_end`: a prefix of two, such as the `0x` of a hex literal, and a block after it.
inline constexpr size_t fast_path_margin = block_size + 2;

// A place in the source, with the flags that the token under way has gathered.
struct Cursor {
  std::string_view source;
  size_t at;
  TokenFlags flags{};

  bool at_end() const { return at >= source.size(); }
  std::string_view rest() const { return text_at(source, at); }

  // NUL past the end, which no caller looks for.
  char peek(size_t ahead = 0) const { return at + ahead < source.size() ? source[at + ahead] : '\0'; }

  bool eat(char byte) {
    if (peek() != byte) return false;
    ++at;
    return true;
  }
};

// Reads the token at `start`, which has `flags` from the trivia before it. All scanners have this one shape so that
// each can hand over to another with a tail call, which saves no registers.
using Scanner = LexerError(Lexer& lexer, Token& token, size_t start, TokenFlags flags);

// The two ways in which a scanner ends.
inline LexerError emit(Lexer& lexer, Token& token, TokenKind kind, TokenFlags flags, size_t start, size_t end) {
  token = {kind, flags, static_cast<Offset>(start), static_cast<Offset>(end)};
  lexer.position = token.end;
  return LexerError::None;
}

inline LexerError fail(Lexer& lexer, LexerError error, size_t at) {
  lexer.position = static_cast<Offset>(at);
  return error;
}

// Moves the cursor over whitespace and comments, and records the comments with their anchors. `previous` is the kind of
// the token before them, or Eof when there is none.
LexerError skip_trivia(Lexer& lexer, TokenKind previous, Cursor& cursor);

// The full step, taken up part of the way through the trivia.
[[gnu::noinline]] Scanner resume_full_step;
// Any token, or Eof. The trivia is already skipped.
[[gnu::noinline]] Scanner scan_token;

[[gnu::noinline]] Scanner scan_identifier;  // Also keywords, private names and bytes that no token starts with.
[[gnu::noinline]] Scanner scan_jsx_name;
[[gnu::noinline]] Scanner scan_number;
[[gnu::noinline]] Scanner scan_string;
[[gnu::noinline]] Scanner scan_template;

// A JSX name may hold `-` but no escape.
enum class NameSyntax { Identifier, Jsx };

// Moves the cursor over the characters that can continue a name.
LexerError scan_identifier_tail(Cursor& cursor, NameSyntax syntax);

}  // namespace kiv
