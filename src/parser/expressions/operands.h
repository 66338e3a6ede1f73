// The forms of operand, for the files of this folder. Each is entered at its first token unless it says otherwise.
#pragma once

#include "parser/expressions/expressions.h"

namespace kiv {

Parsed parse_primary_expression(Parser& p, Precedence min_precedence);

Parsed parse_new_expression(Parser& p);
Parsed parse_import_expression(Parser& p);

// Where no arrow function may begin.
Parsed parse_parenthesized_expression(Parser& p);
Parsed parse_arrow_or_parenthesized(Parser& p);
// At `async`: a name, a call, a function or an arrow function.
Parsed parse_async_operand(Parser& p, Precedence min_precedence);
// At `function`, after that `async`.
Parsed parse_async_function_expression(Parser& p, const Token& async);
// Whether `async` stood before an arrow function.
enum class ArrowKind : bool { Normal, Async };

// At `=>`, after a lone name.
Parsed parse_identifier_arrow(Parser& p, Offset start, NodeId parameter, ArrowKind kind);
// At `<`. Absent, with nothing consumed, when no generic arrow function begins here.
MaybeParsed parse_generic_arrow_function(Parser& p, Offset start, ArrowKind kind);

// At the `++` or `--` after `operand`.
Parsed parse_postfix_update(Parser& p, NodeId operand);

// In a generator.
Parsed parse_yield_expression(Parser& p);
// In an async function, or at the top level of a module.
Parsed parse_await_operand(Parser& p);
// Anywhere else, where the word is a name unless an operand plainly follows.
Parsed parse_misplaced_await_or_yield(Parser& p, Precedence min_precedence);

// `yield` takes no operand where it is itself the right operand of `+` or of something tighter.
constexpr bool may_begin_yield(Precedence min_precedence) { return min_precedence < Precedence::Additive; }

inline constexpr Message assertion_as_target{"An unparenthesized type assertion cannot be an assignment target",
                                             "Wrap the assertion in parentheses, for example `(x as T) = y`."};

}  // namespace kiv
