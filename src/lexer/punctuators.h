// The longest punctuator at a place in the source, for the full step and the fast path alike.
#pragma once

#include <cstddef>

#include "lexer/characters.h"
#include "lexer/token.h"

namespace kiv {

inline constexpr size_t max_punctuator_length = 4;

struct Punctuator {
  constexpr Punctuator(TokenKind kind) : kind(kind), length(token_fixed_text(kind).value_or("").size()) {}

  TokenKind kind;
  size_t length;
};

// `rest` is what follows `first`, with room for the longest punctuator. The kind is None when none starts with `first`.
// Always inlined, so that only one case remains wherever `first` is a constant.
[[gnu::always_inline]] constexpr Punctuator longest_punctuator(char first, const char* rest) {
  using enum TokenKind;
  // The operator alone, or its compound assignment when `=` comes next.
  const auto or_assignment = [](char next, Punctuator plain, Punctuator with_equals) {
    return next == '=' ? with_equals : plain;
  };

  switch (first) {
    case '(': return LeftParen;
    case ')': return RightParen;
    case '{': return LeftBrace;
    case '}': return RightBrace;
    case '[': return LeftBracket;
    case ']': return RightBracket;
    case ';': return Semicolon;
    case ',': return Comma;
    case ':': return Colon;
    case '@': return At;
    case '~': return Tilde;
    case '%': return or_assignment(rest[0], Percent, PercentAssign);
    case '^': return or_assignment(rest[0], Caret, CaretAssign);
    case '/': return or_assignment(rest[0], Slash, SlashAssign);
    case '.':
      if (rest[0] == '.' && rest[1] == '.') return Ellipsis;
      return Dot;
    case '+':
      if (rest[0] == '+') return PlusPlus;
      return or_assignment(rest[0], Plus, PlusAssign);
    case '-':
      if (rest[0] == '-') return MinusMinus;
      return or_assignment(rest[0], Minus, MinusAssign);
    case '*':
      if (rest[0] == '*') return or_assignment(rest[1], StarStar, StarStarAssign);
      return or_assignment(rest[0], Star, StarAssign);
    case '&':
      if (rest[0] == '&') return or_assignment(rest[1], AmpAmp, AmpAmpAssign);
      return or_assignment(rest[0], Amp, AmpAssign);
    case '|':
      if (rest[0] == '|') return or_assignment(rest[1], PipePipe, PipePipeAssign);
      return or_assignment(rest[0], Pipe, PipeAssign);
    case '!':
      if (rest[0] == '=') return or_assignment(rest[1], NotEqual, StrictNotEqual);
      return Bang;
    case '=':
      if (rest[0] == '=') return or_assignment(rest[1], Equal, StrictEqual);
      if (rest[0] == '>') return Arrow;
      return Assign;
    case '<':
      if (rest[0] == '<') return or_assignment(rest[1], ShiftLeft, ShiftLeftAssign);
      return or_assignment(rest[0], Less, LessEqual);
    case '>':
      if (rest[0] != '>') return or_assignment(rest[0], Greater, GreaterEqual);
      if (rest[1] != '>') return or_assignment(rest[1], ShiftRight, ShiftRightAssign);
      return or_assignment(rest[2], UnsignedShiftRight, UnsignedShiftRightAssign);
    case '?':
      if (rest[0] == '?') return or_assignment(rest[1], QuestionQuestion, QuestionQuestionAssign);
      // `a?.5:b` is a conditional.
      if (rest[0] == '.' && !is_digit(rest[1])) return QuestionDot;
      return Question;
    default: return None;
  }
}

}  // namespace kiv
