// Decides whether a regular-expression literal is well formed, by the rules of ECMAScript 2025 and its Annex B. The
// answer is yes or no: no parsed form of the pattern is kept, nor the reason for a refusal.
#pragma once

#include <string_view>

namespace kiv::regex {

// `pattern` is the text between the slashes, as written, and `flags` the text after them. Neither need be valid UTF-8.
// Takes time in proportion to the pattern's length and a bounded amount of stack: a pattern whose groups and classes
// nest deeper than `max_nesting_depth` is invalid.
[[nodiscard]] bool is_valid_literal(std::string_view pattern, std::string_view flags);

}  // namespace kiv::regex
