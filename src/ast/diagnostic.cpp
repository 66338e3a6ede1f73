/*
 * Fills message patterns at run time; fmt throws if a hole has no argument.
 */
#include "ast/diagnostic.h"

#include <fmt/format.h>

namespace kiv {

std::string Diagnostic::fill_holes(std::string_view pattern, fmt::format_args arguments) {
  return fmt::vformat(pattern, arguments);
}

}  // namespace kiv
