// What can go wrong in a token. The lexer only names the error; the parser turns it into a diagnostic.
#pragma once

#include <cstdint>
#include <iterator>

#include "ast/diagnostic.h"

// Name, message and help. Both texts reach users as they stand here.
// clang-format off
#define KIV_LEXER_ERRORS(X) \
  X(UnterminatedString, "Unterminated string literal", \
    "Try adding a closing quote here to complete the string") \
  X(UnterminatedTemplate, "Unterminated template literal", \
    "Try adding a closing backtick (`) here to complete the template") \
  X(UnterminatedRegExp, "Unterminated regular expression literal", \
    "Try adding a closing slash (/) here, optionally followed by flags (g, i, m, etc.)") \
  X(LineTerminatorInRegExp, "Line terminator not allowed in regular expression literal", \
    "Try removing the line break here or escaping it within the regex pattern") \
  X(InvalidIdentifierStart, "Invalid character at start of identifier", \
    "Try starting the identifier here with a letter (a-z, A-Z), underscore (_), or dollar sign ($)") \
  X(InvalidIdentifierPart, "Invalid character in identifier", \
    "Try using a valid identifier character here (letters, digits, underscore, or dollar sign)") \
  X(UnterminatedComment, "Unterminated multi-line comment", \
    "Try adding the closing delimiter (*/) here to complete the comment") \
  X(InvalidUnicodeEscape, "Invalid Unicode escape sequence", \
    "Try using \\uHHHH (4 hex digits) or \\u{HHHHHH} (1-6 hex digits) here") \
  X(InvalidHexEscape, "Invalid hexadecimal escape sequence", \
    "Try adding two hexadecimal digits here (e.g., \\x41 for 'A')") \
  X(InvalidOctalEscape, "Invalid octal escape sequence", \
    "Try using a valid octal sequence here (\\0-7, \\00-77, or \\000-377)") \
  X(MissingOctalDigits, "Octal literal must contain at least one octal digit", \
    "Try adding at least one octal digit (0-7) here after '0o'") \
  X(MissingBinaryDigits, "Binary literal must contain at least one binary digit", \
    "Try adding at least one binary digit (0 or 1) here after '0b'") \
  X(MissingHexDigits, "Hexadecimal literal must contain at least one hex digit", \
    "Try adding at least one hex digit (0-9, a-f, A-F) here after '0x'") \
  X(MissingExponent, "Exponent part is missing a number", \
    "Try adding digits here after the exponent (e.g., e10, e-5, E+2)") \
  X(MisplacedSeparator, "Numeric separators must appear between digits", \
    "Remove the separator or place it between two digits") \
  X(ConsecutiveSeparators, "Numeric literal cannot contain consecutive separators", \
    "Try removing one of the consecutive underscores here") \
  X(InvalidBigInt, "BigInt literal cannot contain decimal point or exponent", \
    "Try removing the 'n' suffix here, or remove the decimal point/exponent from the number") \
  X(IdentifierAfterNumber, "Identifier cannot immediately follow a numeric literal", \
    "Try adding whitespace here between the number and identifier") \
  X(InvalidUtf8, "Invalid UTF-8 byte sequence", \
    "The source file contains invalid UTF-8 encoding. Ensure the file is saved with valid UTF-8 encoding") \
  X(EscapeInJsxName, "JSX tag names cannot contain escape sequences", \
    "Remove the escape sequence and use the literal character instead") \
  X(BackslashStartsJsxName, "JSX tag names cannot start with a backslash", \
    "JSX tag names must be plain identifiers without escape sequences")
// clang-format on

namespace kiv {

// clang-format off
enum class [[nodiscard]] LexerError : uint8_t {
// Keeps the name of an entry and drops its two texts. The table below expands the same list and
// keeps the texts instead, so an error and its message share a position: UnterminatedString is 0
// and its message is at index 0, UnterminatedTemplate is 1 and its message at index 1. An entry
// added to the list, or moved within it, changes both together.
#define KIV_LEXER_ERROR(name, text, help) name,
  // The names get no explicit values and so count up from 0 without gaps, which the cast to an
  // index in lexer_error_message relies on. An enumerator written in by hand before this line
  // would shift every error away from its message. None has a value of its own and no row in the
  // table.
  KIV_LEXER_ERRORS(KIV_LEXER_ERROR)
#undef KIV_LEXER_ERROR
  None = 255,
};
// clang-format on

// Indexed by the error.
inline constexpr Message lexer_error_messages[] = {
#define KIV_LEXER_ERROR_MESSAGE(name, text, help) {text, help},
    KIV_LEXER_ERRORS(KIV_LEXER_ERROR_MESSAGE)
#undef KIV_LEXER_ERROR_MESSAGE
};
// The largest error value is one less than the table's size. If the list grew to 256 entries, the
// last would share the value 255 with None, and failed() would take that error for success. The
// comparison is strict, so it stops the build before that, at 255 entries.
static_assert(std::size(lexer_error_messages) < static_cast<size_t>(LexerError::None),
              "the errors must leave room for None");

#undef KIV_LEXER_ERRORS

// Success is 255 and not 0: a zero-initialized LexerError is UnterminatedString and counts as a
// failure, so a scanner that succeeds has to return None explicitly. The enum is scoped and
// doesn't convert to bool, so callers test a result through this function, and [[nodiscard]] asks
// the compiler to warn when one is dropped.
constexpr bool failed(LexerError error) { return error != LexerError::None; }

// The text and the help of an error other than None.
const Message& lexer_error_message(LexerError error);

}  // namespace kiv
