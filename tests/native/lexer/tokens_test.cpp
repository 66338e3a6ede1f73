/*
 * Checks how a source is cut into tokens, and which kind, flags and span they get. One helper
 * joins the tokens' texts into a string, another expects a text to be exactly one token, and
 * tables feed both. Tests that rescan a brace or a slash, or read JSX children, drive the lexer
 * step by step as a parser would.
 */
#include <gmock/gmock.h>

#include "lexer/token_value.h"
#include "native/lexer/lexing.h"

namespace kiv {
namespace {

using enum TokenKind;

// The tokens' texts with a space between them, or with a line feed where one has a line break before it.
std::string split(std::string_view source, LexerOptions options = as_script, Step* step = next_token_fast) {
  Lexing lexing(source, options);
  std::string texts;
  for (const Token& token : lexing.read_all(step)) {
    texts += token.newline_before() ? "\n" : texts.empty() ? "" : " ";
    texts += lexing.text(token.span());
  }
  return failed(lexing.error) ? texts + " (error)" : texts;
}

// The token must run from 0 to the end of the text, so padding may neither lengthen it nor add
// another.
void expect_one_token(std::string_view text, TokenKind kind, TokenFlags flags = {}) {
  for (const std::string& source : bare_and_padded(text)) {
    const Token expected{kind, flags, 0, static_cast<Offset>(text.size())};
    EXPECT_THAT(Lexing(source, as_module).read_all(), testing::ElementsAre(expected)) << source;
  }
}

// The classes by name, so that a failure says which one a kind has or lacks.
const std::pair<uint32_t, std::string_view> named_classes[] = {
    {token_class::numeric, "numeric"},
    {token_class::binary_operator, "binary_operator"},
    {token_class::logical_operator, "logical_operator"},
    {token_class::prefix_operator, "prefix_operator"},
    {token_class::assignment_operator, "assignment_operator"},
    {token_class::identifier_name, "identifier_name"},
    {token_class::reserved, "reserved"},
    {token_class::strict_reserved, "strict_reserved"},
    {token_class::escape_sensitive, "escape_sensitive"},
    {token_class::trailing_comment_target, "trailing_comment_target"},
    {token_class::usable_as_identifier, "usable_as_identifier"},
    {token_class::continues_type, "continues_type"},
    {token_class::function_type_start, "function_type_start"},
};

// A kind is one number made of the token's identity in the low byte, its binding power and its
// class bits. The identity also indexes token_spellings, so that table has to keep the same order.
TEST(Tokens, KindsPackIdentityPowerAndClasses) {
  using namespace token_class;
  const struct {
    TokenKind kind;
    Precedence level;
    uint32_t classes;
  } rows[] = {
      {Decimal, Precedence::None, numeric | trailing_comment_target},
      {TemplateHead, Precedence::Call, trailing_comment_target},
      {Plus, Precedence::Additive, binary_operator | prefix_operator},
      {StarStarAssign, Precedence::Assignment, assignment_operator},
      {PipePipe, Precedence::LogicalOr, logical_operator},
      {Bang, Precedence::Unary, prefix_operator | token_class::continues_type},
      {Tilde, Precedence::None, prefix_operator},
      {LeftBracket, Precedence::Member, token_class::continues_type},
      {Yield, Precedence::None, strict_reserved_word},
      {As, Precedence::Relational, contextual_word},
      {Typeof, Precedence::None, reserved_word | prefix_operator},
      {In, Precedence::Relational, reserved_word | binary_operator},
      {Identifier, Precedence::None, plain_word | trailing_comment_target},
      {PrivateName, Precedence::None, none},
      {Constructor, Precedence::None, plain_word},
      {UnknownKeyword, Precedence::None, contextual_word},
      {Eof, Precedence::None, none},
  };
  for (const auto& [kind, level, classes] : rows) {
    const uint8_t identity = static_cast<uint8_t>(token_id(kind));
    SCOPED_TRACE(testing::Message() << "token " << static_cast<int>(identity) << " " << token_spellings[identity].text);
    EXPECT_EQ(token_spellings[identity].kind, kind) << "its identity indexes another token's spelling";
    EXPECT_EQ(static_cast<int>(binding_power(kind)), static_cast<int>(level));
    for (const auto& [bit, name] : named_classes)
      EXPECT_EQ(has_class(kind, bit), (classes & bit) != 0) << "the class " << name;
    // Nothing besides the three parts may be set, so a bit that named_classes lacks is noticed
    // too.
    EXPECT_EQ(static_cast<uint32_t>(kind), identity | power(level) | classes);
  }
}

TEST(Tokens, EveryFixedSpellingIsReadAsItsKind) {
  for (const auto& [kind, text] : token_spellings) {
    if (!text.empty()) expect_one_token(text, kind);
  }
}

TEST(Tokens, WordsThatAreNearlyKeywordsAreIdentifiers) {
  for (const auto& [kind, text] : token_spellings) {
    if (!is_identifier_name(kind) || text.empty()) continue;
    const std::string keyword(text);
    const std::string stem = keyword.substr(0, keyword.size() - 1);
    // For the keyword if these are ifx, if1, ifé, iX and _if: longer at either end, or equally
    // long with another last letter.
    for (const std::string& word : {keyword + "x", keyword + "1", keyword + "é", stem + "X", "_" + keyword}) {
      expect_one_token(word, Identifier);
    }
  }
  for (const char* word : {"construc", "constructo", "constructorconstructor"}) expect_one_token(word, Identifier);
}

TEST(Tokens, KindsAndFlags) {
  constexpr TokenFlags escaped = TokenFlag::Escaped;
  constexpr TokenFlags lone = escaped | TokenFlag::LoneSurrogate;
  constexpr TokenFlags invalid = escaped | TokenFlag::InvalidEscape;
  // Raw literals pass an escape on to the lexer, while in ordinary ones C++ has already turned it
  // into the character. A template counts as escaped for a bare carriage return too, because its
  // value differs from the source. DE00 before D83D is the wrong order, so both stay lone. A bad
  // escape is a mere flag in a template, since a tagged one may have it.
  const struct {
    std::vector<std::string_view> texts;
    TokenKind kind;
    TokenFlags flags{};
  } groups[] = {
      {{"$", "ℵx", "x·", "x‿y", "a\u200Db", "𠮷"}, Identifier},
      {{R"(ab\u0063de)", R"(\u{2135})", R"(i\u{166})", R"(a\u200C)"}, Identifier, escaped},
      {{R"(\u0061wait)", R"(aw\u{00000000061}it)"}, Await, escaped},
      {{"#a", "#if", "#é"}, PrivateName},
      {{R"(#\u0061)"}, PrivateName, escaped},
      {{"0", "5.", ".5", "1_000.0_1e+1_0", "1.E-5", "019", "08.5e1", "12345678901234567890"}, Decimal},
      {{"0x1F", "0Xa_b"}, Hex},
      {{"0o17", "0O1_7", "017", "00"}, Octal},
      {{"0b1", "0B1_0"}, Binary},
      {{"0n", "1_0n", "0x1Fn", "0o7n", "0b1n"}, BigInt},
      {{"''", "'\"'", "\"'\"", "'\u2028'", "'\xFF'"}, String},
      {{R"('\'')", R"('\\')", "'\\\r\n'", R"('\08\9')", R"('\uD83D\uDE00')"}, String, escaped},
      {{R"('\uD83D')", R"('\uDE00\uD83D')", R"('\uD83D\u0041')"}, String, lone},
      {{"``", "`a$b$`", "`\n`"}, NoSubstitutionTemplate},
      {{"`\r\n`", R"(`\``)", R"(`\${`)", R"(`\0`)"}, NoSubstitutionTemplate, escaped},
      {{R"(`\01`)", R"(`\8`)", R"(`\u{110000}`)", R"(`\u`)", R"(`\x`)"}, NoSubstitutionTemplate, invalid},
      {{"`a$${"}, TemplateHead},
  };
  for (const auto& [texts, kind, flags] : groups) {
    for (const std::string_view text : texts) expect_one_token(text, kind, flags);
  }
}

TEST(Tokens, BoundariesAndLineBreaks) {
  // The longest operator wins, so the nine characters of the second row split into 3, 2, 3 and 1.
  // A question mark and a dot before a digit are two tokens' beginnings, not an optional chain.
  // U+2027 ends in the byte A7, one below the line separator's A8, and mustn't count as a line
  // break. The HTML-like closing arrow starts a comment only where nothing but whitespace and
  // comments precedes it on its line.
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"a?.5:b?.c", "a ? .5 : b ?. c"},
      {">>>>====>", ">>> >= === >"},
      {"a+++b..c....", "a ++ + b . . c ... ."},
      {"5..toString", "5. . toString"},
      {"0b102 1n2 017.5 1é", "0b10 2 1n 2 017 .5 1 é"},
      {"'it''s'", "'it' 's'"},
      {"\uFEFFa\u00A0b\u0085c\u200Ad\u3000e \t\v\f f", "a b c d e f"},
      {"a\nb\rc\r\n\td\u2028e\u2029f\n \v g", "a\nb\nc\nd\ne\nf\ng"},
      {"a/* * */b/**\n*/c/*\u2029*/d/*\u2027*/e/*/*/f", "a b\nc\nd e f"},
      {"a// \u2027 x\u2028b//\rc", "a\nb\nc"},
      {"#!/bin/node x\u2028a", "\na"},
      {"a <!-- b\nc --> d\n /**/ --> e\nf", "a\nc -- > d\nf"},
      {"/**/ --> a\nb", "\nb"},
  };
  for (const auto& [text, expected] : rows) {
    for (const std::string& source : bare_and_padded(text)) EXPECT_EQ(split(source), expected);
  }
  // With HTML-like comments off, the same characters are operators.
  EXPECT_EQ(split("a <!-- b\n--> c", as_module), "a < ! -- b\n-- > c");
}

