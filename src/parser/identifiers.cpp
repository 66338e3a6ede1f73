/*
 * Checks whether a word may serve as an identifier in its role and context, and reads binding
 * names, references and private names. An ordinary identifier passes on a quick test; other tokens
 * go through check_unusual_token, which hands `await` and `yield` to checks of their own. Apart
 * from pushing diagnostics, the checks can note the place of an `await` in p.pending_await, for a
 * parameter list that may yet turn out to belong to an async arrow function.
 */
#include "parser/identifiers.h"

namespace kiv {
namespace {

constexpr Message expected_identifier{"Expected an identifier",
                                      "Identifiers must start with a letter, underscore (_), or dollar sign ($)"};
constexpr Message reserved_word{"'{}' is reserved and cannot be used as {}"};
constexpr Message yield_in_generator{"'yield' is reserved in a generator context and cannot be used as {}"};
constexpr Message await_as_identifier{"'await' cannot be used as {} in this context"};

constexpr std::string_view noun_of(IdentifierRole role) {
  switch (role) {
    case IdentifierRole::Name: return "an identifier name";
    case IdentifierRole::Binding:
    case IdentifierRole::TypeBinding: return "a binding identifier";
    case IdentifierRole::Label: return "a label";
    default: return "an identifier";
  }
}

void check_await(Parser& p, Span span, IdentifierRole role) {
  // A name in a type binds nothing in the function around it, so only the module's reservation holds for it.
  const bool in_type = role == IdentifierRole::TypeBinding || p.context.has(ContextFlag::SignatureParameter);
  // The body of a TypeScript module block is exempt from the module's reservation, though an Await
  // context still applies within it.
  const bool reserved_by_module = p.source_type == SourceType::Module && !p.context.has(ContextFlag::InTsModuleBlock);
  if (reserved_by_module || (!in_type && p.context.has(ContextFlag::Await))) {
    // In ambient code the name is accepted silently, and nothing is noted as pending either.
    if (!p.context.has(ContextFlag::Ambient)) report_await_as_identifier(p, span, role);
  } else if (!in_type && p.context.has(ContextFlag::AsyncArrowCover) && !p.pending_await) {
    // In `async (await)` it isn't yet known whether this is a call or an arrow function. The first
    // place is kept and later ones don't replace it.
    p.pending_await = span;
  }
}

void check_yield(Parser& p, Span span, IdentifierRole role) {
  if (role == IdentifierRole::TypeBinding || p.context.has(ContextFlag::SignatureParameter)) return;
  if (p.context.has(ContextFlag::Yield)) {
    push_diagnostic(p, Diagnostic::formatted(span, yield_in_generator, noun_of(role)));
  }
}

[[gnu::noinline]] void check_unusual_token(Parser& p, const Token& token, IdentifierRole role) {
  // Not a word at all: this reports at the current token, and parse_identifier then returns
  // failure because at_word is false.
  if (!is_identifier_name(token.kind)) return report_expected_but_found(p, expected_identifier);
  if (role == IdentifierRole::Name) return;
  // Reserved words are tested before the role TypeReference returns, so they are refused there
  // too, while the context checks for `await` and `yield` below are skipped for it.
  if (is_reserved(token.kind)) {
    const std::string_view word = token_text(p.lexer.source, token);
    return push_diagnostic(p, Diagnostic::formatted(token.span(), reserved_word, word, noun_of(role)));
  }
  if (role == IdentifierRole::TypeReference) return;
  if (token.kind == TokenKind::Await) return check_await(p, token.span(), role);
  check_yield(p, token.span(), role);
}

}  // namespace

// `await` and `yield` are usable as identifiers in some contexts, so the general test isn't enough
// for them.
void check_identifier_token(Parser& p, const Token& token, IdentifierRole role) {
  if (is_usable_as_identifier(token.kind) && !is_any(token.kind, TokenKind::Await, TokenKind::Yield)) return;
  check_unusual_token(p, token, role);
}

void report_await_as_identifier(Parser& p, Span span, IdentifierRole role) {
  push_diagnostic(p, Diagnostic::formatted(span, await_as_identifier, noun_of(role)));
}

[[gnu::noinline]] Parsed parse_identifier_reference(Parser& p) {
  return parse_identifier<IdentifierReference>(p, IdentifierRole::Reference);
}

Parsed parse_binding_name(Parser& p) { return parse_identifier<BindingIdentifier>(p, IdentifierRole::Binding); }

Parsed parse_private_identifier(Parser& p) {
  // Copied because advance_token replaces p.token, while the value and span are still needed
  // afterwards.
  const Token name = p.token;
  TRY(advance_token(p));
  return p.ast.push(name.span(), PrivateIdentifier{private_name_value(p.lexer, p.ast.strings, name)});
}

// `constructor` and `'constructor'` both match the text "constructor". Keys of another node kind,
// such as numbers, give false.
bool is_string_literal_text(const Parser& p, NodeId key, std::string_view text) {
  if (const auto literal = p.ast.get_if<StringLiteral>(key)) return p.ast.text(literal->value) == text;
  return p.ast.is<IdentifierName>(key) && p.ast.name(key) == text;
}

}  // namespace kiv
