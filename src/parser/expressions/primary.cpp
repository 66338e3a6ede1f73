// The operands at the bottom of the grammar.
#include "parser/classes/classes.h"
#include "parser/expressions/collections.h"
#include "parser/expressions/literals.h"
#include "parser/expressions/operands.h"
#include "parser/functions/functions.h"
#include "parser/identifiers.h"
#include "parser/jsx/jsx.h"

namespace kiv {
namespace {

constexpr Message expected_expression{"Unexpected token '{}'", "Expected an expression"};
constexpr Message bare_super{"'super' must be followed by a call or property access"};
constexpr Message misplaced_private_name{
    "Private names are only valid in property accesses (`obj.#field`) or `in` expressions (`#field in obj`)"};
constexpr Message unparenthesized_jsx{"JSX expressions must be parenthesized in this position in TypeScript"};

// The rules below are kept out of line so that the dispatch saves no registers and ends in a jump.

[[gnu::noinline]] Parsed parse_super(Parser& p) {
  const Offset start = p.token.start;
  TRY(bump_token(p));
  // What follows is only looked at, and is left for the caller to read. A bare `super` is reported
  // but still gives a node, so parsing goes on.
  if (!at(p, TokenKind::LeftParen, TokenKind::LeftBracket, TokenKind::Dot)) {
    push_diagnostic(p, p.token.span(), bare_super);
  }
  return finish(p, start, Super{});
}

template <NodeLayout Layout>
[[gnu::noinline]] Parsed parse_keyword_operand(Parser& p) {
  return parse_single_token<Layout>(p);
}

// The member parser is a template argument, so each literal kind gets its own copy with a direct
// call.
template <NodeLayout Layout, auto parse_members>
[[gnu::noinline]] Parsed parse_collection(Parser& p) {
  // Taken before the members are read, since `p.token` will have moved past the literal by the
  // time the node is finished.
  const Offset start = p.token.start;
  TRY_LET(members, parse_members(p));
  return finish(p, start, Layout{members});
}

// Only `#x in object` has a private name as an operand.
[[gnu::noinline]] Parsed parse_private_operand(Parser& p, Precedence min_precedence) {
  TRY_LET(name, parse_private_identifier(p));
  // The `in` must also be one that this operand may take. In `1 + #x in o` the right side of `+`
  // binds tighter than `in`, so `#x` stands alone there and is reported although `in` follows.
  if (!at(p, TokenKind::In) || min_precedence > Precedence::Relational) {
    push_diagnostic(p, p.ast.span(name), misplaced_private_name);
  }
  return name;
}

// After `new`, `extends` or `@`, where `async` can't begin an arrow function.
[[gnu::noinline]] Parsed parse_async_name_or_function(Parser& p) {
  // A copy, because advancing overwrites `p.token` and both outcomes still need the word.
  const Token async = p.token;
  TRY(advance_token(p));
  // A line break between the two words makes `async` a plain name, and `function` is then left
  // unread.
  if (!is_on_same_line(p.token, TokenKind::Function)) return push_name<IdentifierReference>(p, async);
  return parse_async_function_expression(p, async);
}

[[gnu::noinline]] Parsed parse_decorated_class_expression(Parser& p) {
  const NestingGuard nesting(p);  // The semantic pass needs two levels' worth of stack for each of these.
  // Taken before the decorators, so that the span of the class includes them.
  const Offset start = p.token.start;
  TRY_LET(decorators, parse_decorators(p));
  return parse_class(p, start, {.expression = true}, decorators);
}

[[gnu::noinline]] Parsed parse_jsx_operand(Parser& p) {
  // Sets the flag for the JSX element alone; the scope puts the former context back on return.
  const ContextScope scope(p, p.context.with(ContextFlag::ArrowReturnTypeAllowed));
  TRY_LET(element, parse_jsx(p));
  if (p.typescript) push_diagnostic(p, p.ast.span(element), unparenthesized_jsx);
  return element;
}

}  // namespace

Parsed parse_async_function_expression(Parser& p, const Token& async) {
  // An escaped `async` is fine as a name, so it can be reported only here, where it is known to be
  // a keyword. The function is parsed all the same.
  if (async.escaped()) report_escaped_keyword(p, async.span());
  return parse_function(p, async.start, {.async = true, .expression = true});
}

Parsed parse_primary_expression(Parser& p, Precedence min_precedence) {
  // Numbers are tested by kind, ahead of the switch, as several kinds share one rule.
  if (is_numeric(p.token.kind)) return parse_numeric_literal(p);
  switch (p.token.id()) {
    case TokenId::String: return parse_string_literal(p);
    case TokenId::True:
    case TokenId::False: return parse_boolean_literal(p);
    case TokenId::Null: return parse_keyword_operand<NullLiteral>(p);
    case TokenId::This: return parse_keyword_operand<ThisExpression>(p);
    case TokenId::Super: return parse_super(p);
    // Where an operand is expected, a slash can't be a division. `/=` counts too, since it may
    // begin a regular expression such as `/=a/`.
    case TokenId::Slash:
    case TokenId::SlashAssign: return parse_regexp_literal(p);
    case TokenId::NoSubstitutionTemplate:
    case TokenId::TemplateHead: return parse_template_literal(p, TemplateUse::Untagged);
    case TokenId::LeftBracket: return parse_collection<ArrayExpression, parse_array_literal>(p);
    case TokenId::LeftBrace: return parse_collection<ObjectExpression, parse_object_literal>(p);
    case TokenId::Function: return parse_function(p, p.token.start, {.expression = true});
    case TokenId::Class: return parse_class(p, p.token.start, {.expression = true});
    case TokenId::At: return parse_decorated_class_expression(p);
    case TokenId::Import: return parse_import_expression(p);
    case TokenId::PrivateName: return parse_private_operand(p, min_precedence);
    case TokenId::Async: return parse_async_name_or_function(p);
    case TokenId::Await:
    case TokenId::Yield: return parse_misplaced_await_or_yield(p, min_precedence);
    case TokenId::Less:
      // Outside JSX files `<` begins no operand here, and the break leads to the error at the end.
      if (is_jsx(p.lang)) return parse_jsx_operand(p);
      break;
    default:
      // Words without a case of their own are tried as names; anything else falls through to the
      // same error.
      if (at_word(p)) return parse_identifier_reference(p);
  }
  return fail_unexpected_token(p, expected_expression);
}

}  // namespace kiv
