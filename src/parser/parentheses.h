#pragma once

#include "ast/ast.h"
#include "ast/comment.h"

namespace kiv {

// Overwrites every parenthesized expression and type with a copy of what it holds, so that no parent has to change.
// Comments anchored to the parentheses move to the inner node.
void strip_parentheses(Ast& ast, ArenaVec<Comment>& comments);

}  // namespace kiv
