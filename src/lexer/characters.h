// The characters that the lexer looks for in raw bytes: the ASCII classes, and line terminators in their UTF-8 form.
#pragma once

#include <cstddef>
#include <string_view>

#include "unicode/ascii.h"

namespace kiv {

// U+2028 and U+2029 end a line as LF and CR do.
inline constexpr std::string_view line_separator = "\xE2\x80\xA8";
inline constexpr std::string_view paragraph_separator = "\xE2\x80\xA9";
inline constexpr char separator_lead = line_separator[0];

constexpr bool starts_with_separator(std::string_view text) {
  return text.starts_with(line_separator) || text.starts_with(paragraph_separator);
}

// The length of the line terminator that the text starts with, CR LF being one; 0 if it starts with none.
constexpr size_t line_terminator_length(std::string_view text) {
  if (text.starts_with('\n')) return 1;
  if (text.starts_with('\r')) return text.starts_with("\r\n") ? 2 : 1;
  return starts_with_separator(text) ? line_separator.size() : 0;
}

}  // namespace kiv
