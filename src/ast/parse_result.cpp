/*
 * Hands out the root of a parsed tree once it is known to exist and be a Program.
 */
#include "ast/parse_result.h"

#include <fmt/format.h>

namespace kiv {

NodeId ParseResult::program() const {
  check(root.has_value(), "AST has no root");
  if (!ast.is<Program>(*root)) {
    fatal(fmt::format("AST root is not a program: expected Program, found {}", node_kind_name(ast.kind(*root))));
  }
  return *root;
}

}  // namespace kiv
