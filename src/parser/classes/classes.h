// Classes and decorators.
#pragma once

#include "parser/parser.h"

namespace kiv {

struct ClassFlags {
  bool expression = false;
  bool default_export = false;
  bool declare = false;
  bool abstract = false;  // The caller has consumed the word.
};

// At `class`, at `abstract` or, after decorators, at `declare`. `start` may be that of something before it.
Parsed parse_class(Parser& p, Offset start, ClassFlags flags, NodeRun decorators = {});

Parsed parse_class_member(Parser& p);

// Adds decorators to the list for as long as the current token is `@`.
Status parse_decorators_into(Parser& p, ListBuilder& decorators);
// Gives the run (0, 0) when the current token is not `@`.
Result<NodeRun> parse_decorators(Parser& p);

// At `@`: a class declaration, perhaps exported.
Parsed parse_decorated_statement(Parser& p);

}  // namespace kiv
