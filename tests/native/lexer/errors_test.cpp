/*
 * Checks the message and the exact span of lexical errors. A case is a source with marks around
 * the span: the marks are taken out, the source is lexed until it fails, and marks put back at the
 * reported span must give the case again. Ordinary tokens, JSX tags and regular expressions share
 * this comparison and differ in the step function.
 */
#include <gmock/gmock.h>

#include "native/lexer/lexing.h"

namespace kiv {
namespace {

struct ErrorCases {
  std::string_view message;
  std::vector<std::string_view> marked_sources;  // With « and » around the error's span.
};

std::string without_marks(std::string source) {
  // Both marks must be there, as erasing at a position that wasn't found throws std::out_of_range.
  // Each is two bytes long in UTF-8, hence the size.
  for (const std::string_view mark : {"«", "»"}) source.erase(source.find(mark), mark.size());
  return source;
}

void expect_errors(Step* step, const std::vector<ErrorCases>& groups) {
  for (const auto& [message, marked_sources] : groups) {
    for (const std::string_view marked : marked_sources) {
      std::string source = without_marks(std::string(marked));
      Lexing lexing(source);
      const std::vector<Token> tokens = lexing.read_all(step);
      ASSERT_TRUE(failed(lexing.error)) << marked;
      EXPECT_EQ(lexer_error_message(lexing.error).text, message) << marked;
      const Span span = lexer_error_span(lexing.lexer);
      // The end goes in first, because inserting at the start would shift it.
      EXPECT_EQ(source.insert(span.end, "»").insert(span.start, "«"), marked);
      if (!tokens.empty()) {
        // A step that fails must leave the last good token in place.
        EXPECT_EQ(lexing.token, tokens.back()) << marked;
      }
    }
  }
}

TEST(LexerErrors, InOrdinaryTokens) {
  // An empty pair of marks puts the error at the end of the source. A well-encoded character in
  // the wrong place is marked whole, like the three bytes of €, but of a bad UTF-8 sequence only
  // the first byte is.
  const std::vector<ErrorCases> groups = {
      {"Unterminated string literal", {"x = \"abc«»", "'«»", "'a\\«»", "'a\\'«»", "'a«\n»'", "'\\n«\r»'"}},
      {"Unterminated template literal", {"`«»", "`a$«»", "`\\`«»", "`\\«»", "`\\u«»"}},
      {"Unterminated multi-line comment", {"a /* b«»", "/*/«»", "/*\n*«»"}},
      {"Invalid character at start of identifier",
       {"a «\x01»", "«\x7F»", "a«€»", "«\u200D»a", "#«»", "#« »a", "#«1»", "\\«u»0020x", "\\«u»D835\\uDC00"}},
      {"Invalid character in identifier", {"a\\«u»0020", "a\\«u»{D800}"}},
      {"Invalid Unicode escape sequence",
       {"a\\«x»", "\\«»", "a\\«u»00", "a\\«u»{110000}", "'\\«u»12'", "'\\«u»{}'", "'\\«u»{1'", "'\\uD83D\\«u»DE0'"}},
      {"Invalid hexadecimal escape sequence", {"'\\«x»4'", "'\\«x»g0'", "'\\«x»4"}},
      {"Octal literal must contain at least one octal digit", {"0o«»", "0o«8»"}},
      {"Binary literal must contain at least one binary digit", {"0b«2»"}},
      {"Hexadecimal literal must contain at least one hex digit", {"0x«G»", "0x«é»"}},
      {"Exponent part is missing a number", {"1e«»", "1e+«-»1"}},
      {"Numeric separators must appear between digits", {"1«_»", "1«_».5", "1.«_»5", "1e«_»5", "0x«_»1", "0b1«_»2"}},
      {"Numeric literal cannot contain consecutive separators", {"1_«_»0", "0.1_«_»"}},
      {"BigInt literal cannot contain decimal point or exponent", {"1.5«n»", "1.«n»", "1e3«n»"}},
      {"Identifier cannot immediately follow a numeric literal",
       {"3«i»n", "0«_»1", "08«n»", "08.5«n»", "017«n»", "017«e»1", "1n«$»", "1«\\»u0061"}},
      {"Invalid UTF-8 byte sequence", {"a «\xFF»", "a«\xC3»", "#«\x80»", "«\xE2»\x80", "«\xED»\xA0\x80"}},
  };
  expect_errors(next_token, groups);
}

TEST(LexerErrors, InJsxTags) {
  // A line break doesn't end a string in a JSX tag, so a missing quote is noticed only at the end
  // of the source.
  const std::vector<ErrorCases> groups = {
      {"Unterminated string literal", {"a='b\n«»", "\"«»"}},
      {"JSX tag names cannot contain escape sequences", {"a-«\\»u0062"}},
      {"JSX tag names cannot start with a backslash", {"«\\»u0061"}},
      {"Invalid character at start of identifier", {"a «€»", "«\x01»"}},
  };
  expect_errors(next_jsx_tag_token, groups);
}

TEST(LexerErrors, InRegExps) {
  const std::vector<ErrorCases> groups = {
      {"Unterminated regular expression literal", {"/a«»", "/[/«»", "/a\\«»", "/\xE2\x80«»"}},
      {"Line terminator not allowed in regular expression literal", {"/a«\n»/", "/[«\r»]/", "/\\«\u2028»/"}},
      {"Invalid Unicode escape sequence", {"/a/g\\«i»"}},
  };
  // The ordinary step reads just the slash, and the rescan turns it into the whole literal.
  // Without captures the lambda converts to a Step pointer.
  const auto next_regexp = [](Lexer& lexer, Token& token) {
    const LexerError error = next_token(lexer, token);
    return failed(error) ? error : rescan_regexp(lexer, token);
  };
  expect_errors(next_regexp, groups);
}

}  // namespace
}  // namespace kiv
