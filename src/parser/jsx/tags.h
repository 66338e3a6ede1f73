// What stands inside a JSX tag, and the steps that switch the lexer between code, tags and text.
#pragma once

#include "parser/expressions/expressions.h"
#include "parser/parser.h"

namespace kiv {

// How the token after the current one is read. For the `>` that ends an element, that depends on where it stands.
enum class JsxResume : uint8_t { Expression, Child, Tag };

[[gnu::always_inline]] inline Status advance_in_tag(Parser& p) {
  p.lexer.previous_end = p.token.end;
  if (const LexerError error = next_jsx_tag_token(p.lexer, p.token); failed(error)) [[unlikely]]
    return fail_lexer_error(p, error);
  return success;
}

inline void advance_to_child(Parser& p) {
  p.lexer.previous_end = p.token.end;
  next_jsx_child_token(p.lexer, p.token);
}

// Consumes a token of the given kind, and reads on in the given way.
[[gnu::always_inline]] inline Status expect_and_resume(Parser& p, TokenKind kind, const Message& missing,
                                                       JsxResume resume) {
  if (!at(p, kind)) [[unlikely]]
    return fail_expected(p, missing);
  if (resume == JsxResume::Expression) return advance_token(p);
  if (resume == JsxResume::Tag) return advance_in_tag(p);
  advance_to_child(p);
  return success;
}

// The expression between braces, where `in` is an operator whatever surrounds the element.
inline Parsed parse_embedded_expression(Parser& p, Precedence min_precedence) {
  const ContextScope scope(p, p.context.with(ContextFlag::AllowIn));
  return parse_expression_at(p, min_precedence);
}

inline constexpr Message unclosed_jsx_expression{"Expected '}' to close JSX expression",
                                                 "Add '}' to close the expression"};

// At the `}` of braces that opened at `start` and hold nothing but comments.
Parsed parse_empty_container(Parser& p, Offset start, JsxResume resume);

// After the `<` at `start`: an element or a fragment.
Parsed parse_jsx_after_angle(Parser& p, Offset start, JsxResume resume);

// After the `<` at `start`, up to and including the `>`. `resume` is for an element that ends with this tag.
Parsed parse_jsx_opening_element(Parser& p, Offset start, JsxResume resume);

// At the `/` after the `<` at `start`. A name other than `opening_name` is a soft error.
Parsed parse_jsx_closing_element(Parser& p, Offset start, NodeId opening_name, JsxResume resume);

}  // namespace kiv
