// Backslash escapes: checked while a token is scanned, and decoded later if the parser wants the token's value.
#pragma once

#include <optional>
#include <string_view>

#include "lexer/scanners.h"

namespace kiv {

// Reads `uHHHH` or `u{H...}`. When the escape is malformed the cursor stays where it was.
std::optional<char32_t> parse_unicode_escape(Cursor& cursor);

// Legacy octal escapes, `\8` and `\9` are valid in strings only.
enum class EscapeContext { String, Template };

// Moves from a backslash past as much of its escape as could be mistaken for a delimiter, and sets the token's flags.
// On an error the cursor is on the byte after the faulty escape's backslash.
LexerError validate_escape(Cursor& cursor, EscapeContext context);

// The text with its escapes decoded and its CRs turned into LFs. The result lasts until the buffer is used again.
std::string_view decode_escapes(std::string_view text, ArenaVec<char>& buffer);

}  // namespace kiv
