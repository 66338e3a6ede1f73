#include <gtest/gtest.h>

#include <string>

#include "parser/parse.h"

namespace kiv {
namespace {

// For each comment, the character that it is attached to: the one after a leading anchor, or before a trailing one.
std::string anchored_characters(std::string_view source, bool preserve_parens) {
  Arena arena;
  const ParseResult result = parse_program(arena, source, {.preserve_parens = preserve_parens, .lang = Lang::Ts});
  EXPECT_TRUE(result.diagnostics.empty()) << source;
  std::string characters;
  for (const Comment& comment : result.comments) {
    characters += source.at(comment.placement == CommentPlacement::Leading ? comment.anchor : comment.anchor - 1);
  }
  return characters;
}

TEST(CommentAnchors, MoveFromDroppedParenthesesToTheirContents) {
  const struct {
    std::string_view source;
    std::string_view kept;
    std::string_view dropped;
  } rows[] = {
      {"/*1*/ /*2*/ (a + b) // 3", "(()", "aab"},
      {"/*1*/ ( /*2*/ ( /*3*/ a + b /*4*/ ) // 5\n) // 6", "((ab))", "aaabbb"},
      {"(a) // 1\n + /*2*/ (b) // 3", ")()", "abb"},
      {"let a: /*1*/ (B | C) // 2", "()", "BC"},
      // A comment that belongs to another token stays with it, and hides none behind it.
      {"a = /*1*/ // 2\n (b)", "(=", "b="},
      {"(a) /*1*/ /*2*/;", ";)", ";a"},
      {"/*1*/ a; // 2\n (b); // 3", "a;;", "a;;"},
      {"f /*1*/ (a) // 2", "f)", "f)"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(anchored_characters(row.source, true), row.kept) << row.source;
    EXPECT_EQ(anchored_characters(row.source, false), row.dropped) << row.source;
  }
}

}  // namespace
}  // namespace kiv