TEST(Tokens, TheEndOfTheSourceIsATokenToo) {
  Lexing lexing("a \n ");
  lexing.read_all();
  // read_all doesn't return the end token but leaves it here: empty, at the source's length 4,
  // with the line break still flagged.
  EXPECT_EQ(lexing.token, (Token{Eof, TokenFlag::NewlineBefore, 4, 4}));
  EXPECT_EQ(token_text(lexing.lexer.source, lexing.token), "end of file");
}

TEST(Tokens, DiagnosticsShowTheFixedSpellingOrElseTheSource) {
  Lexing lexing("\\u0069n '\xE2\x80'");
  const std::vector<Token> tokens = lexing.read_all();
  // The escaped word has the keyword's kind, so the fixed spelling is shown and not the escape.
  EXPECT_EQ(token_text(lexing.lexer.source, tokens.at(0)), "in");
  EXPECT_EQ(token_text(lexing.lexer.source, tokens.at(1)), "'\xE2\x80'");
}

TEST(Tokens, AHashbangStandsOnlyAtTheStart) {
  // The span leaves out the two opening characters and the line break, and is known before the
  // first token is read.
  EXPECT_EQ(Lexing("#!node\r\na").lexer.hashbang, (Span{2, 6}));
  EXPECT_EQ(Lexing("#!").lexer.hashbang, (Span{2, 2}));
  EXPECT_EQ(Lexing(" #!node").lexer.hashbang, std::nullopt);
}

