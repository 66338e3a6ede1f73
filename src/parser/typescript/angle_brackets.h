// Lists between `<` and `>`. The lexer joins these characters to their neighbours, as in `A<B<C>>`, so a list may have
// to take just the first character of a token.
#pragma once

#include "parser/parser.h"

namespace kiv {

// How many lists a token can close: 0 unless it begins with `>`.
constexpr uint32_t closing_angle_count(TokenKind kind) {
  switch (token_id(kind)) {
    case TokenId::Greater:
    case TokenId::GreaterEqual: return 1;
    case TokenId::ShiftRight:
    case TokenId::ShiftRightAssign: return 2;
    case TokenId::UnsignedShiftRight:
    case TokenId::UnsignedShiftRightAssign: return 3;
    default: return 0;
  }
}

// Consumes the first character of the current token, as a token of the given kind.
inline Status advance_over_first_character(Parser& p, TokenKind kind) {
  p.token.kind = kind;
  p.token.end = p.lexer.position = p.token.start + 1;
  return advance_token(p);
}

// Consumes the `<` and the items, with their commas, up to what should be the `>`.
template <typename ParseItem>
Status parse_angle_list_items(Parser& p, ListBuilder& items, const Message& empty, ParseItem parse_item) {
  TRY(advance_over_first_character(p, TokenKind::Less));
  while (closing_angle_count(p.token.kind) == 0 && !at(p, TokenKind::Eof)) {
    TRY(items.push(parse_item(p)));
    if (!at(p, TokenKind::Comma)) break;
    TRY(advance_token(p));
  }
  if (items.size() == 0) push_diagnostic(p, p.token.span(), empty);
  return success;
}

inline constexpr std::string_view unclosed_angle_help = "Each '<' in a type must be matched by a '>'";

inline Status parse_closing_angle_bracket(Parser& p, const Message& unclosed) {
  if (closing_angle_count(p.token.kind) == 0) return fail_expected(p, unclosed);
  return advance_over_first_character(p, TokenKind::Greater);
}

// At `<` or `<<`: whether a `>` may close it. A no is certain and a yes is not. Nothing is consumed, and no stretch of
// the source is scanned again for a `<` inside it.
bool prescan_angle_brackets(Parser& p);

}  // namespace kiv
