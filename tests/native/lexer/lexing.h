// Runs the lexer over a source as the parser would.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "lexer/lexer.h"

namespace kiv {

inline constexpr LexerOptions as_script{.html_comments_allowed = true, .collect_comments = true};
inline constexpr LexerOptions as_module{.html_comments_allowed = false, .collect_comments = true};

using Step = LexerError(Lexer&, Token&);

// Holds the source in an allocation of exactly its size, so that AddressSanitizer sees any read past its end.
class Lexing {
 public:
  explicit Lexing(std::string_view text, LexerOptions options = as_script)
      : bytes_(text.begin(), text.end()),
        lexer(arena, {bytes_.data(), bytes_.size()}, options),
        token(initial_token(lexer)) {}

  LexerError next(Step* step = next_token_fast) {
    lexer.previous_end = token.end;
    return step(lexer, token);
  }

  // Every token before the end of the source or the first error.
  std::vector<Token> read_all(Step* step = next_token_fast) {
    std::vector<Token> tokens;
    while (!failed(error = next(step)) && token.kind != TokenKind::Eof) tokens.push_back(token);
    return tokens;
  }

  std::string text(Span span) const { return std::string(source_slice(lexer.source, span)); }
  std::vector<Comment> comments() const { return {lexer.comments.begin(), lexer.comments.end()}; }
  std::vector<Span> html_comments() const { return {lexer.html_comments.begin(), lexer.html_comments.end()}; }

 private:
  std::vector<char> bytes_;

 public:
  Arena arena;
  Lexer lexer;
  Token token;
  LexerError error = LexerError::None;
};

// The fast path and the wide scans leave a source's last bytes alone, so a short case is run both with and without
// room.
inline std::vector<std::string> bare_and_padded(std::string_view source) {
  return {std::string(source), std::string(source) + std::string(40, ' ')};
}

inline void PrintTo(const Span& span, std::ostream* out) { *out << span.start << ".." << span.end; }

inline void PrintTo(const Token& token, std::ostream* out) {
  *out << "token " << static_cast<int>(token.id()) << " with flags " << token.flags.bits() << " at ";
  PrintTo(token.span(), out);
}

}  // namespace kiv
