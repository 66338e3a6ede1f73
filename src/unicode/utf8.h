// UTF-8 over untrusted bytes, and the surrogate arithmetic that escapes need.
#pragma once

#include <bit>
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

// The number of bytes in the sequence that `lead` begins: 1 for ASCII, and 0 for a byte that begins none, which is a
// continuation byte or one above F4. C0 and C1 begin only overlong sequences, but still count as leads.
constexpr uint32_t utf8_width(uint8_t lead) {
  // A lead tells the width in its leading ones: 110xxxxx, 1110xxxx, 11110xxx.
  const auto ones = static_cast<uint32_t>(std::countl_one(lead));
  if (ones == 0) return 1;
  return ones == 1 || lead > 0xF4 ? 0 : ones;
}

// A continuation byte is 10xxxxxx, and carries six bits of the code point.
inline constexpr uint32_t payload_bits = 6;
inline constexpr uint32_t payload_mask = 0b0011'1111;
inline constexpr uint32_t continuation_tag = 0b1000'0000;

constexpr bool is_continuation_byte(uint8_t byte) { return (byte & ~payload_mask) == continuation_tag; }

// UTF-8 has no surrogates; WTF-8 gives one the three bytes ED A0..BF xx, and the first two of them tell.
constexpr bool begins_surrogate(uint8_t lead, uint8_t second) { return lead == 0xED && second >= 0xA0; }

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
