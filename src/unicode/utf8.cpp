/*
 * Converts between UTF-8 bytes and code points. One decoder validates a sequence but lets
 * surrogates pass; the public one then rejects them, while the test for a trailing high surrogate
 * needs them. The encoder doesn't check for surrogates.
 */
#include "unicode/utf8.h"

namespace kiv {
namespace {

// Both are indexed by the width of a sequence.
constexpr char32_t smallest_code_point[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr uint32_t lead_tag[] = {0, 0, 0b1100'0000, 0b1110'0000, 0b1111'0000};

// Like decode_utf8_char, but lets surrogates pass.
std::optional<Utf8Char> decode_wtf8_char(std::string_view text, size_t at) {
  // Reads a byte before any check, so `at` must be less than the text's length.
  const auto lead = static_cast<uint8_t>(text[at]);
  if (is_ascii(lead)) return Utf8Char{lead, 1};

  const uint32_t width = utf8_width(lead);
  if (width == 0 || width > text.size() - at) return std::nullopt;

  // Strips the tag from the lead byte. For E2 82 AC this leaves 2, and the loop makes it 0x82 and
  // then 0x20AC.
  char32_t code_point = lead & ~lead_tag[width];
  for (uint32_t i = 1; i < width; ++i) {
    const auto byte = static_cast<uint8_t>(text[at + i]);
    if (!is_continuation_byte(byte)) return std::nullopt;
    code_point = code_point << payload_bits | (byte & payload_mask);
  }
  // Rejects overlong forms: E0 80 80 decodes to 0, below the 0x800 that three bytes start at.
  if (code_point < smallest_code_point[width] || code_point > max_code_point) return std::nullopt;
  return Utf8Char{code_point, width};
}

}  // namespace

std::optional<Utf8Char> decode_utf8_char(std::string_view text, size_t at) {
  const auto character = decode_wtf8_char(text, at);
  return character && is_surrogate(character->code_point) ? std::nullopt : character;
}

std::optional<char32_t> high_surrogate_at_end(std::string_view text) {
  if (text.size() < surrogate_width) return std::nullopt;
  // Only a three-byte sequence can decode to a surrogate, so a hit here reaches exactly to the
  // end.
  const auto last = decode_wtf8_char(text, text.size() - surrogate_width);
  if (!last || !is_high_surrogate(last->code_point)) return std::nullopt;
  return last->code_point;
}

char* encode_utf8(char32_t code_point, char* out) {
  uint32_t width = 1;
  while (width < max_utf8_width && code_point >= smallest_code_point[width + 1]) ++width;

  // Fills in the bytes from the last to the second, so that the bits left over belong in the lead
  // byte.
  for (uint32_t i = width - 1; i > 0; --i) {
    out[i] = static_cast<char>(continuation_tag | (code_point & payload_mask));
    code_point >>= payload_bits;
  }
  out[0] = static_cast<char>(lead_tag[width] | code_point);
  return out + width;
}

}  // namespace kiv
