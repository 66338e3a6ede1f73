// The kinds of token. A kind's low byte is its identity; the bits above answer the parser's commonest questions, so
// that none of them costs a table lookup.
#pragma once

#include <cstdint>
#include <string_view>

namespace kiv {

// How tightly an operator binds, loosest first. The numbers are bits of the token kinds, so they stay put: the gaps
// are levels that no token has. A level is as wide as the registers it is compared in, since a byte would cost the
// climbing loop a copy of its bound and spills around it.
enum class Precedence : uint32_t {
  // Must stay 0: a kind whose entry names no power has zeros in those bits, and `binding_power`
  // reads them back as this level. It is also below every real level, so a loop that compares
  // levels stops at such a token.
  None,  // Not an infix or postfix operator.
  Comma,
  // The value 3 leaves 2 free. The arrow shares the level of `=` but not its `assignment_operator`
  // bit, so the level alone doesn't tell that a token assigns.
  Assignment = 3,  // With `=>`: an arrow function stands only where an assignment may.
  // Held by `?` alone. The `:` that goes with it has no level, so an operand before the colon ends
  // there.
  Conditional,
  LogicalOr = 6,  // With `??`, which the grammar puts beside `||` but never mixes with it unparenthesized.
  // One above `||`, so `a || b && c` groups as `a || (b && c)`.
  LogicalAnd,
  // The three bitwise levels rise from `|` at 8 through `^` at 9 to `&` at 10: `a | b ^ c & d`
  // groups as `a | (b ^ (c & d))`. All three are looser than the comparisons, so `a & b == c`
  // groups as `a & (b == c)`.
  BitwiseOr,
  BitwiseXor,
  BitwiseAnd,
  Equality,
  // Beside the comparison signs this holds four words: `instanceof`, `in`, `as` and `satisfies`.
  // The last two have the level without the `binary_operator` bit.
  Relational,
  // Looser than Additive, so `1 << 2 + 3` shifts by 5.
  Shift,
  Additive,
  Multiplicative,
  // A level says nothing about the side to which equal operators group. `**` groups to the right
  // and `*` to the left, and whoever climbs the levels has to add that.
  Exponent,
  // In the list only `!` has this level. The other prefix operators either have none, as `~` and
  // `typeof`, or hold the level of their infix use, as `+` and `-`. So read this level from the
  // enum, not from the token of a prefix operator.
  Unary,
  // For `++` and `--`. They lack the `prefix_operator` bit, although they may also stand before an
  // operand.
  Update,
  // A template that follows an expression is a tagged template and binds as a call does, which is
  // why NoSubstitutionTemplate and TemplateHead have this level. The middle and the tail have
  // none, since they only carry on a template already begun.
  Call = 20,
  Member,
  Primary,  // Tighter than any operator: an operand that only its member accesses and calls may yet continue.
};

namespace token_class {

// The width of the identity, so that the lowest power bit sits right above it. `token_id` cuts a
// kind at the same place through its cast to `uint8_t`, so the two have to agree.
inline constexpr uint32_t power_shift = 8;
// The largest level that fits and also the mask that `binding_power` applies, so it has to be all
// ones: 31 is five bits, which puts the power in bits 8 to 12. Widening it means moving each class
// bit below up as well.
inline constexpr uint32_t max_power = 31;
// Without this a level that is too large would spill into the class bits without notice: level 32
// shifted by 8 is bit 13, which is `numeric`.
static_assert(static_cast<uint32_t>(Precedence::Primary) <= max_power);

// The precedence of a token as an infix or postfix operator.
constexpr uint32_t power(Precedence level) { return static_cast<uint32_t>(level) << power_shift; }

// For entries with neither a class nor a level, such as `)` and Eof, because the list needs
// something in its third column.
inline constexpr uint32_t none = 0;
// The first bit above the power, which ends at bit 12. Each class from here on takes one bit of
// its own, up to bit 25, so classes can be joined with `|` and tested together in one step.
inline constexpr uint32_t numeric = 1 << 13;
inline constexpr uint32_t binary_operator = 1 << 14;
inline constexpr uint32_t logical_operator = 1 << 15;
// Can stand beside `binary_operator`: `+` and `-` have both, and the place of the token decides
// which use is meant.
inline constexpr uint32_t prefix_operator = 1 << 16;
// Includes the logical forms such as `&&=`, which have this bit and not `logical_operator`.
inline constexpr uint32_t assignment_operator = 1 << 17;
// Every word has it, whether reserved, contextual or plain, and so has Identifier. Private names
// and JSX names don't.
inline constexpr uint32_t identifier_name = 1 << 18;
inline constexpr uint32_t reserved = 1 << 19;
// These words also keep `usable_as_identifier`, so that bit alone doesn't settle whether `let` may
// be a name. In strict code this bit has to be asked for too.
inline constexpr uint32_t strict_reserved = 1 << 20;
// Both the reserved and the contextual words have it. Identifier, `accessor` and `constructor`
// don't.
inline constexpr uint32_t escape_sensitive = 1 << 21;         // Spelling it with escapes is an error.
inline constexpr uint32_t trailing_comment_target = 1 << 22;  // A block comment after it on its line belongs to it.
inline constexpr uint32_t usable_as_identifier = 1 << 23;
inline constexpr uint32_t continues_type = 1 << 24;       // After a primary type, it goes on with the type.
// `<<` has this bit beside `<` because the lexer takes the longest punctuator: a type that opens
// with two `<` in a row arrives with both in one token.
inline constexpr uint32_t function_type_start = 1 << 25;  // A type that begins with it may be a function type.

// The four unions below are what the list uses for words, and each new word should take one of
// them. This one suits a word that may be spelled with escapes and still keep its meaning.
inline constexpr uint32_t plain_word = identifier_name | usable_as_identifier;
// Adds only the escape rule to a plain word: the word has a kind of its own and can still serve as
// a name, as `async` or `type` can.
inline constexpr uint32_t contextual_word = plain_word | escape_sensitive;
// Contains the whole of `contextual_word`, so a test for a contextual word's bits also accepts
// `yield` and `static`.
inline constexpr uint32_t strict_reserved_word = contextual_word | strict_reserved;
// Built apart from the others because it must not hold `usable_as_identifier`. That missing bit is
// what keeps `if` from being taken as a name.
inline constexpr uint32_t reserved_word = identifier_name | reserved | escape_sensitive;

}  // namespace token_class

// Name, fixed spelling (empty when the text comes from the source) and classes. Identities count up from 1.
#define KIV_TOKENS(X)                                                                          \
  X(Decimal, "", numeric | trailing_comment_target)                                            \
  X(Hex, "", numeric | trailing_comment_target)                                                \
  X(Octal, "", numeric | trailing_comment_target)                                              \
  X(Binary, "", numeric | trailing_comment_target)                                             \
  X(BigInt, "", numeric | trailing_comment_target)                                             \
  X(String, "", trailing_comment_target)                                                       \
  X(RegExp, "", trailing_comment_target)                                                       \
  X(NoSubstitutionTemplate, "", power(Precedence::Call))                                       \
  X(TemplateHead, "", power(Precedence::Call) | trailing_comment_target)                       \
  X(TemplateMiddle, "", trailing_comment_target)                                               \
  X(TemplateTail, "", none)                                                                    \
  X(True, "true", reserved_word)                                                               \
  X(False, "false", reserved_word)                                                             \
  X(Null, "null", reserved_word)                                                               \
  X(Plus, "+", binary_operator | power(Precedence::Additive) | prefix_operator)                \
  X(Minus, "-", binary_operator | power(Precedence::Additive) | prefix_operator)               \
  X(Star, "*", binary_operator | power(Precedence::Multiplicative))                            \
  X(Slash, "/", binary_operator | power(Precedence::Multiplicative))                           \
  X(Percent, "%", binary_operator | power(Precedence::Multiplicative))                         \
  X(StarStar, "**", binary_operator | power(Precedence::Exponent))                             \
  X(Assign, "=", assignment_operator | power(Precedence::Assignment))                          \
  X(PlusAssign, "+=", assignment_operator | power(Precedence::Assignment))                     \
  X(MinusAssign, "-=", assignment_operator | power(Precedence::Assignment))                    \
  X(StarAssign, "*=", assignment_operator | power(Precedence::Assignment))                     \
  X(SlashAssign, "/=", assignment_operator | power(Precedence::Assignment))                    \
  X(PercentAssign, "%=", assignment_operator | power(Precedence::Assignment))                  \
  X(StarStarAssign, "**=", assignment_operator | power(Precedence::Assignment))                \
  X(PlusPlus, "++", power(Precedence::Update))                                                 \
  X(MinusMinus, "--", power(Precedence::Update))                                               \
  X(Equal, "==", binary_operator | power(Precedence::Equality))                                \
  X(NotEqual, "!=", binary_operator | power(Precedence::Equality))                             \
  X(StrictEqual, "===", binary_operator | power(Precedence::Equality))                         \
  X(StrictNotEqual, "!==", binary_operator | power(Precedence::Equality))                      \
  X(Less, "<", binary_operator | power(Precedence::Relational) | function_type_start)          \
  X(Greater, ">", binary_operator | power(Precedence::Relational))                             \
  X(LessEqual, "<=", binary_operator | power(Precedence::Relational))                          \
  X(GreaterEqual, ">=", binary_operator | power(Precedence::Relational))                       \
  X(AmpAmp, "&&", logical_operator | power(Precedence::LogicalAnd))                            \
  X(PipePipe, "||", logical_operator | power(Precedence::LogicalOr))                           \
  X(Bang, "!", prefix_operator | power(Precedence::Unary) | continues_type)                    \
  X(Amp, "&", binary_operator | power(Precedence::BitwiseAnd) | continues_type)                \
  X(Pipe, "|", binary_operator | power(Precedence::BitwiseOr) | continues_type)                \
  X(Caret, "^", binary_operator | power(Precedence::BitwiseXor))                               \
  X(Tilde, "~", prefix_operator)                                                               \
  X(ShiftLeft, "<<", binary_operator | power(Precedence::Shift) | function_type_start)         \
  X(ShiftRight, ">>", binary_operator | power(Precedence::Shift))                              \
  X(UnsignedShiftRight, ">>>", binary_operator | power(Precedence::Shift))                     \
  X(AmpAssign, "&=", assignment_operator | power(Precedence::Assignment))                      \
  X(PipeAssign, "|=", assignment_operator | power(Precedence::Assignment))                     \
  X(CaretAssign, "^=", assignment_operator | power(Precedence::Assignment))                    \
  X(ShiftLeftAssign, "<<=", assignment_operator | power(Precedence::Assignment))               \
  X(ShiftRightAssign, ">>=", assignment_operator | power(Precedence::Assignment))              \
  X(UnsignedShiftRightAssign, ">>>=", assignment_operator | power(Precedence::Assignment))     \
  X(QuestionQuestion, "??", logical_operator | power(Precedence::LogicalOr))                   \
  X(QuestionQuestionAssign, "?\?=", assignment_operator | power(Precedence::Assignment))       \
  X(AmpAmpAssign, "&&=", assignment_operator | power(Precedence::Assignment))                  \
  X(PipePipeAssign, "||=", assignment_operator | power(Precedence::Assignment))                \
  X(QuestionDot, "?.", power(Precedence::Call))                                                \
  X(LeftParen, "(", power(Precedence::Call) | function_type_start)                             \
  X(RightParen, ")", none)                                                                     \
  X(LeftBrace, "{", trailing_comment_target)                                                   \
  X(RightBrace, "}", trailing_comment_target)                                                  \
  X(LeftBracket, "[", power(Precedence::Member) | continues_type)                              \
  X(RightBracket, "]", none)                                                                   \
  X(Semicolon, ";", trailing_comment_target)                                                   \
  X(Comma, ",", power(Precedence::Comma))                                                      \
  X(Dot, ".", power(Precedence::Member))                                                       \
  X(Ellipsis, "...", none)                                                                     \
  X(Arrow, "=>", power(Precedence::Assignment))                                                \
  X(Question, "?", power(Precedence::Conditional) | continues_type)                            \
  X(Colon, ":", none)                                                                          \
  X(At, "@", none)                                                                             \
  X(If, "if", reserved_word)                                                                   \
  X(Else, "else", reserved_word)                                                               \
  X(Switch, "switch", reserved_word)                                                           \
  X(Case, "case", reserved_word)                                                               \
  X(Default, "default", reserved_word)                                                         \
  X(For, "for", reserved_word)                                                                 \
  X(While, "while", reserved_word)                                                             \
  X(Do, "do", reserved_word)                                                                   \
  X(Break, "break", reserved_word)                                                             \
  X(Continue, "continue", reserved_word)                                                       \
  X(Function, "function", reserved_word)                                                       \
  X(Return, "return", reserved_word)                                                           \
  X(Async, "async", contextual_word)                                                           \
  X(Await, "await", contextual_word)                                                           \
  X(Yield, "yield", strict_reserved_word)                                                      \
  X(Var, "var", reserved_word)                                                                 \
  X(Let, "let", strict_reserved_word)                                                          \
  X(Const, "const", reserved_word)                                                             \
  X(Using, "using", contextual_word)                                                           \
  X(Class, "class", reserved_word)                                                             \
  X(Extends, "extends", reserved_word | continues_type)                                        \
  X(Super, "super", reserved_word)                                                             \
  X(Static, "static", strict_reserved_word)                                                    \
  X(Enum, "enum", reserved_word)                                                               \
  X(Public, "public", strict_reserved_word)                                                    \
  X(Private, "private", strict_reserved_word)                                                  \
  X(Protected, "protected", strict_reserved_word)                                              \
  X(Interface, "interface", strict_reserved_word)                                              \
  X(Implements, "implements", strict_reserved_word)                                            \
  X(Package, "package", strict_reserved_word)                                                  \
  X(Import, "import", reserved_word)                                                           \
  X(Export, "export", reserved_word)                                                           \
  X(From, "from", contextual_word)                                                             \
  X(As, "as", contextual_word | power(Precedence::Relational))                                 \
  X(Namespace, "namespace", contextual_word)                                                   \
  X(Assert, "assert", contextual_word)                                                         \
  X(Source, "source", contextual_word)                                                         \
  X(Defer, "defer", contextual_word)                                                           \
  X(Try, "try", reserved_word)                                                                 \
  X(Catch, "catch", reserved_word)                                                             \
  X(Finally, "finally", reserved_word)                                                         \
  X(Throw, "throw", reserved_word)                                                             \
  X(New, "new", reserved_word | function_type_start)                                           \
  X(This, "this", reserved_word)                                                               \
  X(Typeof, "typeof", reserved_word | prefix_operator)                                         \
  X(Instanceof, "instanceof", reserved_word | binary_operator | power(Precedence::Relational)) \
  X(In, "in", reserved_word | binary_operator | power(Precedence::Relational))                 \
  X(Of, "of", contextual_word)                                                                 \
  X(Delete, "delete", reserved_word | prefix_operator)                                         \
  X(Void, "void", reserved_word | prefix_operator)                                             \
  X(With, "with", reserved_word)                                                               \
  X(Debugger, "debugger", reserved_word)                                                       \
  X(Identifier, "", plain_word | trailing_comment_target)                                      \
  X(PrivateName, "", none)                                                                     \
  X(Get, "get", contextual_word)                                                               \
  X(Set, "set", contextual_word)                                                               \
  X(Accessor, "accessor", plain_word)                                                          \
  X(Constructor, "constructor", plain_word)                                                    \
  X(Declare, "declare", contextual_word)                                                       \
  X(Type, "type", contextual_word)                                                             \
  X(Abstract, "abstract", contextual_word | function_type_start)                               \
  X(Override, "override", contextual_word)                                                     \
  X(Readonly, "readonly", contextual_word)                                                     \
  X(Keyof, "keyof", contextual_word)                                                           \
  X(Unique, "unique", contextual_word)                                                         \
  X(Infer, "infer", contextual_word)                                                           \
  X(Out, "out", contextual_word)                                                               \
  X(Asserts, "asserts", contextual_word)                                                       \
  X(Satisfies, "satisfies", contextual_word | power(Precedence::Relational))                   \
  X(Intrinsic, "intrinsic", contextual_word)                                                   \
  X(Is, "is", contextual_word)                                                                 \
  X(Global, "global", contextual_word)                                                         \
  X(Module, "module", contextual_word)                                                         \
  X(Require, "require", contextual_word)                                                       \
  X(AnyKeyword, "any", contextual_word)                                                        \
  X(BigIntKeyword, "bigint", contextual_word)                                                  \
  X(BooleanKeyword, "boolean", contextual_word)                                                \
  X(NeverKeyword, "never", contextual_word)                                                    \
  X(NumberKeyword, "number", contextual_word)                                                  \
  X(ObjectKeyword, "object", contextual_word)                                                  \
  X(StringKeyword, "string", contextual_word)                                                  \
  X(SymbolKeyword, "symbol", contextual_word)                                                  \
  X(UndefinedKeyword, "undefined", contextual_word)                                            \
  X(UnknownKeyword, "unknown", contextual_word)                                                \
  X(JsxName, "", trailing_comment_target)                                                      \
  X(JsxText, "", trailing_comment_target)                                                      \
  X(Eof, "", none)

// The identity alone. Its values are dense, so a `switch` over it becomes a jump table.
enum class TokenId : uint8_t {
  // Takes 0, so that the first token in the list gets 1 and each identity equals its row in
  // `token_spellings`, whose first row is also None. A name put before or after the list here but
  // not in the table would break that match.
  None,
#define KIV_TOKEN_ID(name, text, classes) name,
  // An entry added in the middle renumbers those after it, which the kinds and the spellings
  // follow, since all three come from the same list. The underlying byte sets the limit: an
  // enumerator past 255 doesn't compile.
  KIV_TOKENS(KIV_TOKEN_ID)
#undef KIV_TOKEN_ID
};

namespace token_class {

// Declared here so that the list can name the classes without a prefix.
enum class TokenKind : uint32_t {
  // Zero in all bits, so it has no class, `binding_power` gives Precedence::None, and every `is_`
  // test below answers false without a special case.
  None,  // No token: what a lookahead gives when the text ahead cannot be lexed.
// Plus is the 15th entry, with level 14, `binary_operator` and `prefix_operator`: 0xF | 0xE00 |
// 0x4000 | 0x10000 makes 0x14E0F. `classes` is pasted without parentheses, which works while the
// entries join their parts with nothing looser than `|`.
#define KIV_TOKEN_KIND(name, text, classes) name = static_cast<uint32_t>(TokenId::name) | classes,
  // Decimal and Hex have the same classes and differ only in the low byte. That byte keeps every
  // kind distinct, so kinds can be compared with `==` whatever their classes are.
  KIV_TOKENS(KIV_TOKEN_KIND)
#undef KIV_TOKEN_KIND
};

}  // namespace token_class

using token_class::TokenKind;

// One row of the table that `token_fixed_text` reads.
struct TokenSpelling {
  // The whole kind with its classes, not just the identity by which the row is found.
  TokenKind kind;
  // Empty for tokens whose text varies, which `token_fixed_text` turns into no value. The others
  // view string literals, which live as long as the program, so a view taken from here may be
  // kept.
  std::string_view text;
};

// Indexed by identity.
inline constexpr TokenSpelling token_spellings[] = {{TokenKind::None, ""},
#define KIV_TOKEN_SPELLING(name, text, classes) {TokenKind::name, text},
                                                    KIV_TOKENS(KIV_TOKEN_SPELLING)
#undef KIV_TOKEN_SPELLING
};

#undef KIV_TOKENS

// The inner cast keeps the low eight bits and drops the power and the classes: 0x14E0F gives 0x0F,
// which is 15 and Plus. The result is the index of the kind's row in `token_spellings`.
constexpr TokenId token_id(TokenKind kind) { return static_cast<TokenId>(static_cast<uint8_t>(kind)); }

// None for a token that is neither an infix nor a postfix operator.
constexpr Precedence binding_power(TokenKind kind) {
  // `>>` binds tighter than `&`, so the shift comes first. For Plus, 0x14E0F >> 8 is 0x14E, or
  // 334, as the class bits are still above the level. The mask with 31 clears them and leaves 14,
  // Additive.
  return static_cast<Precedence>(static_cast<uint32_t>(kind) >> token_class::power_shift & token_class::max_power);
}

// Whether the kind is in any of `classes`, a union of `token_class` constants.
constexpr bool has_class(TokenKind kind, uint32_t classes) { return (static_cast<uint32_t>(kind) & classes) != 0; }

// True for BigInt too, so a caller that wants a plain number has to rule that kind out itself.
constexpr bool is_numeric(TokenKind kind) { return has_class(kind, token_class::numeric); }
constexpr bool is_binary_operator(TokenKind kind) { return has_class(kind, token_class::binary_operator); }
constexpr bool is_logical_operator(TokenKind kind) { return has_class(kind, token_class::logical_operator); }
// False for `++`, `--`, `await` and `new`, which a parser of unary expressions has to look for
// separately.
constexpr bool is_prefix_operator(TokenKind kind) { return has_class(kind, token_class::prefix_operator); }
// False for `=>`, although its level is Assignment.
constexpr bool is_assignment_operator(TokenKind kind) { return has_class(kind, token_class::assignment_operator); }
// Wider than `is_usable_as_identifier`: `if` is true here and false there. This is the test for
// places that take any word, such as a property name after a dot.
constexpr bool is_identifier_name(TokenKind kind) { return has_class(kind, token_class::identifier_name); }
// False for `let`, `yield` and the others that are reserved in strict code only.
constexpr bool is_reserved(TokenKind kind) { return has_class(kind, token_class::reserved); }
constexpr bool is_strict_reserved(TokenKind kind) { return has_class(kind, token_class::strict_reserved); }
constexpr bool is_escape_sensitive(TokenKind kind) { return has_class(kind, token_class::escape_sensitive); }
// Tells the parts of a template apart: the head and the middle are targets, while the tail and a
// template without substitutions are not. Likewise `{`, `}` and `;` are, but `)`, `]` and `,` are
// not.
constexpr bool is_trailing_comment_target(TokenKind kind) {
  return has_class(kind, token_class::trailing_comment_target);
}
// The answer for sloppy code. For strict code combine it with `is_strict_reserved`, as `static` is
// true in both.
constexpr bool is_usable_as_identifier(TokenKind kind) { return has_class(kind, token_class::usable_as_identifier); }
// Tells only that the token can go on with a type. Most of these tokens have a meaning in
// expressions too, such as `[` and `?`, so ask only after a primary type.
constexpr bool continues_type(TokenKind kind) { return has_class(kind, token_class::continues_type); }
// A true answer is a hint and not a decision: `(` may also open a parenthesized type, so the
// caller still has to look further.
constexpr bool is_function_type_start_token(TokenKind kind) {
  return has_class(kind, token_class::function_type_start);
}

}  // namespace kiv
