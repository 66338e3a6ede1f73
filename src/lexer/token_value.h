// The values of tokens, computed when the parser builds a node. Text without escapes stays a range of the source; the
// rest is cooked into the string pool. Every function takes a token that the lexer accepted, and none fails.
#pragma once

#include <string_view>

#include "ast/string_pool.h"
#include "lexer/lexer.h"

namespace kiv {

// The nearest double to a Decimal, Hex, Octal or Binary token.
double numeric_value(std::string_view source, const Token& token);

// Decodes the escapes in a range of the source and turns CR and CR LF into LF. A lone surrogate is stored as WTF-8.
StringRef cook_string_literal(Lexer& lexer, StringPool& pool, Span text);

inline StringRef text_value(Lexer& lexer, StringPool& pool, const Token& token, Span text) {
  if (token.escaped()) [[unlikely]]
    return cook_string_literal(lexer, pool, text);
  return StringRef::of_source(text);
}

// The name that a word spells.
inline StringRef identifier_value(Lexer& lexer, StringPool& pool, const Token& word) {
  return text_value(lexer, pool, word, word.span());
}

// The name after the `#`.
inline StringRef private_name_value(Lexer& lexer, StringPool& pool, const Token& name) {
  return text_value(lexer, pool, name, {name.start + 1, name.end});
}

inline StringRef string_value(Lexer& lexer, StringPool& pool, const Token& string) {
  return text_value(lexer, pool, string, {string.start + 1, string.end - 1});
}

// A template chunk without its delimiters.
constexpr Span template_text_span(const Token& chunk) {
  const bool opens_substitution = chunk.kind == TokenKind::TemplateHead || chunk.kind == TokenKind::TemplateMiddle;
  return {chunk.start + 1, chunk.end - (opens_substitution ? 2 : 1)};
}

// The text as written, but for CR and CR LF, which become LF.
StringRef template_raw_value(Lexer& lexer, StringPool& pool, const Token& chunk);

// Only for a chunk without an invalid escape.
inline StringRef template_cooked_value(Lexer& lexer, StringPool& pool, const Token& chunk) {
  return text_value(lexer, pool, chunk, template_text_span(chunk));
}

struct RegExpSpans {
  Span pattern;
  Span flags;
};

inline RegExpSpans regexp_spans(std::string_view source, const Token& regexp) {
  // The flags never hold a slash, so the last one closes the pattern.
  const auto closing_slash = static_cast<Offset>(source.rfind('/', regexp.end - 1));
  return {.pattern = {regexp.start + 1, closing_slash}, .flags = {closing_slash + 1, regexp.end}};
}

}  // namespace kiv
