// Expressions, by precedence climbing: read an operand, then take operators for as long as they bind tightly enough.
#pragma once

#include "parser/parser.h"

namespace kiv {

// `min_precedence` is the level of the loosest operator that the caller still accepts after the operand.
Parsed parse_expression_at(Parser& p, Precedence min_precedence);

inline Parsed parse_expression(Parser& p) { return parse_expression_at(p, Precedence::Comma); }
inline Parsed parse_assignment_expression(Parser& p) { return parse_expression_at(p, Precedence::Assignment); }

// An assignment expression in a context of its own.
inline Parsed parse_assignment_expression_in(Parser& p, ParserContext context) {
  const ContextScope scope(p, context);
  return parse_assignment_expression(p);
}

// The value after `=`. It is ordinary code, even when it stands in the parameters of a type.
inline Parsed parse_assigned_value(Parser& p) {
  return parse_assignment_expression_in(p, p.context.without(ContextFlag::SignatureParameter));
}

// An operand without its member accesses and calls.
Parsed parse_unary_expression(Parser& p, Precedence min_precedence);

// Reads the rest of the expression that begins with `operand`: its member accesses and calls, then operators.
Parsed continue_expression(Parser& p, NodeId operand, Precedence min_precedence);

// What may follow `new`, `extends` and `@`: an operand with no prefix operator, and no arrow function.
Parsed parse_left_hand_side_head(Parser& p);

// In the parameters of a type, `await` and `yield` are names, even within an async generator.
inline bool at_name_in_signature(const Parser& p) {
  if (!p.context.has(ContextFlag::SignatureParameter)) return false;
  return (at(p, TokenKind::Await) && p.context.has(ContextFlag::Await)) ||
         (at(p, TokenKind::Yield) && p.context.has(ContextFlag::Yield));
}

// An element of an array or a parenthesized list, or the value of a property, any of which may become a pattern.
Parsed parse_cover_element(Parser& p);

// At `...`.
template <auto parse_argument>
Parsed parse_spread_element(Parser& p) {
  const Offset start = p.token.start;
  TRY(advance_token(p));
  TRY_LET(argument, parse_argument(p));
  return finish(p, start, SpreadElement{argument});
}

// After `await`.
Parsed parse_await_expression(Parser& p, Offset start);

// At the first comma.
Parsed parse_sequence_expression(Parser& p, NodeId first);

// Whether the current token is an operator that could have continued a simpler operand than `left`.
bool binds_tighter_than(const Parser& p, NodeId left);

}  // namespace kiv
