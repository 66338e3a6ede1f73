// Bytes in, tokens out, one at a time and on demand: only the parser knows whether a `/` opens a regular expression or
// a `}` resumes a template, so it picks the entry point.
//
// Every entry point takes the token before the one to be read and overwrites it. On an error the token is left as it
// was and the position is where the scanner stopped.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ast/comment.h"
#include "ast/span.h"
#include "lexer/lexer_error.h"
#include "lexer/token.h"
#include "memory/arena_vec.h"

namespace kiv {

struct LexerOptions {
  bool html_comments_allowed = false;  // `<!--` and `-->`, which a module doesn't have.
  bool collect_comments = false;
};

struct Lexer {
  // The source is borrowed, and its length fits an Offset. Lexing starts after the hashbang, if there is one.
  Lexer(Arena& arena, std::string_view source, LexerOptions options);

  std::string_view source;
  // The next unread byte. The parser moves it when it splits a token or reads one again in another mode.
  Offset position = 0;
  // The end of the token that the parser consumed last. Trailing comments are anchored to it.
  Offset previous_end = 0;
  // The fast path takes only tokens that start below this offset, so that it can read ahead without testing for the
  // end.
  Offset fast_path_end = 0;
  LexerOptions options;

  // The text after `#!`, without the line terminator.
  std::optional<Span> hashbang;
  ArenaVec<Comment> comments;
  // Recorded whether or not comments are collected: they are errors if the source turns out to be a module.
  ArenaVec<Span> html_comments;
  ArenaVec<char> cooking_buffer;
};

// What stands for the current token until the first one is read.
inline Token initial_token(const Lexer& lexer) { return {TokenKind::Eof, {}, lexer.position, lexer.position}; }

// The full step: skips whitespace and comments and reads one token, whatever the input.
LexerError next_token(Lexer& lexer, Token& token);

// Gives the same results as `next_token`. It finishes the common tokens itself and hands the others to the full step.
LexerError next_token_fast(Lexer& lexer, Token& token);

// Consumes `token` and reads the next one into it.
inline LexerError advance(Lexer& lexer, Token& token) {
  lexer.previous_end = lexer.position;  // The token's end, which the step below loads anyway.
  return next_token_fast(lexer, token);
}

// The step inside a JSX tag: words are JsxNames, strings have no escapes and `>` never joins what follows it.
LexerError next_jsx_tag_token(Lexer& lexer, Token& token);

// The step between JSX tags: `{`, `<`, Eof or the JsxText up to one of them.
void next_jsx_child_token(Lexer& lexer, Token& token);

// Turns the `}` that closes a substitution into the TemplateMiddle or TemplateTail that starts with it.
LexerError rescan_template_continuation(Lexer& lexer, Token& token);

// Turns a `/` or `/=` into the RegExp that starts with it. Neither the pattern nor the flags are validated.
LexerError rescan_regexp(Lexer& lexer, Token& token);

// Where the error that was just returned lies: the character at the position.
Span lexer_error_span(const Lexer& lexer);

struct LexerSnapshot {
  Offset position;
  Offset previous_end;
  uint32_t comment_count;
  uint32_t html_comment_count;
};

inline LexerSnapshot snapshot(const Lexer& lexer) {
  return {lexer.position, lexer.previous_end, lexer.comments.size(), lexer.html_comments.size()};
}

// Goes back to the snapshot and forgets the comments seen since.
inline void restore(Lexer& lexer, const LexerSnapshot& saved) {
  lexer.position = saved.position;
  lexer.previous_end = saved.previous_end;
  lexer.comments.truncate(std::min(saved.comment_count, lexer.comments.size()));
  lexer.html_comments.truncate(std::min(saved.html_comment_count, lexer.html_comments.size()));
}

}  // namespace kiv
