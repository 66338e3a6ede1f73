// UTF-8 over untrusted bytes, and the surrogate arithmetic that escapes need.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kiv {

inline constexpr char32_t max_code_point = 0x10FFFF;
inline constexpr char32_t max_code_unit = 0xFFFF;  // Of UTF-16.
inline constexpr size_t max_utf8_width = 4;

constexpr bool is_ascii(char32_t code_point) { return code_point < 0x80; }
constexpr bool is_surrogate(char32_t code_point) { return code_point >= 0xD800 && code_point <= 0xDFFF; }
constexpr bool is_high_surrogate(char32_t code_point) { return code_point >= 0xD800 && code_point <= 0xDBFF; }
constexpr bool is_low_surrogate(char32_t code_point) { return code_point >= 0xDC00 && code_point <= 0xDFFF; }

constexpr char32_t combine_surrogates(char32_t high, char32_t low) {
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// The halves of a code point above `max_code_unit`.
constexpr char32_t high_surrogate_of(char32_t code_point) { return 0xD800 + ((code_point - 0x10000) >> 10); }
constexpr char32_t low_surrogate_of(char32_t code_point) { return 0xDC00 + (code_point & 0x3FF); }

struct Utf8Char {
  char32_t code_point;
  uint32_t width;  // In bytes.
};

// The character that starts at `at`, which lies inside the text. Nothing when the bytes there are cut short, overlong,
// a surrogate or above U+10FFFF.
std::optional<Utf8Char> decode_utf8_char(std::string_view text, size_t at);

// Writes up to `max_utf8_width` bytes and returns their end. A surrogate gets three bytes like its neighbours (WTF-8).
char* encode_utf8(char32_t code_point, char* out);

inline constexpr size_t surrogate_width = 3;

// The high surrogate whose three bytes end the text, if they do.
std::optional<char32_t> high_surrogate_at_end(std::string_view text);

inline void append_utf8(std::string& text, char32_t code_point) {
  char bytes[max_utf8_width];
  text.append(bytes, encode_utf8(code_point, bytes));
}

}  // namespace kiv
