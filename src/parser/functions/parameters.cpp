// Parameter lists that are known to be such from the start, unlike those of most arrow functions.
#include "parser/classes/classes.h"
#include "parser/classes/modifiers.h"
#include "parser/expressions/collections.h"
#include "parser/expressions/expressions.h"
#include "parser/expressions/patterns.h"
#include "parser/functions/functions.h"
#include "parser/identifiers.h"
#include "parser/typescript/types.h"

namespace kiv {
namespace {

constexpr Message missing_parameters{"Expected '(' to start parameter list"};
constexpr Message unclosed_parameters{"Expected ')' to close parameter list"};
constexpr Message misplaced_this_parameter{"A 'this' parameter is not allowed here"};
constexpr Message missing_comma_after_this{"Expected ',' after this parameter"};
constexpr Message ambient_initializer{
    "A parameter initializer is only allowed in a function or constructor implementation"};
constexpr Message comma_after_rest{"A rest parameter cannot have a trailing comma"};
constexpr Message rest_not_last{"Rest parameter must be the last parameter"};
constexpr Message invalid_binding{"Unexpected token '{}' in binding pattern",
                                  "Expected an identifier, array pattern ([a, b]), or object pattern ({a, b})."};

// What makes a constructor's parameter a property too.
struct ParameterModifiers {
  // One modifier is enough to make parse_parameter wrap the parameter in a TsParameterProperty.
  bool any() const { return is_override || readonly || accessibility != Accessibility::None; }

