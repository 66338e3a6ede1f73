// When a shorthand property with a default, `{ a = 1 }`, is an error: only once it is clear that its object will never
// become a pattern.
#pragma once

#include <exception>

#include "parser/state.h"

namespace kiv {

// Forgets the cover names above `mark`, and reports those whose object never became a pattern.
void pop_cover_names(Parser& p, uint32_t mark);

// Around a construct at whose end it is too late for an object inside to become a pattern. Only parentheses need one,
// as in `(({ a = 1 })) => a`: nothing else is converted once it is complete, and the end of the top-level statement
// reports what is left.
class [[nodiscard]] CoverNameScope {
 public:
  explicit CoverNameScope(Parser& p) : p_(p), mark_(p.cover.cover_name_count()) {}
  CoverNameScope(const CoverNameScope&) = delete;
  CoverNameScope& operator=(const CoverNameScope&) = delete;
  // The journal may hit its size limit, and that error has to reach the caller.
  ~CoverNameScope() noexcept(false) {
    if (p_.cover.cover_name_count() > mark_ && std::uncaught_exceptions() == 0) [[unlikely]]
      pop_cover_names(p_, mark_);
  }

 private:
  Parser& p_;
  uint32_t mark_;
};

}  // namespace kiv
