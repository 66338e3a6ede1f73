/*
 * Pops cover names down to a caller's mark: a name still pending gets a goal diagnostic, another
 * is dropped silently, and names below the mark stay for the enclosing construct.
 */
#include "parser/expressions/cover_names.h"

#include "parser/diagnostics.h"

namespace kiv {
namespace {

constexpr Message shorthand_with_default{"Shorthand property cannot have a default value in object expression",
                                         "Use '{ a: a = 1 }' syntax or this is only valid in destructuring patterns."};

}  // namespace

void pop_cover_names(Parser& p, uint32_t mark) {
  while (p.cover.cover_name_count() > mark) {
    const CoverName name = p.cover.pop_cover_name();
    if (name.pending) push_goal_diagnostic(p, name.span, shorthand_with_default);
  }
}

}  // namespace kiv