TEST(Rescan, ATemplateResumesAtTheClosingBrace) {
  Lexing lexing("`a${x\n} // b${y}\\u`");
  for (int i = 0; i < 3; ++i) ASSERT_FALSE(failed(lexing.next()));
  ASSERT_FALSE(failed(rescan_template_continuation(lexing.lexer, lexing.token)));
  // The rescan goes back to the brace at 6 and reads to the end of the next opening at 14. What
  // would be a comment outside is template text here, and the line break before the brace isn't
  // flagged.
  EXPECT_EQ(lexing.token, (Token{TemplateMiddle, {}, 6, 14}));
  EXPECT_EQ(lexing.text(template_text_span(lexing.token)), " // b");

  for (int i = 0; i < 2; ++i) ASSERT_FALSE(failed(lexing.next()));
  ASSERT_FALSE(failed(rescan_template_continuation(lexing.lexer, lexing.token)));
  // The brace at 15 begins the tail. Its escape has no digits, which sets a flag but fails
  // nothing.
  EXPECT_EQ(lexing.token, (Token{TemplateTail, TokenFlag::Escaped | TokenFlag::InvalidEscape, 15, 19}));
}

TEST(Rescan, ARegExpEndsAtTheFirstSlashOutsideAClass) {
  // The rescan starts over at the token's first slash, even where the lexer has taken an equals
  // sign along with it. Brackets don't nest, so the second one in [[] is an ordinary character.
  // Flags aren't checked at this point: é and an escaped g both pass.
  const std::array<std::string_view, 3> rows[] = {
      {"/a//2", "a", ""},         {"/=/gi.x", "=", "gi"},
      {"/[/]/", "[/]", ""},       {"/]/", "]", ""},
      {"/[[]/]/", "[[]", ""},     {R"(/\/[\]/]\\/é)", R"(\/[\]/]\\)", "é"},
      {"/\u2027/", "\u2027", ""}, {R"(/a/\u0067)", "a", R"(\u0067)"},
  };
  for (const auto& [text, pattern, flags] : rows) {
    for (const std::string& source : bare_and_padded(text)) {
      Lexing lexing(source);
      ASSERT_FALSE(failed(lexing.next()) || failed(rescan_regexp(lexing.lexer, lexing.token))) << source;
      const RegExpSpans spans = regexp_spans(lexing.lexer.source, lexing.token);
      EXPECT_EQ(lexing.token.kind, RegExp);
      EXPECT_EQ(lexing.text(spans.pattern), pattern);
      EXPECT_EQ(lexing.text(spans.flags), flags);
    }
  }
}

TEST(Jsx, InsideATag) {
  // Names take hyphens here, a backslash in a string escapes nothing, a string may span lines, and
  // >>= falls apart into single characters.
  EXPECT_EQ(split("a-b:é-.c/*x*/\nif='\\'d=\"\n>\"/>>=", as_module, next_jsx_tag_token),
            "a-b : é- . c\nif = '\\' d = \"\n>\" / > > =");
  EXPECT_THAT(Lexing("if").read_all(next_jsx_tag_token), testing::ElementsAre(Token{JsxName, {}, 0, 2}));
}

TEST(Jsx, BetweenTags) {
  Lexing lexing(" a > } // \xFF\n{<b");
  // Text ends only at a left brace, a left angle bracket or the end of the source, so the other
  // punctuation and the invalid byte FF belong to it. The b is text again because the test keeps
  // asking for child tokens.
  const Token expected[] = {
      {JsxText, {}, 0, 12}, {LeftBrace, {}, 12, 13}, {Less, {}, 13, 14}, {JsxText, {}, 14, 15}, {Eof, {}, 15, 15},
  };
  for (const Token& token : expected) {
    next_jsx_child_token(lexing.lexer, lexing.token);
    EXPECT_EQ(lexing.token, token);
  }
}

}  // namespace
}  // namespace kiv
