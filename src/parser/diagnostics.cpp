/*
 * Builds diagnostics and appends them to the parser's list. The `fail` functions all end in the
 * one that records the error and returns the bare `failure` value, so callers can pass that up
 * without recording anything more. The tag on an entry lets `is_error_free_since` tell ordinary
 * errors from goal diagnostics when an attempt is judged.
 */
#include "parser/diagnostics.h"

#include <algorithm>

namespace kiv {
namespace {

constexpr Message escaped_keyword{"Keywords cannot contain escape characters", "Remove the escape characters"};

// The label is one offset wide, enough for a bracket.
Diagnostic opened_here(Diagnostic&& diagnostic, Offset opening) {
  return std::move(diagnostic).with_label({opening, opening + 1}, "Opened here");
}

}  // namespace

void push_diagnostic(Parser& p, Span span, const Message& message) { push_diagnostic(p, Diagnostic(span, message)); }

void push_diagnostic(Parser& p, Diagnostic&& diagnostic) {
  p.diagnostics.push_back({ParserDiagnostic::Tag::Ordinary, std::move(diagnostic)});
}

void push_goal_diagnostic(Parser& p, Span span, const Message& message) {
  p.diagnostics.push_back({ParserDiagnostic::Tag::NotCounted, Diagnostic(span, message)});
}

// The message's text fills the first hole and the help is carried over. At a `;`, "Expected '=>'
// in arrow function" becomes "Expected '=>' in arrow function, but found ';'".
Diagnostic expected_but_found(const Parser& p, const Message& message) {
  return Diagnostic::formatted(p.token.span(), {"{}, but found '{}'", message.help}, message.text,
                               token_text(p.lexer.source, p.token));
}

void report_expected_but_found(Parser& p, const Message& message) {
  push_diagnostic(p, expected_but_found(p, message));
}

void report_escaped_keyword(Parser& p, Span keyword) { push_diagnostic(p, keyword, escaped_keyword); }

Failure fail(Parser& p, Span span, const Message& message) { return fail(p, Diagnostic(span, message)); }

Failure fail(Parser& p, Diagnostic&& diagnostic) {
  push_diagnostic(p, std::move(diagnostic));
  return failure;
}

Failure fail_expected(Parser& p, const Message& message) { return fail(p, expected_but_found(p, message)); }

// The error itself points at the current token, where the closing bracket was expected. Only the
// label points back.
Failure fail_unclosed(Parser& p, const Message& message, Offset opening) {
  return fail(p, opened_here(expected_but_found(p, message), opening));
}

Failure fail_unterminated(Parser& p, Span span, const Message& message) {
  return fail(p, opened_here(Diagnostic(span, message), span.start));
}

// Here the message is itself the format string, whereas `fail_expected` passes its text as an
// argument.
Failure fail_unexpected_token(Parser& p, const Message& message) {
  return fail(p, Diagnostic::formatted(p.token.span(), message, token_text(p.lexer.source, p.token)));
}

// The span comes from the lexer's state and not from `p.token`, so this has to run before the
// lexer is moved or restored.
Failure fail_lexer_error(Parser& p, LexerError error) {
  return fail(p, lexer_error_span(p.lexer), lexer_error_message(error));
}

// `mark` is an earlier size of the list and must not exceed the present one. If nothing was added
// since, the range is empty and the answer is true.
bool is_error_free_since(const Parser& p, size_t mark) {
  return std::none_of(p.diagnostics.begin() + static_cast<ptrdiff_t>(mark), p.diagnostics.end(),
                      [](const ParserDiagnostic& entry) { return entry.tag == ParserDiagnostic::Tag::Ordinary; });
}

}  // namespace kiv
