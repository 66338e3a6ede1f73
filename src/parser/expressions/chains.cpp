/*
 * Reads the links that follow an operand and folds them, left to right, into nested nodes: each
 * new link takes the chain so far as its object, callee or tag. parse_links is the loop, and the
 * entry points at the end of the namespace run it in one of three modes. Type arguments are the
 * hard part, since the token after them decides which node owns them; parse_links hands them to
 * parse_call_tail, which gives them to a link or leaves them pending in the Chain. Once the loop
 * is done, a chain that passed a `?.` is wrapped in a single ChainExpression.
 */
#include "parser/expressions/chains.h"

#include "parser/expressions/expressions.h"
#include "parser/expressions/literals.h"
#include "parser/identifiers.h"
#include "parser/speculation.h"
#include "parser/typescript/types.h"

namespace kiv {
namespace {

constexpr Message missing_property_name{"Expected property name after '.'",
                                        "Use an identifier or private identifier (#name) for member access."};
constexpr Message unclosed_arguments{
    "Expected ')' after function arguments",
    "Function calls must end with ')'. Check for missing commas or unclosed parentheses."};
constexpr Message unclosed_computed_member{"Expected ']' after computed property",
                                           "Computed member access must end with ']'."};
constexpr Message invalid_optional_link{
    "Expected property name, '[', or '(' after '?.'",
    "Optional chaining must be followed by property access (.x), computed access ([x]), or a call (())."};
constexpr Message instantiation_member_access{"An instantiation expression cannot be followed by property access",
                                              "Parenthesize the instantiation expression before accessing a property."};
constexpr Message optional_chain_in_new{"Optional chaining is not allowed in new expression"};
constexpr Message template_in_optional_chain{"Tagged template expressions are not permitted in an optional chain",
                                             "Parenthesize the optional chain before the template literal."};

// NewCallee stops before `(`, which belongs to `new`, and reports any `?.`. InDecorator stops
// before a `[` until a `?.` has been passed.
enum class CallTailMode : uint8_t { Chain, NewCallee, InDecorator };

// The state handed between parse_links and parse_call_tail. parse_call_tail needs type_arguments
// to be set on entry, because it dereferences them without a test.
struct Chain {
  NodeId expression;
  // Type arguments that nothing after them took. They end the chain.
  OptionalNodeId type_arguments{};
  // Stays set for all later links, so in `a?.b.c` it still holds at `.c`.
  bool in_chain = false;  // A `?.` has been passed.
};

// Every link starts where its left side starts: in `a.b(c)` both the member access and the call
// begin at `a`.
template <NodeLayout Layout>
NodeId finish_link(Parser& p, NodeId left, const Layout& layout) {
  return finish(p, p.ast.span(left).start, layout);
}

bool at_member_name(const Parser& p) { return at_word(p) || at(p, TokenKind::PrivateName); }

// The chain so far is the tag.
[[gnu::noinline]] Parsed parse_tagged_template(Parser& p, Chain tag) {
  // Reported without failing, so the template still becomes a node and the links after it are
  // read.
  if (tag.in_chain) push_diagnostic(p, p.token.span(), template_in_optional_chain);
  TRY_LET(quasi, parse_template_literal(p, TemplateUse::Tagged));
  return finish_link(
      p, tag.expression,
      TaggedTemplateExpression{.tag = tag.expression, .type_arguments = tag.type_arguments, .quasi = quasi});
}

// After `?.`, type arguments need a call or a template after them.
[[gnu::noinline]] MaybeParsed try_optional_call_type_arguments(Parser& p) {
  // Type arguments are consumed before it is known whether anything can take them. In `a?.<T>.b`
  // nothing can, so the parser goes back to the `<`, and parse_optional_chain reports that as a
  // bad link.
  const Checkpoint checkpoint = take_checkpoint(p);
  TRY_LET(type_arguments, try_expression_type_arguments(p));
  if (at(p, TokenKind::LeftParen) || is_template_start(p.token.kind)) return type_arguments;
  rewind_to_checkpoint(p, checkpoint);
  return absent;
}

// The one link after `?.`.
[[gnu::noinline]] Parsed parse_optional_chain(Parser& p, NodeId object) {
  if (at_member_name(p)) return parse_named_member(p, object, Link::Optional);
  if (at(p, TokenKind::LeftBracket)) return parse_computed_member(p, object, Link::Optional);
  OptionalNodeId type_arguments;
  if (at_opening_angle(p)) TRY_SET(type_arguments, try_optional_call_type_arguments(p));
  if (at(p, TokenKind::LeftParen)) return parse_call(p, object, type_arguments, Link::Optional);
  if (is_template_start(p.token.kind)) {
    // A template directly after `?.` is an error in any case; setting in_chain here makes
    // parse_tagged_template report it.
    return parse_tagged_template(p, {.expression = object, .type_arguments = type_arguments, .in_chain = true});
  }
  return fail_expected(p, invalid_optional_link);
}

Status consume_question_dot(Parser& p, CallTailMode mode) {
  if (mode == CallTailMode::NewCallee) push_diagnostic(p, p.token.span(), optional_chain_in_new);
  return advance_token(p);
}

// The end is taken from the type arguments and not from the parser's position, since
// parse_call_tail may have consumed a `?.` after them by now.
NodeId make_instantiation_expression(Parser& p, NodeId expression, NodeId type_arguments) {
  return p.ast.push({p.ast.span(expression).start, p.ast.span(type_arguments).end},
                    TsInstantiationExpression{.expression = expression, .type_arguments = type_arguments});
}

// After type arguments: gives them to the link that follows, or to an instantiation if that link can't take them. When
// no link follows they stay in the chain.
[[gnu::noinline]] Result<Chain> parse_call_tail(Parser& p, Chain chain, CallTailMode mode) {
  // In `a<T><U>`, `a<T>` becomes an instantiation and `<U>` takes its place as the pending type
  // arguments. If the angle doesn't open type arguments, the pending ones go back to the caller
  // unused.
  while (at_opening_angle(p)) {
    TRY_LET(further, try_expression_type_arguments(p));
    if (!further) return chain;
    chain = {make_instantiation_expression(p, chain.expression, *chain.type_arguments), further, chain.in_chain};
  }

  // Starts without type arguments. Returning `next` thus tells parse_links to go on, while
  // returning `chain`, which still has them, tells it to stop.
  Chain next{.expression = chain.expression, .in_chain = chain.in_chain};
  if (is_template_start(p.token.kind)) {
    TRY_SET(next.expression, parse_tagged_template(p, chain));
  } else if (at(p, TokenKind::LeftParen) && mode != CallTailMode::NewCallee) {
    TRY_SET(next.expression, parse_call(p, chain.expression, chain.type_arguments, Link::Plain));
  } else if (at(p, TokenKind::QuestionDot)) {
    // Only a name after `?.` is reported here: `a<T>?.b` is an error, but `a<T>?.()` and
    // `a<T>?.[0]` pass. In each case the instantiation is the object of the optional link.
    TRY(consume_question_dot(p, mode));
    if (at_member_name(p)) push_diagnostic(p, p.token.span(), instantiation_member_access);
    next.in_chain = true;
    TRY_SET(next.expression,
            parse_optional_chain(p, make_instantiation_expression(p, chain.expression, *chain.type_arguments)));
  } else if (at(p, TokenKind::Dot) || is_on_same_line(p.token, TokenKind::Bang) ||
             (at(p, TokenKind::LeftBracket) && (mode != CallTailMode::InDecorator || chain.in_chain))) {
    if (at(p, TokenKind::Dot)) push_diagnostic(p, p.token.span(), instantiation_member_access);
    // The `.`, `!` or `[` is not consumed. parse_links reads it on its next turn, so `a<T>.b` is
    // reported and still gives a member access on the instantiation.
    next.expression = make_instantiation_expression(p, chain.expression, *chain.type_arguments);
  } else {
    // Also reached at `(` after a `new` callee: in `new A<T>(x)` the type arguments stay pending
    // for `new`.
    return chain;
  }
  return next;
}

Result<Chain> parse_links(Parser& p, NodeId head, CallTailMode mode) {
  Chain chain{head};
  // An alias into `chain`, so it also follows the assignment of a whole Chain from parse_call_tail
  // below.
  NodeId& node = chain.expression;
  while (true) {
    if (at(p, TokenKind::Dot)) {
      TRY(advance_token(p));
      TRY_SET(node, parse_named_member(p, node, Link::Plain));
    } else if (at(p, TokenKind::LeftParen) && mode != CallTailMode::NewCallee) {
      TRY_SET(node, parse_call(p, node, absent, Link::Plain));
    } else if (at(p, TokenKind::LeftBracket) && (mode != CallTailMode::InDecorator || chain.in_chain)) {
      TRY_SET(node, parse_computed_member(p, node, Link::Plain));
    } else if (at(p, TokenKind::QuestionDot)) {
      TRY(consume_question_dot(p, mode));
      // Set before the link is read and never cleared, which is how later links and
      // close_optional_chain know of it.
      chain.in_chain = true;
      TRY_SET(node, parse_optional_chain(p, node));
    } else if (is_template_start(p.token.kind)) {
      TRY_SET(node, parse_tagged_template(p, {.expression = node, .in_chain = chain.in_chain}));
    } else if (p.typescript && is_on_same_line(p.token, TokenKind::Bang)) {
      // A `!` on a new line is no link, because it may begin the next statement, as in `a`
      // followed by `!b`.
      TRY(advance_token(p));
      node = finish_link(p, node, TsNonNullExpression{node});
    } else if (at_opening_angle(p)) {
      TRY_SET(chain.type_arguments, try_expression_type_arguments(p));
      // The angle opened no type arguments, as in `a < b`, so the chain ends before it.
      if (!chain.type_arguments) return chain;
      TRY_SET(chain, parse_call_tail(p, chain, mode));
      // Type arguments that are still set were taken by no link. The caller decides what becomes
      // of them.
      if (chain.type_arguments) return chain;
    } else {
      return chain;
    }
  }
}

// The wrapper goes around the whole chain with the same span: `a?.b?.c` gives one ChainExpression
// and not one for each `?.`.
NodeId close_optional_chain(Parser& p, NodeId node, bool in_chain) {
  return in_chain ? p.ast.push(p.ast.span(node), ChainExpression{node}) : node;
}

Parsed parse_chain(Parser& p, NodeId head, CallTailMode mode) {
  TRY_LET(chain, parse_links(p, head, mode));
  // Must come before closing the chain, so that in `a?.b<T>` the instantiation lies inside the
  // ChainExpression.
  const NodeId node = chain.type_arguments ? make_instantiation_expression(p, chain.expression, *chain.type_arguments)
                                           : chain.expression;
  return close_optional_chain(p, node, chain.in_chain);
}

// The run is no result, because g++ passes a Result<NodeRun> through the stack even in line.
[[gnu::always_inline]] inline Status parse_argument_list(Parser& p, const Message& unclosed, NodeRun& run) {
  const Offset opening = p.token.start;
  TRY(advance_token(p));
  // The flags are added to the current ones, so whatever the surrounding function allows still
  // holds in the arguments.
  const ContextScope scope(p, p.context | inside_brackets);
  ListBuilder arguments(p);
  // Stopping at the end of input leaves the missing `)` to expect_closing, which has the offset of
  // the opening one.
  while (!at(p, TokenKind::RightParen, TokenKind::Eof)) {
    TRY(arguments.push(at(p, TokenKind::Ellipsis) ? parse_spread_element<parse_assignment_expression>(p)
                                                  : parse_assignment_expression(p)));
    if (!at(p, TokenKind::Comma)) break;
    // After a trailing comma the loop test sees `)` and ends, so `f(a,)` has one argument.
    TRY(advance_token(p));
  }
  run = arguments.copy_to_extra();
  return expect_closing(p, TokenKind::RightParen, unclosed, opening);
}

}  // namespace

Parsed parse_private_member_name(Parser& p) {
  if (!at(p, TokenKind::PrivateName)) return fail_expected(p, missing_property_name);
  return parse_private_identifier(p);
}

[[gnu::noinline]] Parsed parse_computed_member(Parser& p, NodeId object, Link link) {
  const Offset opening = p.token.start;
  TRY(advance_token(p));
  const ContextScope scope(p, p.context | inside_brackets);
  // A full expression and not an assignment expression, so `a[b, c]` has one key, the sequence.
  TRY_LET(key, parse_expression(p));
  TRY(expect_closing(p, TokenKind::RightBracket, unclosed_computed_member, opening));
  return finish_link(
      p, object,
      MemberExpression{.object = object, .property = key, .computed = true, .optional = link == Link::Optional});
}

[[gnu::noinline]] Parsed parse_call(Parser& p, NodeId callee, OptionalNodeId type_arguments, Link link) {
  NodeRun arguments;
  TRY(parse_argument_list(p, unclosed_arguments, arguments));
  return finish_link(p, callee,
                     CallExpression{.callee = callee,
                                    .type_arguments = type_arguments,
                                    .optional = link == Link::Optional,
                                    .record = record<CallExpression>(p, {arguments})});
}

[[gnu::noinline]] Parsed parse_general_chain(Parser& p, NodeId operand) {
  return parse_chain(p, operand, CallTailMode::Chain);
}

Parsed parse_decorator_chain(Parser& p, NodeId head) { return parse_chain(p, head, CallTailMode::InDecorator); }

Result<NewCallee> parse_new_callee_chain(Parser& p, NodeId head) {
  TRY_LET(chain, parse_links(p, head, CallTailMode::NewCallee));
  // Unlike parse_chain, this makes no instantiation of leftover type arguments but returns them
  // apart, so that `new` can store them itself.
  return NewCallee{close_optional_chain(p, chain.expression, chain.in_chain), chain.type_arguments};
}

Result<NodeRun> parse_arguments(Parser& p, const Message& unclosed) {
  NodeRun arguments;
  TRY(parse_argument_list(p, unclosed, arguments));
  return arguments;
}

}  // namespace kiv
