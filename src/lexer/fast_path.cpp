// The common tokens, at a few dozen instructions each. A token's first byte picks a small scanner from a table; the
// scanner either finishes the token without calling anything, or hands over to a general one with a tail call.
//
// Every scanner here starts at or below `Lexer::fast_path_end`, so it may read `fast_path_margin` bytes unchecked.
// Whitespace and comments are each skipped whole before the next dispatch, which keeps the chain of calls short even in
// a build without tail calls.
#include <algorithm>
#include <array>
#include <cstdint>

#include "lexer/keywords.h"
#include "lexer/punctuators.h"
#include "lexer/scanners.h"

namespace kiv {
namespace {

template <typename T>
class ByteTable {
 public:
  template <typename Function>
  constexpr explicit ByteTable(Function entry_for) {
    for (size_t byte = 0; byte < entries_.size(); ++byte) entries_[byte] = entry_for(static_cast<char>(byte));
  }

  T operator[](char byte) const { return entries_[static_cast<uint8_t>(byte)]; }

 private:
  std::array<T, 256> entries_{};
};

constexpr ByteTable<bool> may_continue_word([](char byte) {
  return is_ascii_identifier_part(byte) || byte == '\\' || is_non_ascii(byte);
});

// Picks the scanner for the byte at `start`, wherever in the source that is.
LexerError dispatch(Lexer& lexer, Token& token, size_t start, TokenFlags flags);

// A word that is longer than a block or holds more than letters, as no keyword does. It has been read up to `from`.
[[gnu::noinline]] LexerError finish_mixed_word(Lexer& lexer, Token& token, size_t start, TokenFlags flags,
                                               size_t from) {
  const size_t end = skip_ascii_identifier_parts(lexer.source, from);
  if (end == lexer.source.size() || may_continue_word[lexer.source[end]]) {
    return scan_identifier(lexer, token, start, flags);
  }
  return emit(lexer, token, TokenKind::Identifier, flags, start, end);
}

// Most words are a few letters and nothing else, and testing a block for letters alone takes a third of the work.
template <bool may_be_keyword>
LexerError scan_identifier_fast(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  const char* const word = &lexer.source[start];
  const size_t length = ByteBlock(word).is_letter().first_miss();
  if (may_continue_word[word[length]]) [[unlikely]]
    return finish_mixed_word(lexer, token, start, flags, start + length);

  // Writing the token first frees the registers that the lookup would otherwise have to save: 5 instructions a word.
  const LexerError no_error = emit(lexer, token, TokenKind::Identifier, flags, start, start + length);
  if (const TokenKind* keyword = may_be_keyword ? keyword_table.find(word, length) : nullptr) token.kind = *keyword;
  return no_error;
}

LexerError scan_integer_fast(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  const char* const digits = &lexer.source[start];
  const size_t length = ByteBlock(digits).is_digit().first_miss();
  if (may_continue_word[digits[length]] || digits[length] == '.') return scan_number(lexer, token, start, flags);
  return emit(lexer, token, TokenKind::Decimal, flags, start, start + length);
}

// Mostly a zero alone, or a hex literal that stands for a flag or a code, which takes 70 instructions fewer here than
// in the general scanner: 0.06 a byte of lib.dom.d.ts.
LexerError scan_zero_fast(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  const char* const text = &lexer.source[start];
  size_t length = 1;
  TokenKind kind = TokenKind::Decimal;
  if (to_lower_case(text[1]) == 'x') {
    const size_t digits = ByteBlock(text + 2).is_hex_digit().first_miss();
    if (digits == 0 || digits == block_size) return scan_number(lexer, token, start, flags);
    length += 1 + digits;
    kind = TokenKind::Hex;
  }
  if (may_continue_word[text[length]] || text[length] == '.') return scan_number(lexer, token, start, flags);
  return emit(lexer, token, kind, flags, start, start + length);
}

template <char quote>
LexerError scan_string_fast(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  const size_t stop = find_string_stop<quote>(lexer.source, start + 1);
  if (stop == lexer.source.size() || lexer.source[stop] != quote) [[unlikely]]
    return scan_string(lexer, token, start, flags);
  return emit(lexer, token, TokenKind::String, flags, start, stop + 1);
}

template <char first>
LexerError scan_punctuator(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  const auto [kind, length] = longest_punctuator(first, &lexer.source[start + 1]);
  return emit(lexer, token, kind, flags, start, start + length);
}

LexerError scan_dot(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  // A name mostly follows, and one comparison rules out both a digit and a second dot.
  if (lexer.source[start + 1] > '9') [[likely]]
    return emit(lexer, token, TokenKind::Dot, flags, start, start + 1);
  if (is_digit(lexer.source[start + 1])) return scan_number(lexer, token, start, flags);
  return scan_punctuator<'.'>(lexer, token, start, flags);
}

// `<!` may open an HTML-like comment.
LexerError scan_less(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  if (lexer.source[start + 1] == '!') return resume_full_step(lexer, token, start, flags);
  return scan_punctuator<'<'>(lexer, token, start, flags);
}

// So may `-->`.
LexerError scan_minus(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  if (lexer.source[start + 1] == '-' && lexer.source[start + 2] == '>') {
    return resume_full_step(lexer, token, start, flags);
  }
  return scan_punctuator<'-'>(lexer, token, start, flags);
}

[[gnu::noinline]] LexerError scan_after_comments(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  Cursor cursor{lexer.source, start, flags};
  if (const LexerError error = skip_trivia(lexer, token.kind, cursor); failed(error)) {
    return fail(lexer, error, cursor.at);
  }
  return dispatch(lexer, token, cursor.at, cursor.flags);
}

// The first byte of a token that may follow a comment with nothing but blanks between: not one that could begin
// whitespace or another comment (`/`, and `<!--` or `-->` in a script), and none that needs decoding.
constexpr ByteTable<bool> may_follow_comment([](char byte) {
  return byte > ' ' && byte < '\x7F' && byte != '/' && byte != '<' && byte != '-';
});

// A comment on a line of its own leads the token after it, and between the two there is mostly a line break and some
// indentation. Taking that case without the general loop over trivia spares 140 of the 377 instructions that each
// comment of lib.dom.d.ts cost, 0.4 a byte of it. Everything else goes the general way.
[[gnu::noinline]] LexerError scan_after_comment_line(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  const std::string_view source = lexer.source;
  const bool block = source[start + 1] == '*';
  const size_t end = block ? find_comment_close(source, start + 2) + 2 : find_line_end(source, start + 2);
  if (end > source.size()) return scan_after_comments(lexer, token, start, flags);
  const size_t next = skip_blank_run(source, end);
  if (next >= lexer.fast_path_end || !may_follow_comment[source[next]]) {
    return scan_after_comments(lexer, token, start, flags);
  }
  if (lexer.options.collect_comments) {
    lexer.comments.push({.span = {static_cast<Offset>(start), static_cast<Offset>(end)},
                         .anchor = static_cast<Offset>(next),
                         .kind = block ? CommentKind::Block : CommentKind::Line,
                         .placement = CommentPlacement::Leading});
  }
  return dispatch(lexer, token, next, flags);
}

LexerError scan_slash(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  const char next = lexer.source[start + 1];
  if (next != '*' && next != '/') return scan_punctuator<'/'>(lexer, token, start, flags);
  if (flags.has(TokenFlag::NewlineBefore)) return scan_after_comment_line(lexer, token, start, flags);
  return scan_after_comments(lexer, token, start, flags);
}

LexerError scan_after_spaces(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  return dispatch(lexer, token, skip_any_of<' ', '\t'>(lexer.source, start + 1), flags);
}

[[gnu::noinline]] LexerError scan_after_blank_run(Lexer& lexer, Token& token, size_t start, TokenFlags /*flags*/) {
  return dispatch(lexer, token, skip_blank_run(lexer.source, start), TokenFlag::NewlineBefore);
}

// Most line feeds are followed by a few spaces and then a token. Trying that first halves the cost of a line break.
LexerError scan_after_line_feed(Lexer& lexer, Token& token, size_t start, TokenFlags /*flags*/) {
  start += 1 + ByteBlock(&lexer.source[start + 1]).is(' ').first_miss();
  if (static_cast<uint8_t>(lexer.source[start]) <= ' ') [[unlikely]]
    return scan_after_blank_run(lexer, token, start, TokenFlag::NewlineBefore);
  return dispatch(lexer, token, start, TokenFlag::NewlineBefore);
}

constexpr bool begins_keyword(char first) {
  return std::ranges::any_of(token_spellings,
                             [&](const TokenSpelling& token) { return token.text.starts_with(first); });
}

constexpr ByteTable<Scanner*> scanners([](char first) -> Scanner* {
  if (is_ascii_identifier_start(first))
    return begins_keyword(first) ? scan_identifier_fast<true> : scan_identifier_fast<false>;
  if (is_digit(first)) return first == '0' ? scan_zero_fast : scan_integer_fast;
  switch (first) {
    case ' ':
    case '\t': return scan_after_spaces;
    case '\n': return scan_after_line_feed;
    case '\r': return scan_after_blank_run;
    case '#': return scan_identifier;
    case '"': return scan_string_fast<'"'>;
    case '\'': return scan_string_fast<'\''>;
    case '`': return scan_template;
    case '.': return scan_dot;
    case '<': return scan_less;
    case '-': return scan_minus;
    case '/': return scan_slash;
    case '(': return scan_punctuator<'('>;
    case ')': return scan_punctuator<')'>;
    case '{': return scan_punctuator<'{'>;
    case '}': return scan_punctuator<'}'>;
    case '[': return scan_punctuator<'['>;
    case ']': return scan_punctuator<']'>;
    case ';': return scan_punctuator<';'>;
    case ',': return scan_punctuator<','>;
    case ':': return scan_punctuator<':'>;
    case '@': return scan_punctuator<'@'>;
    case '~': return scan_punctuator<'~'>;
    case '%': return scan_punctuator<'%'>;
    case '^': return scan_punctuator<'^'>;
    case '+': return scan_punctuator<'+'>;
    case '*': return scan_punctuator<'*'>;
    case '&': return scan_punctuator<'&'>;
    case '|': return scan_punctuator<'|'>;
    case '!': return scan_punctuator<'!'>;
    case '=': return scan_punctuator<'='>;
    case '>': return scan_punctuator<'>'>;
    case '?': return scan_punctuator<'?'>;
    default: return resume_full_step;
  }
});

LexerError dispatch(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  if (start >= lexer.fast_path_end) [[unlikely]]
    return resume_full_step(lexer, token, start, flags);
  return scanners[lexer.source[start]](lexer, token, start, flags);
}

}  // namespace

LexerError next_token_fast(Lexer& lexer, Token& token) {
  size_t start = lexer.position;
  if (start >= lexer.fast_path_end) [[unlikely]]
    return next_token(lexer, token);
  // A branch on purpose: adding the comparison's result makes each token wait for one more load, and is 15% slower.
  if (lexer.source[start] == ' ') ++start;
  return scanners[lexer.source[start]](lexer, token, start, {});
}

}  // namespace kiv
