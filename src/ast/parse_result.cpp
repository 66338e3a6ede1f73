#include "ast/parse_result.h"

#include <string>

namespace kiv {

NodeId ParseResult::program() const {
  check(root.has_value(), "AST has no root");
  if (!ast.is<Program>(*root)) {
    fatal("AST root is not a program: expected Program, found " + std::string(node_kind_name(ast.kind(*root))));
  }
  return *root;
}

}  // namespace kiv
