/*
 * Checks which token each comment is attached to, and that a lookahead leaves the record as it
 * was. Attachment cases draw the lexer's comments back into the source as letters and marks, so
 * that each is one string to compare. The other tests look at the lists of comments directly.
 */
#include <gmock/gmock.h>

#include "native/lexer/lexing.h"

namespace kiv {
namespace {

using testing::ElementsAre;

// The source with each comment's text replaced by L or B for its kind, and with a mark at each anchor: `«` where a
// trailing comment hangs on, `»` where a leading one does.
std::string attachments(std::string_view source, Step* step) {
  Lexing lexing(source);
  lexing.read_all(step);
  std::vector<std::string> bytes;
  for (const char byte : source) bytes.emplace_back(1, byte);
  // One slot more than there are bytes, for an anchor at the end of the source.
  std::vector<std::string> marks(source.size() + 1);
  for (const Comment& comment : lexing.comments()) {
    std::fill(bytes.begin() + comment.span.start, bytes.begin() + comment.span.end, "");
    bytes[comment.span.start] = comment.kind == CommentKind::Line ? "L" : "B";
    marks[comment.anchor] += comment.placement == CommentPlacement::Trailing ? "«" : "»";
  }
  std::string drawn;
  for (size_t i = 0; i < source.size(); ++i) drawn += marks[i] + bytes[i];
  return drawn + marks.back();
}

TEST(Comments, BelongToTheTokenBeforeOrAfterThem) {
  // After f() a comment that touches the semicolon trails the parenthesis, while one with a space
  // behind it leads the semicolon. Comments with no token after them trail the last token or the
  // hashbang, and in a source with neither they lead at offset 0.
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"a // c\nb", "a« L\nb"},
      {"a\n// c\r\nb", "a\nL\r\n»b"},
      {"a + // c\nb", "a + L\n»b"},
      {"a && // c\nb", "a && L\n»b"},
      {"a = // c\nb", "a =« L\nb"},
      {"f(a /* c */)", "f(a« B)"},
      {"f() /* c */;", "f()« B;"},
      {"f() /* c */ ;", "f() B »;"},
      {"/* a */ /* b */ x", "B B »»x"},
      {"x /* line\nbreak */ /* c */ y", "x« B B »y"},
      {"f() /* a */ // b\nx", "f()« B L\n»x"},
      {"x <!-- a\n--> b\ny", "x« L\nL\n»y"},
      {"x;\n// a\n/* b */", "x;««\nL\nB"},
      {"// alone", "»L"},
      {"#!x\n// c", "#!x«\nL"},
  };
  for (const auto& [source, expected] : rows) EXPECT_EQ(attachments(source, next_token), expected);
  EXPECT_EQ(attachments("a-b /* c */ d\n// e\n>", next_jsx_tag_token), "a-b« B d\nL\n»>");
}

TEST(Comments, HtmlLikeOnesAreRememberedEvenWhenNoneAreCollected) {
  Lexing lexing("a /**/ <!-- b\n--> c", {.html_comments_allowed = true, .collect_comments = false});
  lexing.read_all();
  EXPECT_THAT(lexing.html_comments(), ElementsAre(Span{7, 13}, Span{14, 19}));
  EXPECT_THAT(lexing.comments(), ElementsAre());
}

TEST(Comments, ALookaheadLeavesNoTrace) {
  constexpr std::string_view source = "/* 1 */ a /* 2 */ <!-- 3\nb // 4\nc";
  Lexing straight(source);
  straight.read_all();

  Lexing lexing(source);
  ASSERT_FALSE(failed(lexing.next()));
  const LexerSnapshot saved = snapshot(lexing.lexer);
  // The snapshot is of the lexer alone, so the token has to be saved and put back beside it.
  const Token current = lexing.token;
  lexing.read_all();
  restore(lexing.lexer, saved);
  lexing.token = current;

  // The first step set this to the end of the initial token, 0, and the lookahead moved it on.
  EXPECT_EQ(lexing.lexer.previous_end, 0u);
  EXPECT_EQ(lexing.read_all().size(), 2u);
  EXPECT_EQ(lexing.comments(), straight.comments());
  EXPECT_EQ(lexing.html_comments(), straight.html_comments());
}

}  // namespace
}  // namespace kiv
