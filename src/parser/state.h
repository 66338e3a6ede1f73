// The record that every grammar rule works on.
#pragma once

#include <boost/container/deque.hpp>
#include <optional>

#include "ast/ast.h"
#include "ast/diagnostic.h"
#include "lexer/lexer.h"
#include "parser/context.h"
#include "parser/cover_tables.h"
#include "parser/goal.h"
#include "parser/parse.h"
#include "parser/speculation_key.h"
#include "parser/typescript/memos.h"

namespace kiv {

struct ParserDiagnostic {
  enum class Tag : uint8_t {
    Ordinary,
    NotCounted,  // No evidence against the module reading of an unambiguous source, nor against an attempt.
  };

  Tag tag;
  Diagnostic diagnostic;
};

struct Parser {
  // `reading` is the goal of this pass over the source: what the options say, unless they say Unambiguous.
  Parser(Arena& arena, std::string_view source, ParserOptions options, SourceType reading);

  Token token;
  Lexer lexer;
  Ast ast;
  // The children of all lists that are still open, innermost last. See ListBuilder.
  ArenaVec<NodeId> scratch;

  ParserContext context;
  StatementContext statement_context = StatementContext::Block;
  const Lang lang;
  const bool typescript;
  const SourceType source_type;
  // See NestingGuard.
  int32_t unchecked_levels;
  const uintptr_t stack_start;

  Goal goal;
  // The first `await` used as a name inside `async (…)`: an error if an arrow follows.
  std::optional<Span> pending_await;
  CoverTables cover;
  boost::container::deque<ParserDiagnostic> diagnostics;

  ArenaSet<SpeculationKey> failed_speculations;
  TypeMemos memos;
  // How many attempts to read type arguments in an expression are running inside each other.
  uint32_t speculation_depth = 0;
  bool in_function_type_lookahead = false;
  // The `(` at which `parse_type` was entered: it passes the check of the first token on to what it encloses.
  std::optional<Offset> leading_paren;
};

}  // namespace kiv
