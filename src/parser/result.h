// How a grammar rule ends. A hard error is recorded where it is found, and every caller passes the failure up with TRY,
// so the first one ends the parse or the speculative attempt around it. Soft errors don't show in a result.
#pragma once

#include <cstdint>
#include <type_traits>

#include "ast/layouts/fields.h"

namespace kiv {

struct [[nodiscard]] Failure {};
inline constexpr Failure failure;

struct Success {};
inline constexpr Success success;

template <typename T>
class [[nodiscard]] Result {
 public:
  constexpr Result(T value) : value_(value), failed_(false) {}
  constexpr Result(Failure) : value_(), failed_(true) {}

  constexpr bool failed() const { return failed_; }
  constexpr T value() const { return value_; }

 private:
  [[no_unique_address]] T value_;
  bool failed_;
};

// A node and the failure share one word: the node store never grows anywhere near the index that marks a failure.
template <typename T>
requires std::is_constructible_v<OptionalNodeId, T>
class [[nodiscard]] Result<T> {
 public:
  constexpr Result(std::convertible_to<T> auto node) : node_(node) {}
  constexpr Result(Failure) : node_(failure_mark) {}
  template <std::convertible_to<T> U>
  constexpr Result(Result<U> other) : node_(other.value()) {}

  constexpr bool failed() const { return node_ == failure_mark; }
  constexpr T value() const { return node_; }

 private:
  static constexpr NodeId failure_mark{0xFFFF'FFFE};
  T node_;
};

using Status = Result<Success>;
using Parsed = Result<NodeId>;
// For a piece of syntax that may be left out.
using MaybeParsed = Result<OptionalNodeId>;
inline constexpr OptionalNodeId absent;

}  // namespace kiv

// Returns from the enclosing rule when `step` fails.
#define TRY(step)                     \
  do {                                \
    if ((step).failed()) [[unlikely]] \
      return ::kiv::failure;          \
  } while (false)

// The same, and declares the constant `name` as the step's value.
#define TRY_LET(name, ...)                  \
  const auto name##_result = (__VA_ARGS__); \
  TRY(name##_result);                       \
  const auto name = name##_result.value()

// The same, and assigns the step's value to `variable`.
#define TRY_SET(variable, ...)        \
  do {                                \
    TRY_LET(step_value, __VA_ARGS__); \
    (variable) = step_value;          \
  } while (false)
