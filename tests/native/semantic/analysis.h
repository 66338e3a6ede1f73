// Runs the semantic pass and prints its tables, so that a test can compare them with a line of text.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "parser/parse.h"
#include "semantic/analyze.h"
#include "semantic/pass_state.h"

namespace kiv::semantic {

inline constexpr ParserOptions script{.source_type = SourceType::Script};
inline constexpr ParserOptions ts{.lang = Lang::Ts};

struct Analysis {
  Analysis(std::string_view source, ParserOptions options, EarlyErrorRules rules = all_early_error_rules)
      : result(parse_program(arena, source, options)), builder(arena, result, rules) {
    EXPECT_TRUE(result.diagnostics.empty()) << source;
    analyze_semantics(builder);
  }

  std::string_view text(NodeId node) const {
    const Span span = result.ast.span(node);
    return result.ast.source().substr(span.start, span.size());
  }

  // The name and the scope of its first declaration, as in `a@1`.
  std::string describe(SymbolId symbol) const {
    return fmt::format("{}@{}", result.ast.text(table.symbols[symbol].name),
                       index_of(first_declaration(table, symbol).scope));
  }

  SymbolId symbol(std::string_view name) const {
    for (const Declaration& declaration : table.declarations) {
      if (text(declaration.node) == name) return declaration.symbol;
    }
    throw std::invalid_argument("no such declaration");
  }

  Arena arena;
  const ParseResult result;
  SemanticBuilder builder;
  const SymbolTable& table = builder.table;
};

// What `print` makes of each element, separated by spaces. Empty texts are left out.
std::string words(const auto& elements, auto print) {
  std::string line;
  for (const auto& element : elements) {
    const std::string word(print(element));
    if (!word.empty()) line += line.empty() ? word : " " + word;
  }
  return line;
}

struct Row {
  std::string_view source;
  std::string_view expected;
};

void expect_rows(ParserOptions options, auto print, std::initializer_list<Row> rows) {
  for (const Row& row : rows) EXPECT_EQ(print(Analysis(row.source, options)), row.expected) << row.source;
}

}  // namespace kiv::semantic
