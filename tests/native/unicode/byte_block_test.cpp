#include "unicode/byte_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace kiv {
namespace {

// Tries every byte in every lane, between neighbours that a carry or a borrow would disturb.
template <typename Block>
void expect_exact_lanes() {
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<char>(value);
    for (size_t lane = 0; lane < block_size; ++lane) {
      const auto among = [&](char neighbour) {
        std::string bytes(block_size, neighbour);
        bytes[lane] = byte;
        return Block(bytes.data());
      };
      const auto lane_if = [&](bool found) { return found ? lane : block_size; };
      ASSERT_EQ(among('\xFF').is_letter().first_hit(), lane_if(std::isalpha(value)));
      ASSERT_EQ(among('9').is_digit().first_miss(), lane_if(!std::isdigit(value)));
      ASSERT_EQ(among('f').is_hex_digit().first_miss(), lane_if(!std::isxdigit(value)));
      ASSERT_EQ(among('\xE2').is('\xE2').first_miss(), lane_if(byte != '\xE2'));
      ASSERT_EQ((among('\0').is('*') | among('\0').is('/')).any(), byte == '*' || byte == '/');
      ASSERT_EQ((among('a').is_letter() & among('-').is('a')).first_hit(), lane_if(byte == 'a'));
      ASSERT_EQ(among('\x7F').is_non_ascii().first_hit(), lane_if(value >= 0x80));
    }
  }
}

TEST(ByteBlock, TheTargetsFormIsExact) { expect_exact_lanes<ByteBlock>(); }
TEST(ByteBlock, ThePortableFormIsExact) { expect_exact_lanes<portable::ByteBlock>(); }

// A non-ASCII byte at each place in text that ends inside, and just after, a chunk. The text is held in a vector of its
// exact size, so that a sanitizer sees any read past its end.
TEST(ByteBlock, SkipsAsciiChunksUpToTheFirstThatIsNot) {
  constexpr size_t chunk = 2 * block_size;
  const auto expected_stop = [](std::string_view text, size_t from) {
    const auto ascii = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
    while (text.size() - from >= chunk && std::all_of(&text[from], &text[from] + chunk, ascii)) from += chunk;
    return from;
  };
  for (const size_t size : {size_t{0}, chunk - 1, chunk, 3 * chunk + 5}) {
    for (size_t non_ascii = 0; non_ascii <= size; ++non_ascii) {
      std::vector<char> bytes(size, 'a');
      if (non_ascii < size) bytes[non_ascii] = '\x80';
      const std::string_view text(bytes.data(), bytes.size());
      for (const size_t from : {size_t{0}, size_t{1}, chunk + 3}) {
        if (from > size) continue;
        ASSERT_EQ(skip_ascii_chunks<chunk>(text, from), expected_stop(text, from)) << size << ' ' << non_ascii;
      }
    }
  }
}

}  // namespace
}  // namespace kiv
