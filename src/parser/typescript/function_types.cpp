// Function and constructor types, and the lookahead that tells `(a) => b` from the parenthesized type `(a)`.
#include "parser/expressions/cover_names.h"
#include "parser/expressions/expressions.h"
#include "parser/expressions/literals.h"
#include "parser/functions/functions.h"
#include "parser/speculation.h"
#include "parser/typescript/type_grammar.h"

namespace kiv {
namespace {

constexpr Message missing_function_type_arrow{"Expected '=>' in function type",
                                              "A function type is written '(params) => ReturnType'"};
constexpr Message this_parameter_in_construct{"A 'this' parameter is not allowed here"};

// Where the skipping of a binding ended. A default settles the question, since no type has one.
enum class SkipEnd : uint8_t { AfterBinding, AtDefault };
// Fails on anything that is not a binding.
using Skipped = Result<SkipEnd>;

Skipped skip_binding_target(Parser& p);

Skipped skip_binding_name(Parser& p) {
  if (!at_word(p)) return failure;
  if (!at(p, TokenKind::Identifier)) check_identifier_token(p, p.token, IdentifierRole::Binding);
  TRY(advance_token(p));
  return SkipEnd::AfterBinding;
}

Skipped skip_binding_property(Parser& p) {
  const Token key = p.token;
  TRY(parse_property_key(p, KeyOwner::Property));
  TRY_LET(has_target, eat(p, TokenKind::Colon));
  if (has_target) return skip_binding_target(p);
  if (!is_identifier_name(key.kind)) return failure;
  if (key.kind != TokenKind::Identifier) check_identifier_token(p, key, IdentifierRole::Binding);
  return SkipEnd::AfterBinding;
}

Skipped skip_binding_element(Parser& p, bool in_array, bool is_rest) {
  if (in_array) return skip_binding_target(p);
  return is_rest ? skip_binding_name(p) : skip_binding_property(p);
}

Skipped skip_binding_pattern(Parser& p) {
  const NestingGuard nesting(p);
  const bool is_array = at(p, TokenKind::LeftBracket);
  const TokenKind closing = is_array ? TokenKind::RightBracket : TokenKind::RightBrace;
  do {
    TRY(advance_token(p));  // The opening bracket or a comma.
    if (at(p, closing) || (is_array && at(p, TokenKind::Comma))) continue;
    TRY_LET(is_rest, eat(p, TokenKind::Ellipsis));
    TRY_LET(end, skip_binding_element(p, is_array, is_rest));
    if (end == SkipEnd::AtDefault) return end;
    if (is_rest) break;
    if (at(p, TokenKind::Assign)) return SkipEnd::AtDefault;
  } while (at(p, TokenKind::Comma));
  if (!at(p, closing)) return failure;
  TRY(advance_token(p));
  return SkipEnd::AfterBinding;
}

Skipped skip_binding_target(Parser& p) {
  return at(p, TokenKind::LeftBracket, TokenKind::LeftBrace) ? skip_binding_pattern(p) : skip_binding_name(p);
}

Result<bool> next_is(Lookahead& ahead, TokenKind kind) {
  TRY_LET(next, ahead.next_or_fail());
  return next.kind == kind;
}

// Whether `follower`, the token that `ahead` stands on, makes the binding before it a parameter.
Result<bool> follows_parameter_binding(Lookahead& ahead, TokenKind follower) {
  using enum TokenKind;
  if (follower == RightParen) return next_is(ahead, Arrow);
  return is_any(follower, Colon, Comma, Assign, Question);
}

// At `(`. The caller rewinds.
Result<bool> skip_to_end_of_pattern_parameter(Parser& p) {
  const size_t diagnostic_mark = p.diagnostics.size();
  const ScopedValue in_lookahead(p.in_function_type_lookahead, true);
  const ContextScope scope(p, p.context.with(ContextFlag::SignatureParameter));
  TRY(advance_token(p));
  const Skipped skipped = skip_binding_pattern(p);
  if (skipped.failed() || !is_error_free_since(p, diagnostic_mark)) return false;
  if (skipped.value() == SkipEnd::AtDefault) return true;
  Lookahead ahead(p);
  return follows_parameter_binding(ahead, p.token.kind);
}

// At `([` or `({`. A computed key may hold another such type, which is then read twice, here and for real, so without
// the memo each level of nesting would double the work. Kept out of line for the stack that its checkpoint takes.
[[gnu::noinline]] Result<bool> is_pattern_parameter_start(Parser& p) {
  const SpeculationKey key = type_speculation_key(p, Attempt::FunctionTypeStart);
  auto& answers = p.memos.function_type_starts;
  if (const auto known = answers.find(key); known != answers.end()) return known->second;
  const Checkpoint checkpoint = take_checkpoint(p);
  const Result<bool> answer = skip_to_end_of_pattern_parameter(p);
  rewind_to_checkpoint(p, checkpoint);
  answers.emplace(key, answer);
  return answer;
}

// At `(`.
Result<bool> is_parameter_list_start(Parser& p) {
  using enum TokenKind;
  {
    Lookahead ahead(p);
    TRY_LET(first, ahead.next_or_fail());
    if (first.kind == RightParen) return next_is(ahead, Arrow);
    if (is_usable_as_identifier(first.kind) || first.kind == This) {
      TRY_LET(second, ahead.next_or_fail());
      return follows_parameter_binding(ahead, second.kind);
    }
    if (!is_any(first.kind, LeftBracket, LeftBrace)) return first.kind == Ellipsis;
  }
  return is_pattern_parameter_start(p);
}

// The node only stands in for the expression until the lookahead is rewound.
NodeId skip_remembered_key(Parser& p, const ComputedKeyMemo& memo) {
  p.token = memo.next;
  p.lexer.position = memo.next.end;
  p.lexer.previous_end = memo.previous_end;
  return p.ast.push(memo.expression, IdentifierReference{});
}

Parsed parse_key_expression(Parser& p) {
  const CoverNameScope cover_names(p);
  return parse_assignment_expression(p);
}

}  // namespace

Parsed parse_assignment_expression_scoped(Parser& p) {
  const SpeculationKey key = type_speculation_key(p, Attempt::ComputedKey);
  auto& memos = p.memos.computed_key_memo;
  if (const auto known = memos.find(key); known != memos.end() && known->second.pending_await == p.pending_await) {
    return skip_remembered_key(p, known->second);
  }

  const size_t diagnostic_count = p.diagnostics.size();
  const Goal goal = p.goal;
  const std::optional<Span> pending_await = p.pending_await;
  TRY_LET(expression, parse_key_expression(p));
  const bool left_no_trace =
      p.diagnostics.size() == diagnostic_count && p.goal == goal && p.pending_await == pending_await;
  if (left_no_trace) memos[key] = {p.ast.span(expression), p.token, p.lexer.previous_end, pending_await};
  return expression;
}

[[gnu::noinline]] Result<bool> is_function_type_start(Parser& p) {
  if (at(p, TokenKind::LeftParen)) return is_parameter_list_start(p);
  if (!at(p, TokenKind::Abstract)) return true;
  Lookahead ahead(p);
  return next_is(ahead, TokenKind::New);
}

Result<SignatureHead> parse_signature_head(Parser& p, IdentifierRole role, SignatureKind kind) {
  TRY_LET(type_parameters, parse_optional_type_parameters(p, role));
  TRY_LET(list, parse_formal_parameters(p, ParameterListKind::SignatureParameters));
  if (kind == SignatureKind::Construct && list.this_parameter)
    return fail(p, p.ast.span(list.parameters), this_parameter_in_construct);
  return SignatureHead{type_parameters, list.this_parameter, list.parameters};
}

// abstract? new? TypeParameters? ( Parameters ) => ReturnType
[[gnu::noinline]] Parsed parse_function_type(Parser& p) {
  const NestingGuard nesting(p);  // The semantic pass needs two levels' worth of stack for each of these.
  const Offset start = p.token.start;
  TRY_LET(abstract, eat(p, TokenKind::Abstract));
  TRY_LET(construct, eat(p, TokenKind::New));
  const SignatureKind kind = construct ? SignatureKind::Construct : SignatureKind::Call;
  TRY_LET(head, parse_signature_head(p, IdentifierRole::TypeBinding, kind));
  if (!at(p, TokenKind::Arrow)) return fail_expected(p, missing_function_type_arrow);
  TRY_LET(return_type, parse_return_type_annotation(p));
  if (construct)
    return finish(p, start, TsConstructorType{head.type_parameters, head.parameters, return_type, abstract});
  return finish(p, start, TsFunctionType{head.type_parameters, head.this_parameter, head.parameters, return_type});
}

}  // namespace kiv
