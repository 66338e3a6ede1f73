// Words as names. A word that is read as a name may be spelled with escapes, even if it is a keyword elsewhere.
#pragma once

#include "lexer/token_value.h"
#include "parser/parser.h"

namespace kiv {

// Where a word stands, which decides the checks and the wording of their messages.
enum class IdentifierRole : uint8_t {
  Name,  // Like a property name: any word will do.
  Reference,
  Binding,
  Label,
  TypeReference,  // Only the reserved words are refused.
  TypeBinding,    // Those, and `await` in a module.
};

// Reports, softly, a token that can't be an identifier in this role and context.
void check_identifier_token(Parser& p, const Token& token, IdentifierRole role);
void report_await_as_identifier(Parser& p, Span span, IdentifierRole role);

// Appends the node for a word that has been consumed.
template <typename NameLayout>
NodeId push_name(Parser& p, const Token& word) {
  return p.ast.push(word.span(), NameLayout{identifier_value(p.lexer, p.ast.strings, word)});
}

// Consumes the current token, which is a word, without any check.
template <typename NameLayout>
[[gnu::noinline]] Parsed parse_any_name(Parser& p) {
  const Token word = p.token;
  TRY(advance_token(p));
  return push_name<NameLayout>(p, word);
}

// The same. A name without escapes is its own text, which leaves too little to do to be worth a call.
template <typename NameLayout>
[[gnu::always_inline]] inline Parsed parse_name(Parser& p) {
  if (p.token.escaped()) [[unlikely]]
    return parse_any_name<NameLayout>(p);
  const Offset start = p.token.start;
  TRY(advance_token(p));
  return finish(p, start, NameLayout{StringRef::of_source(span_from(p, start))});
}

// The same with the checks of the role. Only a token that is no word at all is a hard error.
template <typename NameLayout>
[[gnu::always_inline]] inline Parsed parse_identifier(Parser& p, IdentifierRole role) {
  if (!at(p, TokenKind::Identifier)) [[unlikely]] {
    check_identifier_token(p, p.token, role);
    if (!at_word(p)) return failure;
  }
  return parse_name<NameLayout>(p);
}

Parsed parse_identifier_reference(Parser& p);
Parsed parse_binding_name(Parser& p);
Parsed parse_private_identifier(Parser& p);

// Whether a key is the given name, written as a word or as a string. `text` is ASCII.
bool is_string_literal_text(const Parser& p, NodeId key, std::string_view text);

}  // namespace kiv
