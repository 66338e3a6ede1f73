// The one bound on recursion. Every cycle of calls in the grammar passes a NestingGuard, so the stack that a parse
// needs is bounded, and so is the depth of whatever in the tree was not built by a loop.
#pragma once

#include <algorithm>
#include <cstdint>

#include "parser/state.h"

namespace kiv {

// Guards passed, not levels as a reader counts them: `(function () {` passes three. Every form nests at least 1,000
// deep.
inline constexpr int32_t max_nesting_depth = 5200;

// The frames between two guards differ much in size, so the forms with the largest ones meet this bound first. It
// leaves room within 2 MiB for the frames outside the first guard and inside the last.
inline constexpr size_t max_parser_stack = size_t{1'850} << 10;

// Up to this depth neither bound is in reach, and a guard only counts down, which takes one instruction.
inline constexpr int32_t unchecked_nesting_depth = 200;

// Roughly where the stack ends now.
[[gnu::always_inline]] inline uintptr_t stack_position() {
  return reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
}

// Unlike a syntax error, this is thrown: it ends the parse, and no attempt or lookahead may catch it and try again.
struct NestingTooDeep {
  Span token;
};

[[gnu::cold, gnu::noinline]] inline void check_nesting(const Parser& p) {
  const uintptr_t here = stack_position();
  const uintptr_t stack_used = std::max(here, p.stack_start) - std::min(here, p.stack_start);
  const int32_t depth = unchecked_nesting_depth - p.unchecked_levels;
  if (depth > max_nesting_depth || stack_used > max_parser_stack) throw NestingTooDeep{p.token.span()};
}

class [[nodiscard]] NestingGuard {
 public:
  explicit NestingGuard(Parser& p) : p_(p) {
    if (--p.unchecked_levels < 0) [[unlikely]]
      check_nesting(p);
  }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  ~NestingGuard() { ++p_.unchecked_levels; }

 private:
  Parser& p_;
};

}  // namespace kiv
