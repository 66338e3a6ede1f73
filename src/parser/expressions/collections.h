// Array and object literals, which are also how patterns are first read. The caller makes a node of the members.
#pragma once

#include "parser/parser.h"

namespace kiv {

Result<NodeRun> parse_array_literal(Parser& p);
Result<NodeRun> parse_object_literal(Parser& p);

}  // namespace kiv
