#pragma once

#include "ast/parse_result.h"
#include "parser/parse.h"

namespace kiv {

// Ends the process unless the result is what a reader of the buffer may rely on: children come before their parents
// and the Program last; runs, records, texts and spans are in range; unused bytes are zero; the options hold.
void check_tree(const ParseResult& result, ParserOptions options);

}  // namespace kiv
