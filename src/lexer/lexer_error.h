// What can go wrong in a token. The lexer only names the error; the parser turns it into a diagnostic.
#pragma once

#include <cstdint>

#include "ast/diagnostic.h"

namespace kiv {

enum class [[nodiscard]] LexerError : uint8_t{
    UnterminatedString,
    UnterminatedTemplate,
    UnterminatedRegExp,
    LineTerminatorInRegExp,
    InvalidIdentifierStart,
    InvalidIdentifierPart,
    UnterminatedComment,
    InvalidUnicodeEscape,
    InvalidHexEscape,
    InvalidOctalEscape,
    MissingOctalDigits,
    MissingBinaryDigits,
    MissingHexDigits,
    MissingExponent,
    MisplacedSeparator,
    ConsecutiveSeparators,
    InvalidBigInt,
    IdentifierAfterNumber,
    InvalidUtf8,
    EscapeInJsxName,
    BackslashStartsJsxName,
    None = 255,
};

constexpr bool failed(LexerError error) { return error != LexerError::None; }

// The text and the help of an error other than None.
const Message& lexer_error_message(LexerError error);

}  // namespace kiv
