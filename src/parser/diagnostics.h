// Recording syntax errors. After `push_…` and `report_…` the parse goes on; `return fail…(…)` is a hard error.
#pragma once

#include "parser/result.h"
#include "parser/state.h"

namespace kiv {

[[gnu::cold]] void push_diagnostic(Parser& p, Span span, const Message& message);
[[gnu::cold]] void push_diagnostic(Parser& p, Diagnostic&& diagnostic);
// With the tag NotCounted.
[[gnu::cold]] void push_goal_diagnostic(Parser& p, Span span, const Message& message);

// "<message>, but found '<token>'", at the current token.
[[gnu::cold]] Diagnostic expected_but_found(const Parser& p, const Message& message);
[[gnu::cold]] void report_expected_but_found(Parser& p, const Message& message);
[[gnu::cold]] void report_escaped_keyword(Parser& p, Span keyword);

[[gnu::cold]] Failure fail(Parser& p, Span span, const Message& message);
[[gnu::cold]] Failure fail(Parser& p, Diagnostic&& diagnostic);
[[gnu::cold]] Failure fail_expected(Parser& p, const Message& message);
// The same, with the label "Opened here" on the bracket at `opening`.
[[gnu::cold]] Failure fail_unclosed(Parser& p, const Message& message, Offset opening);
// The source ends inside a list. `span` starts at its opening bracket, which gets the label.
[[gnu::cold]] Failure fail_unterminated(Parser& p, Span span, const Message& message);
// The hole in the message is filled with the text of the current token.
[[gnu::cold]] Failure fail_unexpected_token(Parser& p, const Message& message);
[[gnu::cold]] Failure fail_lexer_error(Parser& p, LexerError error);

// Whether no ordinary error has been recorded since the list had `mark` entries.
bool is_error_free_since(const Parser& p, size_t mark);

}  // namespace kiv
