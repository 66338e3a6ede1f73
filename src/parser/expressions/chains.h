// What follows an operand and binds tighter than any operator: member accesses, calls, templates, and in TypeScript
// type arguments and `!`. A chain is read in a loop, so it may be of any length.
#pragma once

#include "parser/expressions/expressions.h"
#include "parser/identifiers.h"

namespace kiv {

// Whether a link comes right after `?.`.
enum class Link : bool { Plain, Optional };

// After `.` or `?.`, at anything but a word.
Parsed parse_private_member_name(Parser& p);

// After `.` or `?.`.
[[gnu::always_inline]] inline Parsed parse_named_member(Parser& p, NodeId object, Link link) {
  TRY_LET(property, at_word(p) ? parse_name<IdentifierName>(p) : parse_private_member_name(p));
  return finish(p, p.ast.span(object).start,
                MemberExpression{.object = object, .property = property, .optional = link == Link::Optional});
}

// At `[` and at `(`.
Parsed parse_computed_member(Parser& p, NodeId object, Link link);
Parsed parse_call(Parser& p, NodeId callee, OptionalNodeId type_arguments, Link link);

// A chain with links of any kind.
Parsed parse_general_chain(Parser& p, NodeId operand);

// The same, with the plain accesses and calls at its start, which are most often all there is, read in line.
[[gnu::always_inline]] inline Parsed parse_postfix_chain(Parser& p, NodeId node) {
  while (true) {
    if (at(p, TokenKind::Dot)) {
      TRY(advance_token(p));
      TRY_SET(node, parse_named_member(p, node, Link::Plain));
    } else if (binding_power(p.token.kind) < Precedence::Relational) {
      return node;
    } else if (at(p, TokenKind::LeftParen)) {
      TRY_SET(node, parse_call(p, node, absent, Link::Plain));
    } else if (at(p, TokenKind::LeftBracket)) {
      TRY_SET(node, parse_computed_member(p, node, Link::Plain));
    } else {
      const bool continues = binding_power(p.token.kind) >= Precedence::Call ||
                             (p.typescript && at(p, TokenKind::Less, TokenKind::ShiftLeft, TokenKind::Bang));
      return continues ? parse_general_chain(p, node) : node;
    }
  }
}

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