  bool is_override = false;
  bool readonly = false;
  Accessibility accessibility = Accessibility::None;
};

// The flag reaches the names nested in a pattern, where no role can be passed along: check_await
// and check_yield then treat them like names in a type. A plain name gets the TypeBinding role
// instead.
ParserContext binding_context(const Parser& p, ParameterListKind kind) {
  return kind == ParameterListKind::SignatureParameters ? p.context | ContextFlag::SignatureParameter : p.context;
}

// Arrow parameters fail outright here, while a constructor gets a diagnostic and its `this`
// parameter is still read. The node is finished before the comma so that its span leaves the comma
// out.
[[gnu::noinline]] Parsed parse_this_parameter(Parser& p, ParameterListKind kind, bool is_constructor) {
  const Span keyword = p.token.span();
  if (kind == ParameterListKind::ArrowParameters) return fail(p, keyword, misplaced_this_parameter);
  if (is_constructor) push_diagnostic(p, keyword, misplaced_this_parameter);
  TRY(bump_token(p));
  TRY_LET(type_annotation, parse_optional_type_annotation(p));
  const NodeId parameter = finish(p, keyword.start, TsThisParameter{type_annotation});
  // A comma is required unless the list ends. After `(this: T,)` the comma is gone and the
  // caller's loop stops at once on `)`.
  if (!at(p, TokenKind::RightParen)) TRY(expect(p, TokenKind::Comma, missing_comma_after_this));
  return parameter;
}

// Each of these words is the parameter's name unless a binding follows it on its line.
[[gnu::noinline]] Result<ParameterModifiers> parse_parameter_modifiers(Parser& p) {
  using enum TokenKind;
  ParameterModifiers modifiers;
  // Goes on as long as another word shows that the current one is a modifier. In `(public
  // readonly)`, `public` is followed by a word and is taken as a modifier; `readonly` is followed
  // by `)`, so the loop stops and it becomes the parameter's name.
  while (at(p, Public, Private, Protected, Override, Readonly)) {
    TRY_LET(next, peek_or_fail(p));
    const bool binding_follows = is_identifier_name(next.kind) || is_any(next.kind, Ellipsis, LeftBrace, LeftBracket);
    // The current word is left unconsumed here, so that parse_parameter_binding can read it as the
    // name.
    if (!binding_follows || next.newline_before()) break;
    if (at(p, Override)) {
      modifiers.is_override = true;
    } else if (at(p, Readonly)) {
      modifiers.readonly = true;
    } else {
      modifiers.accessibility = accessibility_of(p.token.kind);
    }
    TRY(bump_token(p));
  }
  return modifiers;
}

// A binding in parentheses is an error, but reading it as an expression gives the better message.
Result<ParameterBinding> parse_parenthesized_binding(Parser& p) {
  // `in` is allowed because the text stands inside the parentheses of the list. The expression may
  // take in a default value too, as in `((a) = 1)`, which is why a binding can arrive with its
  // initializer.
  TRY_LET(expression, parse_assignment_expression_in(p, p.context.with(ContextFlag::AllowIn)));
  return convert_to_parameter_binding(p, expression);
}

// A single word takes the quick way, with a role in place of the context flag. Anything else needs
// the scope, since its names are read by nested calls. The result is without an initializer except
// after a parenthesized binding.
Result<ParameterBinding> parse_parameter_binding(Parser& p, ParameterListKind kind) {
  if (at_word(p)) {
    const bool in_type = kind == ParameterListKind::SignatureParameters;
    TRY_LET(name,
            parse_identifier<BindingIdentifier>(p, in_type ? IdentifierRole::TypeBinding : IdentifierRole::Binding));
    return ParameterBinding{name};
  }
  const ContextScope scope(p, binding_context(p, kind));
  if (at(p, TokenKind::LeftParen)) return parse_parenthesized_binding(p);
  TRY_LET(pattern, parse_binding_target(p));
  return ParameterBinding{pattern};
}

// `start` is that of the decorators, if there are any.
Parsed parse_parameter(Parser& p, Offset start, NodeRun decorators, ParameterListKind kind, bool is_constructor) {
  ParameterModifiers modifiers;
  // Outside TypeScript constructors the modifier words aren't looked for, so `readonly` at the
  // start of a parameter is read as its name.
  if (is_constructor && p.typescript) TRY_SET(modifiers, parse_parameter_modifiers(p));
  const bool is_property = modifiers.any();
  // A property makes two nodes. In `@d private x = 1` the inner FormalParameter starts at `x`, and
  // the TsParameterProperty around it starts at `@`.
  const Offset own_start = is_property ? p.token.start : start;
  TRY_LET(binding, parse_parameter_binding(p, kind));
  ParameterTail tail;
  // Skips the tail for a bare parameter, where it would find nothing. An initializer that came
  // with the binding must still pass through it, to be stored and to be checked against an ambient
  // context.
  if (binding.initializer || !at(p, TokenKind::Comma, TokenKind::RightParen)) {
    TRY_SET(tail, parse_parameter_tail(p, binding.initializer));
  }
  // Decorators belong to one node: to the property if there is one, in which case this node gets
  // an empty run.
  const NodeId parameter = finish(
      p, own_start,
      FormalParameter{.pattern = binding.pattern,
                      .type_annotation = tail.type_annotation,
                      .optional = tail.optional,
                      .record = record<FormalParameter>(p, {is_property ? NodeRun{} : decorators, tail.initializer})});
  if (!is_property) return parameter;
  return finish(p, start,
                TsParameterProperty{.decorators = decorators,
                                    .parameter = parameter,
                                    .is_override = modifiers.is_override,
                                    .readonly = modifiers.readonly,
                                    .accessibility = modifiers.accessibility});
}

// A function of its own so that the scope ends with the binding: the type annotation that follows
// is read in the caller's context.
Parsed parse_rest_binding(Parser& p, ParameterListKind kind) {
  const ContextScope scope(p, binding_context(p, kind));
  return parse_binding_target(p);
}

// Also consumes a comma after it.
[[gnu::noinline]] Parsed parse_rest_parameter(Parser& p, NodeRun decorators, ParameterListKind kind) {
  // Starts at `...`, even if decorators stand before it. No initializer is read, so `...a = 1`
  // fails in parse_formal_parameters, which expects `)` where `=` stands.
  const Offset start = p.token.start;
  TRY(advance_token(p));
  TRY_LET(argument, parse_rest_binding(p, kind));
  TRY_LET(type_annotation, parse_optional_type_annotation(p));
  const NodeId rest = finish(p, start, FormalParameterRest{decorators, argument, type_annotation});
  TRY_LET(comma, eat(p, TokenKind::Comma));
  // Two cases of a comma: in `(...a, b)` more follows and reading stops with an error; in
  // `(...a,)` the comma is the last token, which is a soft error and is accepted in ambient code.
  if (comma && !at(p, TokenKind::RightParen)) return fail(p, span_from(p, start), rest_not_last);
  if (comma && !p.context.has(ContextFlag::Ambient)) push_diagnostic(p, span_from(p, start), comma_after_rest);
  return rest;
}

// Reads the members as those of an array or object literal, then converts them in Binding mode.
// Pattern syntax therefore has no reader of its own here, and a change to the literal readers also
// affects patterns. The two functions are template arguments, so each pair makes its own instance.
template <auto parse_members, auto convert>
[[gnu::noinline]] Parsed parse_pattern(Parser& p) {
  const Offset start = p.token.start;
  TRY_LET(members, parse_members(p));
  return convert(p, members, span_from(p, start), PatternMode::Binding);
}

}  // namespace

// Accepts a word, `[` or `{`; another token is a hard failure. A reserved word counts as a word
// here and is left to the identifier checks.
Parsed parse_binding_target(Parser& p) {
  if (at_word(p)) return parse_binding_name(p);
  if (at(p, TokenKind::LeftBracket)) return parse_pattern<parse_array_literal, convert_array_to_pattern>(p);
  if (at(p, TokenKind::LeftBrace)) return parse_pattern<parse_object_literal, convert_object_to_pattern>(p);
  return fail_unexpected_token(p, invalid_binding);
}

// The order is fixed: `?`, then the type, then `=`. Outside TypeScript the first two aren't looked
// for, so the caller meets them as unexpected tokens.
Result<ParameterTail> parse_parameter_tail(Parser& p, OptionalNodeId initializer) {
  ParameterTail tail{.initializer = initializer};
  if (p.typescript) {
    TRY_SET(tail.optional, eat(p, TokenKind::Question));
    TRY_SET(tail.type_annotation, parse_optional_type_annotation(p));
  }
  if (at(p, TokenKind::Assign)) {
    TRY(advance_token(p));
    // A default value stands within the list's parentheses, so `in` is an operator there even
    // where the surrounding code forbids it, as in the head of a `for`.
    const ContextScope scope(p, p.context.with(ContextFlag::AllowIn));
    TRY_SET(tail.initializer, parse_assigned_value(p));
  }
  // Placed after both sources of an initializer, the binding and the `=` above, so that it covers
  // either.
  if (tail.initializer && p.context.has(ContextFlag::Ambient)) {
    push_diagnostic(p, p.ast.span(*tail.initializer), ambient_initializer);
  }
  return tail;
}

// Reads `(`, an optional leading `this`, the parameters and `)`. The `this` parameter is returned
// beside the FormalParameters node, whose span still covers it, and doesn't count among the items.
Result<ParameterList> parse_formal_parameters(Parser& p, ParameterListKind kind, bool is_constructor) {
  const Offset start = p.token.start;
  TRY(expect(p, TokenKind::LeftParen, missing_parameters));
  OptionalNodeId this_parameter;
  if (at(p, TokenKind::This) && p.typescript) TRY_SET(this_parameter, parse_this_parameter(p, kind, is_constructor));

  // Default values may hold arrow functions with return types, whatever the code outside the
  // parentheses allowed. The scope ends with this call, before the function's own return type is
  // read.
  const ContextScope scope(p, p.context.with(ContextFlag::ArrowReturnTypeAllowed));
  ListBuilder items(p);
  OptionalNodeId rest;
  // `()` and the end of `(a,)` both stop on `)`. Stopping at the end of the source avoids an
  // endless loop and lets the `expect` below report the unclosed list.
  while (!at(p, TokenKind::RightParen, TokenKind::Eof)) {
    // Taken before the decorators, because a decorated parameter's node begins with them.
    const Offset parameter_start = p.token.start;
    NodeRun decorators;
    if (at(p, TokenKind::At) && p.typescript) TRY_SET(decorators, parse_decorators(p));
    if (at(p, TokenKind::Ellipsis)) {
      TRY_SET(rest, parse_rest_parameter(p, decorators, kind));
      // parse_rest_parameter has dealt with a comma after it, so nothing but `)` may follow.
      break;
    }
    TRY(items.push(parse_parameter(p, parameter_start, decorators, kind, is_constructor)));
    // With `(a b)` the loop ends at `b`, and the error is that `)` was expected.
    if (!at(p, TokenKind::Comma)) break;
    TRY(advance_token(p));
  }
  TRY(expect(p, TokenKind::RightParen, unclosed_parameters));
  // Keeping the rest parameter out of items is what check_accessor_parameters relies on when it
  // tells `(a)` from `(...a)`.
  const FormalParameters parameters{.items = items.copy_to_extra(), .rest = rest, .list_kind = kind};
  return ParameterList{this_parameter, finish(p, start, parameters)};
}

}  // namespace kiv
