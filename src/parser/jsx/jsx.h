// JSX elements and fragments.
#pragma once

#include "parser/parser.h"

namespace kiv {

// At the `<` of an element or fragment that is an operand.
Parsed parse_jsx(Parser& p);

}  // namespace kiv
