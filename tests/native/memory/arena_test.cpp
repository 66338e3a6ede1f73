/*
 * Fills arena blocks of many sizes and alignments with a byte of their own and reads them back at
 * the end; under the address sanitizer it also probes the bytes on both sides of a block.
 */
#include "memory/arena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

namespace kiv {
namespace {

TEST(Arena, BlocksAreAlignedAndDoNotOverlap) {
  Arena arena;
  std::vector<std::span<uint8_t>> blocks;
  for (size_t i = 0; i < 2000; ++i) {
    // Mostly small blocks, and now and then one that needs a chunk of its own.
    const size_t size = i % 500 == 7 ? 3'000'000 : 1 + i * 37 % 900;
    const size_t alignment = size_t{1} << i % 5;
    auto* const block = static_cast<uint8_t*>(arena.allocate(size, alignment));
    ASSERT_EQ(reinterpret_cast<uintptr_t>(block) % alignment, 0u);
    std::fill_n(block, size, static_cast<uint8_t>(i));
    blocks.emplace_back(block, size);
  }
  // The check waits until the last block is filled, so that a later block written over an earlier
  // one shows. Neighbours differ in their byte even where it wraps from 255 to 0 at block 256.
  for (size_t i = 0; i < blocks.size(); ++i) {
    ASSERT_EQ(std::count(blocks[i].begin(), blocks[i].end(), static_cast<uint8_t>(i)), std::ssize(blocks[i])) << i;
  }
}

#ifdef KIV_ADDRESS_SANITIZER
TEST(Arena, PoisonsTheSpaceAroundABlock) {
  Arena arena;
  arena.allocate<char>(8);
  char* const block = arena.allocate<char>(8);
  EXPECT_EQ(__asan_region_is_poisoned(block, 8), nullptr);
  EXPECT_TRUE(__asan_address_is_poisoned(block - 1));
  EXPECT_TRUE(__asan_address_is_poisoned(block + 8));
}
#endif

}  // namespace
}  // namespace kiv
