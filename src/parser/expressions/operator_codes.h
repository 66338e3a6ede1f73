// From operator tokens to the codes that nodes store, and back.
#pragma once

#include <array>
#include <span>

#include "ast/layouts/operators.h"
#include "lexer/token_kind.h"

namespace kiv {

namespace operator_tokens {

using enum TokenKind;

// Each list is in the order of its enumeration.
inline constexpr std::array binary{Equal,      NotEqual,           StrictEqual, StrictNotEqual, Less, LessEqual,
                                   Greater,    GreaterEqual,       Plus,        Minus,          Star, Slash,
                                   Percent,    StarStar,           Pipe,        Caret,          Amp,  ShiftLeft,
                                   ShiftRight, UnsignedShiftRight, In,          Instanceof};
inline constexpr std::array logical{AmpAmp, PipePipe, QuestionQuestion};
inline constexpr std::array unary{Minus, Plus, Bang, Tilde, Typeof, Void, Delete};
inline constexpr std::array update{PlusPlus, MinusMinus};
inline constexpr std::array assignment{Assign,           PlusAssign,
                                       MinusAssign,      StarAssign,
                                       SlashAssign,      PercentAssign,
                                       StarStarAssign,   ShiftLeftAssign,
                                       ShiftRightAssign, UnsignedShiftRightAssign,
                                       PipeAssign,       CaretAssign,
                                       AmpAssign,        PipePipeAssign,
                                       AmpAmpAssign,     QuestionQuestionAssign};

// Gives the position of `token` in `tokens` as an operator code. The token must be in that list:
// any other gives code 0, the same as the first entry, so callers check the kind of token
// beforehand.
template <typename Operator, const auto& tokens>
Operator code_of(TokenKind token) {
  // Built during compilation, once for each pair of operator type and list, so that a call is a
  // single array read.
  static constexpr auto codes = [] {
    std::array<Operator, std::size(token_spellings)> by_id{};
    for (size_t code = 0; code < tokens.size(); ++code) {
      by_id[static_cast<uint8_t>(token_id(tokens[code]))] = static_cast<Operator>(code);
    }
    return by_id;
  }();
  return codes[static_cast<uint8_t>(token_id(token))];
}

}  // namespace operator_tokens

// Separate tables are needed because a token can be in two lists: `-` has code 9 as a binary
// operator and 0 as a unary one.
inline constexpr auto binary_operator = operator_tokens::code_of<BinaryOperator, operator_tokens::binary>;
inline constexpr auto logical_operator = operator_tokens::code_of<LogicalOperator, operator_tokens::logical>;
inline constexpr auto unary_operator = operator_tokens::code_of<UnaryOperator, operator_tokens::unary>;
inline constexpr auto update_operator = operator_tokens::code_of<UpdateOperator, operator_tokens::update>;
inline constexpr auto assignment_operator = operator_tokens::code_of<AssignmentOperator, operator_tokens::assignment>;

// The reverse of binary_operator: code 9 leads back to Minus. It needs no table, as the code is
// itself the index.
constexpr TokenKind operator_token(BinaryOperator op) { return operator_tokens::binary[static_cast<uint8_t>(op)]; }

}  // namespace kiv
