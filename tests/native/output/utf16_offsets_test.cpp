/*
 * Checks how byte offsets in UTF-8 text become UTF-16 offsets. A table is built once from the
 * source and its claimed UTF-16 length, and a cursor over that table answers the queries. The
 * tests cover offsets inside characters, broken bytes, offsets past the end, and queries in
 * changing order on one cursor.
 */
#include "output/utf16_offsets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kiv {
namespace {

// Differs from the byte length of each row below, because an equal length would make the table
// take the text for ASCII.
constexpr uint32_t some_other_length = 0xFFFF'FFFF;

// What each offset from 0 to one past the end converts to.
std::vector<uint32_t> convert_all(const Utf16OffsetTable& table) {
  Utf16Cursor cursor(table);
  std::vector<uint32_t> converted;
  for (Offset offset = 0; offset <= table.source_length() + 1; ++offset)
    converted.push_back(cursor.utf16_offset(offset));
  return converted;
}

TEST(Utf16Offsets, ConvertsEveryOffsetOfValidAndInvalidText) {
  const struct {
    std::string_view source;
    Offset first_non_ascii;
    std::vector<uint32_t> converted;
  } rows[] = {
      {"", 0, {0, 1}},
      {"ab", 2, {0, 1, 2, 3}},
      {"é;", 0, {0, 0, 1, 2, 4}},
      {"a€", 1, {0, 1, 1, 1, 2, 5}},
      {"😀;", 0, {0, 0, 0, 1, 2, 3, 6}},
      {"a\x80\xF5\xFF", 1, {0, 1, 2, 3, 4, 5}},  // Bytes that can't lead a character are one unit each.
      {"\xC0xy", 0, {0, 0, 1, 2, 4}},            // A lead takes its width whatever follows,
      {"a\xF0", 1, {0, 1, 1, 3}},                // also at the very end.
  };
  for (const auto& row : rows) {
    // An offset past the end comes back unchanged. For "é;" offset 1 lies inside é and gives 0,
    // the end at 3 gives 2, and 4 stays 4.
    const Utf16OffsetTable table(row.source, some_other_length);
    EXPECT_EQ(convert_all(table), row.converted) << row.source;
    EXPECT_EQ(table.first_non_ascii(), row.first_non_ascii) << row.source;
  }
}

// In valid text the two lengths agree only if it is all ASCII, so the table converts each offset
// to itself and puts the first non-ASCII character at the end, 3, though é is right at the start.
TEST(Utf16Offsets, TrustsALengthThatEqualsTheByteLength) {
  const Utf16OffsetTable table("é;", 3);
  EXPECT_EQ(convert_all(table), (std::vector<uint32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(table.first_non_ascii(), 3u);
}

TEST(Utf16Offsets, FindsACharacterAtAnyPlaceInLongAsciiText) {
  // Each of the 201 places is tried, so a scan that takes several bytes in one step is tested with
  // the character at any byte of that step. The source always has 203 bytes and 201 units.
  for (Offset at = 0; at <= 200; ++at) {
    const std::string source = std::string(at, 'a') + "€" + std::string(200 - at, 'b');
    const Utf16OffsetTable table(source, 201);
    ASSERT_EQ(table.first_non_ascii(), at);
    ASSERT_EQ(Utf16Cursor(table).utf16_span({at, 203}), (Span{at, 201}));
  }
}

TEST(Utf16Offsets, GivesTheSameInAnyOrder) {
  // The array below holds only a view of this string, so it has to outlive the array.
  const std::string ascii(70, 'a');
  const std::array<std::pair<std::string_view, uint32_t>, 5> texts{
      {{"a", 1}, {"é", 1}, {"€", 1}, {"😀", 2}, {ascii, 70}}};
  std::mt19937 random(1);
  std::string source;
  std::vector<std::pair<Offset, uint32_t>> boundaries{{0, 0}};
  for (int i = 0; i < 3000; ++i) {
    const auto [text, units] = texts[random() % texts.size()];
    source += text;
    boundaries.emplace_back(source.size(), boundaries.back().second + units);
  }

  const Utf16OffsetTable table(source, boundaries.back().second);
  // One cursor serves all three passes, so whatever it keeps from one query must not spoil the
  // next when offsets fall or jump.
  Utf16Cursor cursor(table);
  const auto convert_boundaries = [&] {
    for (const auto& [offset, expected] : boundaries) ASSERT_EQ(cursor.utf16_offset(offset), expected) << offset;
  };
  convert_boundaries();
  std::ranges::reverse(boundaries);
  convert_boundaries();
  std::ranges::shuffle(boundaries, random);
  convert_boundaries();
}

}  // namespace
}  // namespace kiv
