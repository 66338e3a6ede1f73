/*
 * Takes a vector that lives in an arena through growth, an append from its own storage and
 * requests beyond its limit, and checks that the elements survive.
 */
#include "memory/arena_vec.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <vector>

namespace kiv {
namespace {

using testing::ElementsAre;

TEST(ArenaVec, DoublesOrGrowsToWhatIsNeeded) {
  Arena arena;
  ArenaVec<uint32_t> numbers(arena);
  std::vector<uint32_t> capacities;
  for (uint32_t i = 0; i < 5; ++i) {
    numbers.push(i);
    capacities.push_back(numbers.capacity());
  }
  EXPECT_THAT(capacities, ElementsAre(1, 2, 4, 4, 8));

  // The argument counts from the size, not the capacity: 5 + 3 still fits in 8, while 5 + 20 = 25
  // exceeds the doubled 16 and is taken as it is.
  numbers.reserve(3);
  EXPECT_EQ(numbers.capacity(), 8u);
  numbers.reserve(20);
  EXPECT_EQ(numbers.capacity(), 25u);
  EXPECT_THAT(numbers.slice(0, numbers.size()), ElementsAre(0, 1, 2, 3, 4));
}

TEST(ArenaVec, AppendsASliceOfItselfWhileGrowing) {
  Arena arena;
  ArenaVec<char> text(arena);
  text.append(std::string_view("abc"));
  text.append(text.slice(1, 3));
  EXPECT_EQ(std::string_view(text.data(), text.size()), "abcbc");
}

TEST(ArenaVec, ThrowsAtItsLimitAndStaysIntact) {
  Arena arena;
  ArenaVec<uint32_t> numbers(arena);
  numbers.push(7);
  EXPECT_THROW(numbers.reserve(ArenaVec<uint32_t>::max_capacity), SizeLimitError);
  // With one element held, a plain sum with SIZE_MAX would wrap to 0 and seem to fit.
  EXPECT_THROW(numbers.extend(SIZE_MAX), SizeLimitError);
  EXPECT_THAT(numbers.slice(0, numbers.size()), ElementsAre(7));
}

}  // namespace
}  // namespace kiv
