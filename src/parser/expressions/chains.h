// What follows an operand and binds tighter than any operator: member accesses, calls, templates, and in TypeScript
// type arguments and `!`. A chain is read in a loop, so it may be of any length.
#pragma once

#include "parser/parser.h"

namespace kiv {

Parsed parse_postfix_chain(Parser& p, NodeId operand);

// The same after `@`, where a `[` is the key of the member that follows unless it is inside an optional chain.
Parsed parse_decorator_chain(Parser& p, NodeId head);

struct NewCallee {
  NodeId expression;
  OptionalNodeId type_arguments;
};

// The same after `new`, which keeps the first arguments, and the type arguments before them, for itself.
Result<NewCallee> parse_new_callee_chain(Parser& p, NodeId head);

// At `(`.
Result<NodeRun> parse_arguments(Parser& p, const Message& unclosed);

}  // namespace kiv
