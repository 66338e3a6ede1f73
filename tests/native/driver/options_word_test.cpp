#include "driver/options_word.h"

#include <gtest/gtest.h>

namespace kiv {
namespace {

// Which words are valid, and the source type and language, show in the module's tests.
TEST(OptionsWord, DecodesTheSwitches) {
  const struct {
    uint32_t word;
    bool preserve_parens, collect_comments, semantic;
  } rows[] = {
      {0, true, true, false},           {1, true, true, false},          {1 | 1 << 7, false, true, false},
      {1 | 2 << 7, true, true, false},  {1 | 1 << 9, true, true, false}, {1 | 2 << 9, true, false, false},
      {1 | 1 << 11, true, true, false}, {1 | 2 << 11, true, true, true},
  };
  for (const auto& row : rows) {
    const ParseOptions options = decode_options_word(row.word).value();
    EXPECT_EQ(options.parser.preserve_parens, row.preserve_parens) << row.word;
    EXPECT_EQ(options.parser.collect_comments, row.collect_comments) << row.word;
    EXPECT_EQ(options.semantic, row.semantic) << row.word;
  }
}

}  // namespace
}  // namespace kiv
