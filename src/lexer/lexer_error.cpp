/*
 * Looks up an error's message by its value, after a check that rejects None, whose 255 lies past
 * the table.
 */
#include "lexer/lexer_error.h"

#include "memory/failure.h"

namespace kiv {

const Message& lexer_error_message(LexerError error) {
  check(failed(error), "asked for the message of a token that has no error");
  return lexer_error_messages[static_cast<size_t>(error)];
}

}  // namespace kiv
