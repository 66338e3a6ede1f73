// The declarations that only TypeScript has, and `declare` before those it shares with JavaScript.
#pragma once

#include "parser/parser.h"

namespace kiv {

// Nothing is consumed.
Result<bool> is_ts_declaration_start(Parser& p);
// Only where `is_ts_declaration_start` said yes.
Parsed parse_ts_declaration(Parser& p);

// At `enum`.
Parsed parse_enum_declaration(Parser& p, Offset start, bool is_const, bool declare);

// At `interface`.
Parsed parse_interface_declaration(Parser& p, Offset start, bool declare);

// After `implements`.
Result<NodeRun> parse_class_implements(Parser& p);

}  // namespace kiv
