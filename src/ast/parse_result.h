// What the parser hands to the semantic pass and to the writer. All of it but the diagnostics lives in the arena.
#pragma once

#include "ast/ast.h"
#include "ast/comment.h"
#include "ast/diagnostic.h"
#include "ast/dialect.h"

namespace kiv {

struct ParseResult {
  // The Program node. A result without one is a broken invariant.
  NodeId program() const;

  Ast ast;
  OptionalNodeId root;
  ArenaVec<Comment> comments;
  SourceType source_type;  // Never Unambiguous.
  Lang lang;
  Diagnostics diagnostics;
};

}  // namespace kiv
