#pragma once

#include "ast/parse_result.h"

namespace kiv {

// Ends the process unless the result is what a reader of the buffer may rely on: children come before their parents
// and the Program last; runs, records, texts and spans are in range; unused bytes are zero.
void check_tree(const ParseResult& result);

}  // namespace kiv
