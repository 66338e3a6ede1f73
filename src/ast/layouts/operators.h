// The operators as nodes store them. The numbers are part of the buffer format.
#pragma once

#include <cstdint>

namespace kiv {

// Values follow from position, Equal being 0 and Instanceof 21, so an operator put in the middle
// would renumber those after it.
enum class BinaryOperator : uint8_t {
  Equal,
  NotEqual,
  StrictEqual,
  StrictNotEqual,
  Less,
  LessEqual,
  Greater,
  GreaterEqual,
  Add,
  Subtract,
  Multiply,
  Divide,
  Remainder,
  Exponent,
  BitwiseOr,
  BitwiseXor,
  BitwiseAnd,
  ShiftLeft,
  ShiftRight,
  ShiftRightUnsigned,
  In,
  Instanceof,
};

enum class LogicalOperator : uint8_t { And, Or, Coalesce };

enum class UnaryOperator : uint8_t { Minus, Plus, Not, BitwiseNot, Typeof, Void, Delete };

enum class UpdateOperator : uint8_t { Increment, Decrement };

// The order is its own: Add is 1 here but 8 in BinaryOperator, and Or precedes And, so convert by
// name, not by number.
enum class AssignmentOperator : uint8_t {
  Assign,
  Add,
  Subtract,
  Multiply,
  Divide,
  Remainder,
  Exponent,
  ShiftLeft,
  ShiftRight,
  ShiftRightUnsigned,
  BitwiseOr,
  BitwiseXor,
  BitwiseAnd,
  Or,
  And,
  Coalesce,
};

}  // namespace kiv
