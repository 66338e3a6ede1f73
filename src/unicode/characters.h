// The small character classes of the grammar. Each test takes a code point; all but the last also take a byte.
#pragma once

namespace kiv {

constexpr bool is_octal_digit(char32_t c) { return c >= '0' && c <= '7'; }
constexpr bool is_decimal_digit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr bool is_hex_digit(char32_t c) {
  return is_decimal_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
constexpr bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

constexpr bool is_line_terminator(char32_t c) { return c == '\n' || c == '\r' || c == U'\u2028' || c == U'\u2029'; }

}  // namespace kiv
