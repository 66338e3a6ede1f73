/*
 * Checks the values computed from number, string, template and name tokens. Numeric rows gather
 * around the points where rounding turns, and compare exact doubles. Text rows lex a single token,
 * pass it to a value function together with a string pool, and compare the bytes that the returned
 * reference stands for.
 */
#include <gmock/gmock.h>

#include <limits>

#include "lexer/token_value.h"
#include "native/lexer/lexing.h"

namespace kiv {
namespace {

using namespace std::string_literals;

constexpr double infinity = std::numeric_limits<double>::infinity();

std::string times(size_t count, char digit) { return std::string(count, digit); }

Token only_token(Lexing& lexing) {
  const std::vector<Token> tokens = lexing.read_all();
  EXPECT_EQ(tokens.size(), 1u) << lexing.lexer.source;
  return tokens.at(0);
}

void expect_numbers(const std::vector<std::pair<std::string, double>>& rows) {
  for (const auto& [source, expected] : rows) {
    Lexing lexing(source);
    EXPECT_EQ(numeric_value(lexing.lexer.source, only_token(lexing)), expected) << source;
  }
}

TEST(NumericValue, DecimalsRoundOnceToNearestEven) {
  // 2^53 + 1 is halfway between two doubles and goes to the even one, 2^53, while 2^53 + 3 goes up
  // to 2^53 + 4. A 1 behind 2000 zeros tips the first tie upwards, so no digit may be dropped
  // unseen. 2^64 + 1 doesn't fit 64 bits.
  expect_numbers({
      {"7", 7},
      {"089", 89},
      {"5.", 5},
      {".5E1", 5},
      {"1_0.5_0e-0_1", 1.05},
      {"9007199254740993", 0x1p53},
      {"9007199254740995", 0x1p53 + 4},
      {"9007199254740993." + times(2000, '0'), 0x1p53},
      {"9007199254740993." + times(2000, '0') + "1", 0x1p53 + 2},
      {"9223372036854776832", 0x1p63},
      {"9223372036854776833", 0x1p63 + 2048},
      {"18446744073709551617", 0x1p64},
  });
}

TEST(NumericValue, DecimalsOutOfRangeAreInfinityOrZero) {
  // The first two pairs lie on either side of a limit: half a step above the largest double, and
  // half of the smallest, 2^-1074. Digits and exponent count only together, so 1 with 400 zeros
  // and e-400 is 1. Thirty nines overflow a 64-bit exponent, yet zero stays zero.
  expect_numbers({
      {"1.7976931348623158e308", std::numeric_limits<double>::max()},
      {"1.7976931348623159e308", infinity},
      {"2.4703282292062328e-324", 0x1p-1074},
      {"2.4703282292062327e-324", 0},
      {times(400, '9'), infinity},
      {"." + times(400, '0') + "1", 0},
      {"1" + times(400, '0') + "e-50", infinity},
      {"0." + times(400, '0') + "1e+50", 0},
      {"1" + times(400, '0') + "e-400", 1},
      {times(400, '0') + "9e-330", 0},
      {"1e" + times(30, '9'), infinity},
      {"1e-" + times(30, '9'), 0},
      {"0e" + times(30, '9'), 0},
  });
}

TEST(NumericValue, OtherRadixesRoundTheSameWay) {
  // 54 ones are a tie and round up to 2^54. In the long octal rows the 2 is worth 2^31, half a
  // step at 2^84, and a final 1 tips it. With 256 hex digits, FB leaves the rest below half a
  // step, while FC is a tie that carries to 2^1024, which is infinity.
  expect_numbers({
      {"0X1f_A", 0x1FA},
      {"0o17", 15},
      {"017", 15},
      {"0b" + times(2000, '0') + "101", 5},
      {"0b" + times(53, '1'), 0x1p53 - 1},
      {"0b" + times(54, '1'), 0x1p54},
      {"0b1" + times(52, '0') + "1", 0x1p53},
      {"0b1" + times(52, '0') + "1" + times(100, '0'), 0x1p153},
      {"0b1" + times(52, '0') + "1" + times(99, '0') + "1", 0x1.0000000000001p153},
      {"0o1" + times(17, '0') + "2" + times(10, '0'), 0x1p84},
      {"0o1" + times(17, '0') + "2" + times(9, '0') + "1", 0x1.0000000000001p84},
      {"0x1000000000000_08" + times(10, '0'), 0x1p96},
      {"0x1000000000000_08" + times(9, '0') + "1", 0x1.0000000000001p96},
      {"0xFFFF_FFFF_FFFF_FFFF", 0x1p64},
      {"0xFFFFFFFFFFFFFB" + times(242, 'F'), std::numeric_limits<double>::max()},
      {"0xFFFFFFFFFFFFFC" + times(242, '0'), infinity},
      {"0b1" + times(5000, '0'), infinity},
  });
}

using TextValue = StringRef(Lexer&, StringPool&, const Token&);

std::string text_of(TextValue* value, std::string_view source) {
  Lexing lexing(source);
  StringPool pool(lexing.arena, lexing.lexer.source);
  return std::string(pool.string_ref_bytes(value(lexing.lexer, pool, only_token(lexing))));
}

TEST(TextValue, EscapesInStringsAreCooked) {
  // An octal escape takes a third digit only up to 377: 101 is 65, an A, but 477 is 47, an
  // apostrophe, followed by a 7. Surrogate halves join even across a line continuation, and in the
  // wrong order keep three bytes each. Invalid UTF-8 passes through.
  const std::pair<std::string_view, std::string> rows[] = {
      {R"('\b\t\n\v\f\r\'\\\q\é')", "\b\t\n\v\f\r'\\qé"},
      {"'a\\\nb\\\r\nc\\\rd\\\u2028e'", "abcde"},
      {"'\\\r\n'", ""},
      {R"('\0|\08|\101|\1011|\477|\377|\8')", "\0|\08|A|A1|'7|ÿ|8"s},
      {R"('\x41\xE9\u20AC\u{0000000041}\u{10FFFF}')", "Aé€A\U0010FFFF"},
      {R"('\u{1F600}\uD83D\uDE00\u{D83D}\u{DE00}')", "😀😀😀"},
      {"'\\uD83D\\\n\\uDE00'", "😀"},
      {R"('\uDE00\uD83D')", "\xED\xB8\x80\xED\xA0\xBD"},
      {"'\xFF\\\xE2\x80'", "\xFF\xE2\x80"},
  };
  for (const auto& [source, expected] : rows) EXPECT_EQ(text_of(string_value, source), expected);
}

TEST(TextValue, NamesAreDecoded) {
  EXPECT_EQ(text_of(identifier_value, R"(a\u0062\u{20BB7})"), "ab𠮷");
  EXPECT_EQ(text_of(private_name_value, R"(#\u0061)"), "a");
  EXPECT_EQ(text_of(private_name_value, "#a"), "a");
}

TEST(TextValue, TemplatesTurnCarriageReturnsIntoLineFeeds) {
  // CR LF becomes one line feed, and a lone CR one of its own. An escaped r stays as written in
  // the raw text, and cooked it gives a CR that isn't converted.
  constexpr std::string_view source = "`a\r\nb\r\r\\r\\\r\nc${";
  EXPECT_EQ(text_of(template_raw_value, source), "a\nb\n\n\\r\\\nc");
  EXPECT_EQ(text_of(template_cooked_value, source), "a\nb\n\n\rc");
}

TEST(TextValue, TextThatStandsInTheSourceIsNotCopied) {
  Lexing lexing("'ab' `\\n`");
  StringPool pool(lexing.arena, lexing.lexer.source);
  const std::vector<Token> tokens = lexing.read_all();
  // Both references end within the source's 9 bytes; a copy in the pool would start at 9 or later.
  EXPECT_EQ(string_value(lexing.lexer, pool, tokens.at(0)), (StringRef{1, 3}));
  EXPECT_EQ(template_raw_value(lexing.lexer, pool, tokens.at(1)), (StringRef{6, 8}));
}

}  // namespace
}  // namespace kiv
