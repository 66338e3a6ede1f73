// A token is a kind, a few flags and a span. Its text and its value stay in the source until the parser asks for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ast/span.h"
#include "lexer/token_kind.h"
#include "memory/flags.h"

namespace kiv {

enum class TokenFlag : uint32_t {
  NewlineBefore = 1 << 0,  // A line terminator stands between the previous token and this one, perhaps in a comment.
  InvalidEscape = 1 << 1,  // A template chunk that has no cooked value.
  Escaped = 1 << 2,        // The value differs from the text: it holds an escape or, in a template chunk, a CR.
  LoneSurrogate = 1 << 3,  // An escape gives half of a surrogate pair.
};
constexpr bool is_flag_enum(TokenFlag) { return true; }
using TokenFlags = Flags<TokenFlag>;

struct Token {
  TokenKind kind = TokenKind::None;
  TokenFlags flags{};
  Offset start = 0;
  Offset end = 0;

  constexpr TokenId id() const { return token_id(kind); }
  constexpr Span span() const { return {start, end}; }
  constexpr bool newline_before() const { return flags.has(TokenFlag::NewlineBefore); }
  constexpr bool invalid_escape() const { return flags.has(TokenFlag::InvalidEscape); }
  constexpr bool escaped() const { return flags.has(TokenFlag::Escaped); }
  constexpr bool operator==(const Token&) const = default;
};

// The span lies inside the source. It need not fall on character boundaries, since the source need not be UTF-8.
constexpr std::string_view source_slice(std::string_view source, Span span) {
  return {source.data() + span.start, span.size()};
}

// The spelling of a punctuator or keyword.
constexpr std::optional<std::string_view> token_fixed_text(TokenKind kind) {
  const std::string_view text = token_spellings[static_cast<uint8_t>(token_id(kind))].text;
  return text.empty() ? std::nullopt : std::optional(text);
}

// What a diagnostic shows for a token.
constexpr std::string_view token_text(std::string_view source, const Token& token) {
  if (token.kind == TokenKind::Eof) return "end of file";
  return token_fixed_text(token.kind).value_or(source_slice(source, token.span()));
}

}  // namespace kiv
