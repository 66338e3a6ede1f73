// Classes of single bytes. Unlike those of <cctype>, they don't depend on the locale.
#pragma once

#include <cstdint>

namespace kiv {

// Set in a lower-case ASCII letter and clear in its capital.
inline constexpr char lower_case_bit = 0x20;

constexpr char to_lower_case(char letter) { return static_cast<char>(letter | lower_case_bit); }

constexpr bool is_non_ascii(char byte) { return static_cast<uint8_t>(byte) >= 0x80; }
constexpr bool is_letter(char byte) { return to_lower_case(byte) >= 'a' && to_lower_case(byte) <= 'z'; }
constexpr bool is_binary_digit(char byte) { return byte == '0' || byte == '1'; }
constexpr bool is_octal_digit(char byte) { return byte >= '0' && byte <= '7'; }
constexpr bool is_digit(char byte) { return byte >= '0' && byte <= '9'; }
constexpr bool is_hex_digit(char byte) {
  return is_digit(byte) || (to_lower_case(byte) >= 'a' && to_lower_case(byte) <= 'f');
}
constexpr bool is_ascii_identifier_start(char byte) { return is_letter(byte) || byte == '$' || byte == '_'; }
constexpr bool is_ascii_identifier_part(char byte) { return is_ascii_identifier_start(byte) || is_digit(byte); }

// The value of a digit in any radix up to 16.
constexpr uint32_t digit_value(char digit) {
  return static_cast<uint32_t>(is_digit(digit) ? digit - '0' : to_lower_case(digit) - 'a' + 10);
}

}  // namespace kiv
