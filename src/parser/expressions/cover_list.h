// Only the token after `)` tells a parenthesized expression from the parameters of an arrow function, so the contents
// are read as a list of expressions first, and turned into one or the other then.
#pragma once

#include <vector>

#include "parser/functions/functions.h"

namespace kiv {

// In TypeScript an item may carry what only a parameter can: `(a?: T = 1)`.
struct ParameterTailEntry {
  ParameterTail tail;
  uint32_t item_index;
  Offset end;
};

struct CoverList {
  Span span;
  NodeRun items{};  // Expressions and SpreadElements.
  bool trailing_comma = false;
  std::vector<ParameterTailEntry> tails{};
};

enum class CoverListForm : bool { Untyped, Typed };

// At `(`.
Status parse_parenthesized_list(Parser& p, CoverList& list, CoverListForm form);

Parsed finish_parenthesized_expression(Parser& p, const CoverList& list);
Parsed convert_to_formal_parameters(Parser& p, const CoverList& list);
// The parameters of `a => b`.
Parsed convert_to_single_parameter(Parser& p, NodeId name);

}  // namespace kiv
