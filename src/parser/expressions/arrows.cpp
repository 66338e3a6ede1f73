// Arrow functions, and the other things that `(` and `async` may turn out to begin.
#include "parser/expressions/cover_list.h"
#include "parser/expressions/cover_names.h"
#include "parser/expressions/operands.h"
#include "parser/identifiers.h"
#include "parser/speculation.h"
#include "parser/typescript/types.h"

namespace kiv {
namespace {

constexpr Message line_break_before_arrow{"A line terminator is not allowed before '=>'"};
constexpr Message missing_arrow{"Expected '=>' in arrow function"};

struct ArrowHead {
  Offset start;
  bool async;
  OptionalNodeId type_parameters{};
  NodeId parameters{};
  OptionalNodeId return_type{};
};

// What is wrong with `async (…)` only if it is the head of an arrow function.
struct AsyncPrefix {
  std::optional<Span> escaped_keyword;
  std::optional<Span> await_as_name;
};

// At `=>`.
Parsed parse_arrow_body(Parser& p, const ArrowHead& head) {
  if (p.token.newline_before()) push_diagnostic(p, p.token.span(), line_break_before_arrow);
  TRY(advance_token(p));
  // `new.target` is that of the enclosing code, so the rest of the goal flags stay.
  const ParserContext outer = p.context.without(ContextFlag::AwaitDecidesGoal | ContextFlag::AsyncArrowCover);
  const ContextScope scope(p, with_function_kind(outer, head.async ? FunctionKind::Async : FunctionKind::Normal));
  const bool expression_body = !at(p, TokenKind::LeftBrace);
  TRY_LET(body, expression_body ? parse_assignment_expression(p) : parse_function_body(p));
  return finish(p, head.start,
                ArrowFunctionExpression{.type_parameters = head.type_parameters,
                                        .parameters = head.parameters,
                                        .expression_body = expression_body,
                                        .async = head.async,
                                        .record = record<ArrowFunctionExpression>(p, {head.return_type, body})});
}

// The end of an attempt that began when there were `mark` diagnostics.
Parsed attempt_arrow_body(Parser& p, const ArrowHead& head, size_t mark) {
  if (!at(p, TokenKind::Arrow)) return failure;
  if (!head.return_type || p.context.has(ContextFlag::ArrowReturnTypeAllowed)) return parse_arrow_body(p, head);
  // In `a ? (b) : c => d`, the colon belongs to the conditional, so an arrow here needs a second colon after it.
  if (!is_error_free_since(p, mark)) return failure;
  TRY_LET(arrow, parse_arrow_body(p, head));
  if (!at(p, TokenKind::Colon)) return failure;
  return arrow;
}

Result<ArrowHead> convert_to_arrow_head(Parser& p, Offset start, const CoverList& list, const AsyncPrefix* async) {
  if (async != nullptr) {
    if (async->escaped_keyword) report_escaped_keyword(p, *async->escaped_keyword);
    if (async->await_as_name) report_await_as_identifier(p, *async->await_as_name, IdentifierRole::Reference);
  }
  TRY_LET(parameters, convert_to_formal_parameters(p, list));
  return ArrowHead{.start = start, .async = async != nullptr, .parameters = parameters};
}

[[gnu::noinline]] OptionalNodeId try_arrow_with_return_type(Parser& p, Offset start, const CoverList& list,
                                                            const AsyncPrefix* async) {
  return speculate(p, async != nullptr ? Attempt::AsyncArrow : Attempt::Arrow, [&]() -> Parsed {
    const size_t mark = p.diagnostics.size();
    ArrowHead head{};
    TRY_SET(head, convert_to_arrow_head(p, start, list, async));
    TRY_SET(head.return_type, parse_return_type_annotation(p));
    return attempt_arrow_body(p, head, mark);
  });
}

// After a list that began when there were `mark` diagnostics. Absent when the list isn't the head of an arrow function.
MaybeParsed parse_arrow_after_list(Parser& p, Offset start, const CoverList& list, const AsyncPrefix* async,
                                   size_t mark) {
  if (at(p, TokenKind::Arrow)) {
    TRY_LET(head, convert_to_arrow_head(p, start, list, async));
    return parse_arrow_body(p, head);
  }
  if (p.typescript && at(p, TokenKind::Colon) &&
      (p.context.has(ContextFlag::ArrowReturnTypeAllowed) || is_error_free_since(p, mark))) {
    if (const OptionalNodeId arrow = try_arrow_with_return_type(p, start, list, async)) return arrow;
  }
  if (!list.tails.empty()) return fail_expected(p, missing_arrow);
  return absent;
}

// Types in a list are read only where it may be the parameters of an arrow function.
CoverListForm arrow_list_form(const Parser& p) { return p.typescript ? CoverListForm::Typed : CoverListForm::Untyped; }

// Gives the first `await` that the list uses as a name.
Result<std::optional<Span>> parse_async_list(Parser& p, CoverList& list, CoverListForm form) {
  const ScopedValue pending_await(p.pending_await, std::nullopt);
  const ContextScope scope(p, p.context.with(ContextFlag::AsyncArrowCover));
  TRY(parse_parenthesized_list(p, list, form));
  return p.pending_await;
}

// At the `(` after `async`, for which `callee` is the node.
[[gnu::noinline]] Parsed parse_async_arrow_or_call(Parser& p, const Token& async, NodeId callee, bool arrow_allowed) {
  const CoverNameScope cover_names(p);
  const size_t mark = p.diagnostics.size();
  CoverList list;
  AsyncPrefix prefix;
  if (async.escaped()) prefix.escaped_keyword = async.span();
  TRY_SET(prefix.await_as_name, parse_async_list(p, list, arrow_allowed ? arrow_list_form(p) : CoverListForm::Untyped));
  if (arrow_allowed) {
    TRY_LET(arrow, parse_arrow_after_list(p, async.start, list, &prefix, mark));
    if (arrow) return *arrow;
  }
  // In `async (a = async (await)) => 0`, the `await` counts for the outer list.
  if (p.context.has(ContextFlag::AsyncArrowCover) && !p.pending_await) p.pending_await = prefix.await_as_name;
  return finish(p, async.start, CallExpression{.callee = callee, .record = record<CallExpression>(p, {list.items})});
}

Parsed parse_async_parameter(Parser& p) {
  const ContextScope scope(p, p.context.with(ContextFlag::Await));
  return parse_identifier_reference(p);
}

// After `async`, at `<` or at a word.
MaybeParsed try_async_arrow(Parser& p, const Token& async) {
  if (at(p, TokenKind::Less)) {
    TRY_LET(arrow, parse_generic_arrow_function(p, async.start, ArrowKind::Async));
    if (arrow && async.escaped()) report_escaped_keyword(p, async.span());
    return arrow;
  }
  TRY_LET(next, peek_or_fail(p));
  if (next.kind != TokenKind::Arrow) return absent;
  if (async.escaped()) report_escaped_keyword(p, async.span());
  TRY_LET(parameter, parse_async_parameter(p));
  return parse_identifier_arrow(p, async.start, parameter, ArrowKind::Async);
}

// A look at no more than three tokens spares nearly every JSX element and type assertion a full attempt.
[[gnu::noinline]] Result<bool> may_begin_generic_arrow(Parser& p) {
  using enum TokenKind;
  Lookahead ahead(p);
  TRY_LET(first, ahead.next_or_fail());
  if (first.kind == In || !is_identifier_name(first.kind)) return false;
  if (first.escaped() || is_any(first.kind, Out, Const)) return true;
  const TokenKind second = ahead.next().kind;
  if (second == Greater) return ahead.next().kind == LeftParen;
  return is_any(second, Comma, Assign, Extends, GreaterEqual, ShiftRight, UnsignedShiftRight, ShiftRightAssign,
                UnsignedShiftRightAssign);
}

// TypeParameters ( FormalParameters ) ReturnType?
Result<ArrowHead> parse_generic_arrow_head(Parser& p, Offset start, bool async) {
  const ContextScope scope(p, p.context.without(ContextFlag::AsyncArrowCover));
  if (async) p.context = p.context.without(ContextFlag::AwaitDecidesGoal);
  TRY_LET(type_parameters, parse_type_parameters(p));
  if (async) p.context |= ContextFlag::Await;
  if (!at(p, TokenKind::LeftParen)) return failure;
  TRY_LET(list, parse_formal_parameters(p, ParameterListKind::ArrowParameters));
  TRY_LET(return_type, parse_optional_return_type(p));
  return ArrowHead{start, async, type_parameters, list.parameters, return_type};
}

}  // namespace

Parsed parse_identifier_arrow(Parser& p, Offset start, NodeId parameter, ArrowKind kind) {
  TRY_LET(parameters, convert_to_single_parameter(p, parameter));
  return parse_arrow_body(p, {.start = start, .async = kind == ArrowKind::Async, .parameters = parameters});
}

[[gnu::noinline]] Parsed parse_arrow_or_parenthesized(Parser& p) {
  const CoverNameScope cover_names(p);
  const size_t mark = p.diagnostics.size();
  CoverList list;
  TRY(parse_parenthesized_list(p, list, arrow_list_form(p)));
  TRY_LET(arrow, parse_arrow_after_list(p, list.span.start, list, nullptr, mark));
  if (arrow) return *arrow;
  return finish_parenthesized_expression(p, list);
}

[[gnu::noinline]] Parsed parse_async_operand(Parser& p, Precedence min_precedence) {
  const Token async = p.token;
  TRY_LET(name, parse_name<IdentifierReference>(p));
  if (p.token.newline_before()) return name;
  if (at(p, TokenKind::Function)) return parse_async_function_expression(p, async);

  const bool arrow_allowed = min_precedence <= Precedence::Assignment;
  if (at(p, TokenKind::LeftParen)) return parse_async_arrow_or_call(p, async, name, arrow_allowed);
  if (!arrow_allowed || !(at_word(p) || (p.typescript && at(p, TokenKind::Less)))) return name;
  TRY_LET(arrow, try_async_arrow(p, async));
  return arrow.value_or(name);
}

MaybeParsed parse_generic_arrow_function(Parser& p, Offset start, ArrowKind kind) {
  const bool async = kind == ArrowKind::Async;
  TRY_LET(plausible, may_begin_generic_arrow(p));
  if (!plausible) return absent;
  return speculate(p, async ? Attempt::AsyncArrow : Attempt::Arrow, [&]() -> Parsed {
    const size_t mark = p.diagnostics.size();
    TRY_LET(head, parse_generic_arrow_head(p, start, async));
    return attempt_arrow_body(p, head, mark);
  });
}

}  // namespace kiv
