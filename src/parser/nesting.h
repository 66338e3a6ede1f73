// The one bound on recursion. Every cycle of calls in the grammar passes a NestingGuard, so the stack that a parse
// needs is bounded, and so is the depth of whatever in the tree was not built by a loop.
#pragma once

#include "parser/state.h"

namespace kiv {

// Guards passed, not levels as a reader counts them: `(function () {` passes four. Every form nests at least 1,000
// deep.
inline constexpr uint32_t max_nesting_depth = 4200;

// Unlike a syntax error, this is thrown: it ends the parse, and no attempt or lookahead may catch it and try again.
struct NestingTooDeep {
  Span token;
};

[[noreturn, gnu::cold, gnu::noinline]] inline void throw_nesting_too_deep(const Parser& p) {
  throw NestingTooDeep{p.token.span()};
}

class [[nodiscard]] NestingGuard {
 public:
  explicit NestingGuard(Parser& p) : p_(p) {
    if (--p.nesting_left == 0) [[unlikely]]
      throw_nesting_too_deep(p);
  }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  ~NestingGuard() { ++p_.nesting_left; }

 private:
  Parser& p_;
};

}  // namespace kiv
