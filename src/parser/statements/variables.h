// What variable statements share with the heads of loops, and the statements whose first word may be a mere name.
#pragma once

#include "parser/parser.h"

namespace kiv {

constexpr bool is_using(VariableKind kind) { return kind == VariableKind::Using || kind == VariableKind::AwaitUsing; }
constexpr std::string_view using_keywords(VariableKind kind) {
  return kind == VariableKind::Using ? "using" : "await using";
}

// Decides which declarators need an initializer. The head of a loop doesn't know until it has seen what follows them.
enum class DeclaratorContext : uint8_t { Statement, Ambient, ForHead };

Result<NodeRun> parse_variable_declarators(Parser& p, VariableKind kind, DeclaratorContext context);

void report_uninitialized_using(Parser& p, Span binding, VariableKind kind);

constexpr bool begins_binding(TokenKind kind) {
  return is_usable_as_identifier(kind) || is_any(kind, TokenKind::LeftBracket, TokenKind::LeftBrace);
}

// For the token after `using`. `using [a]` is a member access, while `using {a}` can only be a mistaken declaration.
constexpr bool begins_using_binding(const Token& token) {
  return !token.newline_before() && token.kind != TokenKind::LeftBracket && begins_binding(token.kind);
}

// At a `let` without escapes. Consumes it if a declaration follows, and says whether one does.
Result<bool> eat_let_keyword(Parser& p, StatementContext context);

void check_await_using_context(Parser& p, Span await);

Parsed parse_var_statement(Parser& p);
Parsed parse_const_statement(Parser& p);
Parsed parse_let_statement(Parser& p);
Parsed parse_using_statement(Parser& p);
Parsed parse_await_statement(Parser& p);

}  // namespace kiv
