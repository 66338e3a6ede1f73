#include "lexer/lexer_error.h"

#include <iterator>

#include "memory/failure.h"

namespace kiv {
namespace {

// In the order of LexerError.
constexpr Message messages[] = {
    {"Unterminated string literal", "Try adding a closing quote here to complete the string"},
    {"Unterminated template literal", "Try adding a closing backtick (`) here to complete the template"},
    {"Unterminated regular expression literal",
     "Try adding a closing slash (/) here, optionally followed by flags (g, i, m, etc.)"},
    {"Line terminator not allowed in regular expression literal",
     "Try removing the line break here or escaping it within the regex pattern"},
    {"Invalid character at start of identifier",
     "Try starting the identifier here with a letter (a-z, A-Z), underscore (_), or dollar sign ($)"},
    {"Invalid character in identifier",
     "Try using a valid identifier character here (letters, digits, underscore, or dollar sign)"},
    {"Unterminated multi-line comment", "Try adding the closing delimiter (*/) here to complete the comment"},
    {"Invalid Unicode escape sequence", "Try using \\uHHHH (4 hex digits) or \\u{HHHHHH} (1-6 hex digits) here"},
    {"Invalid hexadecimal escape sequence", "Try adding two hexadecimal digits here (e.g., \\x41 for 'A')"},
    {"Invalid octal escape sequence", "Try using a valid octal sequence here (\\0-7, \\00-77, or \\000-377)"},
    {"Octal literal must contain at least one octal digit",
     "Try adding at least one octal digit (0-7) here after '0o'"},
    {"Binary literal must contain at least one binary digit",
     "Try adding at least one binary digit (0 or 1) here after '0b'"},
    {"Hexadecimal literal must contain at least one hex digit",
     "Try adding at least one hex digit (0-9, a-f, A-F) here after '0x'"},
    {"Exponent part is missing a number", "Try adding digits here after the exponent (e.g., e10, e-5, E+2)"},
    {"Numeric separators must appear between digits", "Remove the separator or place it between two digits"},
    {"Numeric literal cannot contain consecutive separators", "Try removing one of the consecutive underscores here"},
    {"BigInt literal cannot contain decimal point or exponent",
     "Try removing the 'n' suffix here, or remove the decimal point/exponent from the number"},
    {"Identifier cannot immediately follow a numeric literal",
     "Try adding whitespace here between the number and identifier"},
    {"Invalid UTF-8 byte sequence",
     "The source file contains invalid UTF-8 encoding. Ensure the file is saved with valid UTF-8 encoding"},
    {"JSX tag names cannot contain escape sequences",
     "Remove the escape sequence and use the literal character instead"},
    {"JSX tag names cannot start with a backslash", "JSX tag names must be plain identifiers without escape sequences"},
};
static_assert(std::size(messages) == static_cast<size_t>(LexerError::BackslashStartsJsxName) + 1);

}  // namespace

const Message& lexer_error_message(LexerError error) {
  check(failed(error), "asked for the message of a token that has no error");
  return messages[static_cast<size_t>(error)];
}

}  // namespace kiv
