/*
 * Reads a parenthesized list before it is known to be an expression or the parameters of an arrow
 * function, then turns it into either. parse_parenthesized_list fills a CoverList and accepts what
 * is valid in at least one reading, such as `()`, a trailing comma or a spread.
 * finish_parenthesized_expression and convert_to_formal_parameters each apply the rules of their
 * own reading afterwards. In the Typed form, types, `?` marks and the initializers after them are
 * kept beside the items as tails, matched by index.
 */
#include "parser/expressions/cover_list.h"

#include "parser/expressions/cover_names.h"
#include "parser/expressions/operands.h"
#include "parser/expressions/patterns.h"
#include "parser/identifiers.h"

namespace kiv {
namespace {

constexpr Message unterminated_parentheses{"Unterminated parenthesized expression",
                                           "Add a closing ')' to complete the expression."};
constexpr Message missing_separator{"Expected ',' or ')' in parenthesized expression",
                                    "Add a comma between elements or close with ')'."};
constexpr Message empty_parentheses{"Empty parentheses are only valid as arrow function parameters"};
constexpr Message trailing_comma_in_parentheses{"Trailing comma is not allowed in parenthesized expression"};
constexpr Message rest_in_parentheses{"Rest element is not allowed in parenthesized expression"};
constexpr Message rest_parameter_not_last{"Rest parameter must be last formal parameter",
                                          "Move the rest parameter to the end of the parameter list"};
constexpr Message comma_after_rest_parameter{"A rest parameter cannot have a trailing comma",
                                             "Remove the trailing comma after the rest parameter"};
constexpr Message optional_rest_parameter{"A rest parameter cannot be optional or have an initializer"};

// The `?` in `(a ? b : c)` is followed by an expression; the one in `(a?: T)` is not.
Result<bool> at_parameter_tail(Parser& p) {
  using enum TokenKind;
  if (!at(p, Question)) return at(p, Colon);
  TRY_LET(next, peek_or_fail(p));
  // None of these tokens can begin an expression, so the `?` of a conditional is not mistaken for
  // a parameter's.
  return is_any(next.kind, RightParen, Colon, Comma, Assign);
}

Parsed parse_typed_item(Parser& p, CoverList& list, uint32_t index) {
  const NestingGuard nesting(p);
  // Only the operand is read at first. Reading a whole expression would take the `?` in `(a?: T)`
  // for a conditional before the tail could be tested.
  TRY_LET(operand, at(p, TokenKind::Identifier) || at_name_in_signature(p)
                       ? parse_identifier_reference(p)
                       : parse_unary_expression(p, Precedence::Assignment));
  TRY_LET(has_tail, at_parameter_tail(p));
  // No tail, so the operand becomes the left side of whatever operators follow, as in `(a + b)` or
  // `(a = 1)`.
  if (!has_tail) return continue_expression(p, operand, Precedence::Assignment);
  TRY_LET(tail, parse_parameter_tail(p, absent));
  // The operand's node has no place for a type, so the tail is kept apart with its end. Entries
  // are added in the order of the items, which convert_to_formal_parameters relies on.
  list.tails.push_back({tail, index, p.lexer.previous_end});
  return operand;
}

// The entry is null for an item without a tail.
Parsed make_formal_parameter(Parser& p, NodeId item, const ParameterTailEntry* entry) {
  TRY_LET(binding, convert_to_parameter_binding(p, item));
  const ParameterTail tail = entry != nullptr ? entry->tail : ParameterTail{};
  // The item's own span stops before its tail: for `a: T` it covers `a`, and the entry's end
  // extends the parameter over `T`.
  const Span span{p.ast.span(item).start, entry != nullptr ? entry->end : p.ast.span(item).end};
  // In `a: T = 1` the initializer is in the tail. In `a = 1` there is no tail; the item was read
  // as an assignment, and the conversion split it into pattern and initializer.
  const OptionalNodeId initializer = tail.initializer ? tail.initializer : binding.initializer;
  return p.ast.push(span, FormalParameter{.pattern = binding.pattern,
                                          .type_annotation = tail.type_annotation,
                                          .optional = tail.optional,
                                          .record = record<FormalParameter>(p, {.initializer = initializer})});
}

[[gnu::noinline]] Parsed make_rest_parameter(Parser& p, NodeId spread, const ParameterTailEntry* entry) {
  // Needs no end from the entry, unlike an ordinary parameter, because the spread is finished
  // after its tail has been read.
  const Span span = p.ast.span(spread);
  TRY_LET(pattern, convert_to_rest_binding(p, p.ast.get<SpreadElement>(spread).argument));
  const ParameterTail tail = entry != nullptr ? entry->tail : ParameterTail{};
  // `(...a?)` and `(...a: T = 1)` are reported, but the parameter is still made, without the mark
  // or the initializer.
  if (tail.optional || tail.initializer) push_diagnostic(p, span, optional_rest_parameter);
  return p.ast.push(span, FormalParameterRest{.argument = pattern, .type_annotation = tail.type_annotation});
}

}  // namespace

Status parse_parenthesized_list(Parser& p, CoverList& list, CoverListForm form) {
  // Just the `(` at first, for the error on unterminated input. The Untyped form extends it after
  // each item, and the closing `)` sets the final end for both.
  list.span = p.token.span();
  TRY(advance_token(p));
  const ContextScope scope(p, p.context | inside_brackets);
  ListBuilder items(p);
  while (!at(p, TokenKind::RightParen)) {
    if (at(p, TokenKind::Eof)) return fail_unterminated(p, list.span, unterminated_parentheses);
    const Offset start = p.token.start;
    TRY_LET(spread, eat(p, TokenKind::Ellipsis));
    // The item is pushed only after this call, so the current size is the index it will get. A
    // spread has the same index as its argument.
    TRY_LET(item, form == CoverListForm::Typed ? parse_typed_item(p, list, items.size()) : parse_cover_element(p));
    items.push(spread ? finish(p, start, SpreadElement{item}) : item);
    if (at(p, TokenKind::RightParen)) break;
    if (form == CoverListForm::Untyped) list.span.end = p.lexer.previous_end;
    TRY(expect(p, TokenKind::Comma, missing_separator));
    // Set anew after each comma, so the last one decides: true for `(a,)`, false for `(a, b)`.
    list.trailing_comma = at(p, TokenKind::RightParen);
  }
  list.span.end = p.token.end;
  TRY(advance_token(p));
  list.items = items.copy_to_extra();
  return success;
}

Parsed finish_parenthesized_expression(Parser& p, const CoverList& list) {
  const std::span<const NodeId> items = p.ast.items(list.items);
  // Empty parentheses and a spread leave no expression to return, so they fail. A trailing comma
  // is only reported, since the items are still usable.
  if (items.empty()) return fail(p, list.span, empty_parentheses);
  if (list.trailing_comma) push_diagnostic(p, list.span, trailing_comma_in_parentheses);
  for (const NodeId item : items) {
    if (p.ast.is<SpreadElement>(item)) return fail(p, p.ast.span(item), rest_in_parentheses);
  }
  NodeId expression = items.front();
  if (items.size() > 1) {
    // The sequence runs from its first item to its last; the parentheses belong to the node around
    // it.
    const Span span{p.ast.span(items.front()).start, p.ast.span(items.back()).end};
    expression = p.ast.push(span, SequenceExpression{p.ast.push_run(items)});
  }
  return p.ast.push(list.span, ParenthesizedExpression{expression});
}

[[gnu::noinline]] Parsed parse_parenthesized_expression(Parser& p) {
  const CoverNameScope cover_names(p);
  CoverList list;
  // The Untyped form looks for no tails, so a `?` after an operand is read as part of a
  // conditional.
  TRY(parse_parenthesized_list(p, list, CoverListForm::Untyped));
  return finish_parenthesized_expression(p, list);
}

Parsed convert_to_formal_parameters(Parser& p, const CoverList& list) {
  const std::span<const NodeId> items = p.ast.items(list.items);
  ListBuilder parameters(p);
  OptionalNodeId rest;
  // Tails are in item order, so one pass with one cursor matches them. For `(a, b: T, ...c)` the
  // single tail has index 1: `a` gets null, `b` takes the entry, and `c` gets null.
  auto next_tail = list.tails.begin();
  for (uint32_t index = 0; index < items.size(); ++index) {
    const NodeId item = items[index];
    const bool has_tail = next_tail != list.tails.end() && next_tail->item_index == index;
    const ParameterTailEntry* const entry = has_tail ? &*next_tail++ : nullptr;
    if (!p.ast.is<SpreadElement>(item)) {
      TRY(parameters.push(make_formal_parameter(p, item, entry)));
      continue;
    }
    // The rest parameter has to be the last item, so the loop sets `rest` at most once.
    if (index + 1 < items.size()) return fail(p, p.ast.span(item), rest_parameter_not_last);
    // Only a rest parameter forbids the trailing comma; `(a,) => a` is valid.
    if (list.trailing_comma) push_diagnostic(p, p.ast.span(item), comma_after_rest_parameter);
    TRY_SET(rest, make_rest_parameter(p, item, entry));
  }
  return p.ast.push(list.span, FormalParameters{.items = parameters.copy_to_extra(),
                                                .rest = rest,
                                                .list_kind = ParameterListKind::ArrowParameters});
}

// For `x => x`, where no list was read. A bare name has no tail, and without parentheses the
// list's span is that of its parameter.
Parsed convert_to_single_parameter(Parser& p, NodeId name) {
  TRY_LET(parameter, make_formal_parameter(p, name, nullptr));
  return p.ast.push(p.ast.span(parameter), FormalParameters{.items = p.ast.push_run({&parameter, 1}),
                                                            .list_kind = ParameterListKind::ArrowParameters});
}

}  // namespace kiv
