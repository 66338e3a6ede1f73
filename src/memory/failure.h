// The two ways in which a call ends early. Syntax errors are neither: they are diagnostics.
#pragma once

#include <stdexcept>
#include <string_view>

namespace kiv {

// The input is too large for one of our tables. Unwinding releases everything that the call holds.
class SizeLimitError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn, gnu::cold]] void capacity_overflow();

// A broken invariant, which no input reaches: writes the message to standard error and ends the process.
[[noreturn, gnu::cold]] void fatal(std::string_view message);

inline void check(bool holds, const char* message) {
  if (!holds) [[unlikely]]
    fatal(message);
}

// For invariants on the hottest paths. The sanitizer and fuzzer builds test them; the optimised build doesn't.
inline void debug_check([[maybe_unused]] bool holds, [[maybe_unused]] const char* message) {
#ifndef NDEBUG
  check(holds, message);
#endif
}

// An invariant that the optimiser may build on.
inline void assume(bool holds) {
  debug_check(holds, "an assumption does not hold");
  if (!holds) __builtin_unreachable();
}

}  // namespace kiv
