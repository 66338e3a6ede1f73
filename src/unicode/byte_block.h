// Sixteen bytes tested at once, with SSE2 where the target has it and with 64-bit arithmetic elsewhere.
//
// A ByteBlock is loaded from sixteen readable bytes. Testing it gives Matches, one truth value for each byte, which
// combine with `|` and `&`. `first_hit` and `first_miss` give an index, or `block_size` when there is no such byte.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "unicode/ascii.h"

namespace kiv {

inline constexpr size_t block_size = 16;

// Eight bytes as a number, the first of them lowest.
constexpr uint64_t load_word(const char* bytes) {
  uint64_t word = 0;
  if (std::is_constant_evaluated() || std::endian::native != std::endian::little) {
    for (size_t i = 0; i < sizeof word; ++i) word |= uint64_t{static_cast<uint8_t>(bytes[i])} << 8 * i;
  } else {
    std::memcpy(&word, bytes, sizeof word);
  }
  return word;
}

namespace portable {

constexpr uint64_t repeated(int byte) { return 0x0101'0101'0101'0101 * uint64_t{static_cast<uint8_t>(byte)}; }

inline constexpr uint64_t top_bits = repeated(0x80);

// Only the top bit of each byte has a meaning.
struct Matches {
  uint64_t front;
  uint64_t back;

  Matches operator|(Matches other) const { return {front | other.front, back | other.back}; }
  Matches operator&(Matches other) const { return {front & other.front, back & other.back}; }

  bool any() const { return ((front | back) & top_bits) != 0; }
  size_t first_hit() const { return (front & top_bits) != 0 ? index_in(front) : sizeof front + index_in(back); }
  size_t first_miss() const { return Matches{~front, ~back}.first_hit(); }

 private:
  static size_t index_in(uint64_t half) { return static_cast<size_t>(std::countr_zero(half & top_bits)) / 8; }
};

class ByteBlock {
 public:
  explicit ByteBlock(const char* bytes) : front_(load_word(bytes)), back_(load_word(bytes + sizeof front_)) {}

  Matches is(char byte) const { return {zeros(front_ ^ repeated(byte)), zeros(back_ ^ repeated(byte))}; }
  Matches is_digit() const { return {within(front_, '0', '9'), within(back_, '0', '9')}; }
  Matches is_letter() const { return letters_within('a', 'z'); }
  Matches is_hex_digit() const { return is_digit() | letters_within('a', 'f'); }
  // The top bit of a byte is what sets it above ASCII, and it is all that Matches reads.
  Matches is_non_ascii() const { return {front_, back_}; }

 private:
  // Both add to the low seven bits only, so that no carry reaches the next byte.
  static uint64_t zeros(uint64_t word) { return ~(((word & ~top_bits) + ~top_bits) | word); }
  static uint64_t at_least(uint64_t word, int bound) { return (word & ~top_bits) + repeated(0x80 - bound); }

  static uint64_t within(uint64_t word, char low, char high) {
    return at_least(word, low) & ~at_least(word, high + 1) & ~word;
  }

  // In either case.
  Matches letters_within(char low, char high) const {
    constexpr uint64_t lower_case = repeated(lower_case_bit);
    return {within(front_ | lower_case, low, high), within(back_ | lower_case, low, high)};
  }

  uint64_t front_;
  uint64_t back_;
};

}  // namespace portable

#ifdef __SSE2__
namespace sse2 {

struct Matches {
  __m128i lanes;

  Matches operator|(Matches other) const { return {_mm_or_si128(lanes, other.lanes)}; }
  Matches operator&(Matches other) const { return {_mm_and_si128(lanes, other.lanes)}; }

  bool any() const { return bits() != 0; }
  size_t first_hit() const { return lowest_bit(bits() | 1u << block_size); }
  size_t first_miss() const { return lowest_bit(~bits()); }

 private:
  uint32_t bits() const { return static_cast<uint32_t>(_mm_movemask_epi8(lanes)); }
  // The bits are never all clear; std::countr_zero would test for that.
  static size_t lowest_bit(uint32_t bits) { return static_cast<size_t>(__builtin_ctzl(bits)); }
};

class ByteBlock {
 public:
  explicit ByteBlock(const char* bytes) : bytes_(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes))) {}

  Matches is(char byte) const { return {_mm_cmpeq_epi8(bytes_, repeated(byte))}; }
  Matches is_digit() const { return within(bytes_, '0', '9'); }
  Matches is_letter() const { return letters_within('a', 'z'); }
  Matches is_hex_digit() const { return is_digit() | letters_within('a', 'f'); }
  Matches is_non_ascii() const { return {bytes_}; }

 private:
  static __m128i repeated(int byte) { return _mm_set1_epi8(static_cast<char>(byte)); }

  // Moves the range to the top of the signed bytes, where one comparison tests both of its ends.
  static Matches within(__m128i bytes, char low, char high) {
    const int shift = INT8_MAX - high;
    return {_mm_cmpgt_epi8(_mm_add_epi8(bytes, repeated(shift)), repeated(low + shift - 1))};
  }

  // In either case.
  Matches letters_within(char low, char high) const {
    return within(_mm_or_si128(bytes_, repeated(lower_case_bit)), low, high);
  }

  __m128i bytes_;
};

}  // namespace sse2

using sse2::ByteBlock;
#else
using portable::ByteBlock;
#endif

// Steps over `chunk` bytes at a time from `from`, at most the text's length, while that many remain and none of them is
// above ASCII, and returns where it stopped. A whole chunk costs one branch, which pays in text that is ASCII for long
// stretches.
template <size_t chunk>
size_t skip_ascii_chunks(std::string_view text, size_t from) {
  static_assert(chunk % block_size == 0);
  for (; text.size() - from >= chunk; from += chunk) {
    auto non_ascii = ByteBlock(&text[from]).is_non_ascii();
    for (size_t at = block_size; at < chunk; at += block_size) {
      non_ascii = non_ascii | ByteBlock(&text[from + at]).is_non_ascii();
    }
    if (non_ascii.any()) break;
  }
  return from;
}

}  // namespace kiv
