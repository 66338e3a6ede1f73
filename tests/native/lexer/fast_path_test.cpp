/*
 * Checks that the lexer's shortcuts don't change its results. A source is lexed twice, with and
 * without the fast path, and the tokens, error, position and comments must be equal. Random
 * mixtures are cut at every length and every byte value is tried in several contexts, since a
 * shortcut depends on what follows and on the room left.
 */
#include <gmock/gmock.h>

#include <random>

#include "native/lexer/lexing.h"

namespace kiv {
namespace {

using namespace std::string_view_literals;

auto outcome(std::string_view source, LexerOptions options, Step* step) {
  Lexing lexing(source, options);
  const std::vector<Token> tokens = lexing.read_all(step);
  return std::tuple(tokens, lexing.token, lexing.error, lexing.lexer.position, lexing.comments(),
                    lexing.html_comments());
}

// Glued together without spaces, these meet in every way that a scanner has to look ahead for.
// clang-format off
constexpr std::string_view fragments[] = {
    " ", " ", " ", "\n", "\r\n", "\t", "\v", "\n                ", "                 ", "\u00A0", "\u2028",
    "a", "in", "instanceof", "fifteenLettersX", "_", "$", "é", "\\u0061", "#a",
    " 0", " 12 ", " 1234567890123456", " 1.5e3 ", " 0x1n ", "7",
    "''", "\"'\"", "'fourteen bytes'", "'a string of more than a block\\n'", "`a`", "`\r${",
    "(", ")", "{", "}", "[", "]", ";", ",", ":", "@", "~", ".", "..", "?", "!", "=", "==", "<", ">", ">>", "+", "-", "*",
    "/", "%", "&", "|", "^", "<!--", "-->",
    "// c\n", "//\u2027\u2029", "/**/", "/* more than a block ** */", "/*\n * a doc comment / *\n */",
};
// The suffix keeps the zero byte, which a conversion from a plain literal would take for the end
// of an empty string.
constexpr std::string_view faulty_fragments[] = {"'", "/*", "`", "\\", "\xE2", "\0"sv};
// clang-format on

TEST(FastPath, AgreesWithTheFullStepOnEveryPrefix) {
  // The seed is fixed and the standard prescribes this generator's output, so a failure comes back
  // on the next run.
  std::mt19937 random(1);
  for (int round = 0; round < 400; ++round) {
    std::string source;
    while (source.size() < 160) {
      // Lexing stops at the first error, so only about one fragment in a hundred is faulty; more
      // would leave much of the source unread.
      source += random() % 100 == 0 ? faulty_fragments[random() % std::size(faulty_fragments)]
                                    : fragments[random() % std::size(fragments)];
    }
    const LexerOptions options = round % 2 == 0 ? as_script : as_module;
    for (size_t size = 0; size <= source.size(); ++size) {
      const std::string_view prefix(source.data(), size);
      ASSERT_EQ(outcome(prefix, options, next_token_fast), outcome(prefix, options, next_token)) << prefix;
    }
  }
}

LexerError next_jsx_tag_token_without_fast_path(Lexer& lexer, Token& token) {
  // The JSX step chooses its fast path by itself, so the bound that admits it is cleared before
  // each step.
  lexer.fast_path_end = 0;
  return next_jsx_tag_token(lexer, token);
}

TEST(FastPath, ChangesNothingInAJsxTag) {
  constexpr std::string_view source =
      "a b='c' d=\"e\" f={g} data-h i1 j:k.l sixteenLettersXy seventeenLettersX=é\n"
      "                    m\n\n n\r\n\to>>= == => /> /p /= /*q*/ //r\n s\u00A0t u\\u0061 and room after it";
  for (size_t size = 0; size <= source.size(); ++size) {
    const std::string_view prefix = source.substr(0, size);
    ASSERT_EQ(outcome(prefix, as_script, next_jsx_tag_token),
              outcome(prefix, as_script, next_jsx_tag_token_without_fast_path))
        << prefix;
  }
}

TEST(FastPath, AgreesWithTheFullStepOnEveryByte) {
  for (const std::string_view before :
       {"", "a", "if", "0", "1", ".", "'", "a ", "\n", "/", "?.", "<", "--", "\n/**/", "a\n// c\n"}) {
    for (int byte = 0; byte < 256; ++byte) {
      // The quote after b closes a string that an apostrophe before it opened, and the long tail
      // leaves the fast path room.
      const std::string source = std::string(before) + static_cast<char>(byte) + "b' + the + rest + of + it";
      ASSERT_EQ(outcome(source, as_script, next_token_fast), outcome(source, as_script, next_token)) << source;
    }
  }
}

// The scanners hand over to each other by calls, which an unoptimised build doesn't turn into jumps.
TEST(FastPath, LongTriviaNeedsNoStack) {
  std::string source;
  // Each round has ten pieces of trivia, which makes two million to pass within a single step, as
  // the only token is the final a.
  for (int i = 0; i < 200'000; ++i) source += "\n \t\r/**/ //\n\v\u00A0";
  EXPECT_EQ(Lexing(source + "a").read_all().size(), 1u);
}

}  // namespace
}  // namespace kiv
