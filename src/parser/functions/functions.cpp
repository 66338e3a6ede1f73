/*
 * Reads functions from the `function` keyword to the end of the body, and provides the signature,
 * body and node-building steps to other callers. parse_function runs the head, type parameters,
 * parameters, return type and body in source order, and finish_function chooses the node by
 * whether a body came back. The state shared between the steps is p.context and
 * p.statement_context: they must be set before the part they govern is read, and scopes restore
 * them afterwards. Errors that leave the structure readable are pushed as diagnostics, and the
 * node is still built.
 */
#include "parser/functions/functions.h"

#include "parser/identifiers.h"
#include "parser/statements/statements.h"
#include "parser/typescript/types.h"

namespace kiv {
namespace {

constexpr Message missing_function_keyword{"Expected 'function' keyword"};
constexpr Message missing_function_name{"Function declaration requires a name",
                                        "Add a name after 'function', e.g. 'function myFunc() {}'."};
constexpr Message ambient_implementation{"An implementation cannot be declared in ambient contexts"};
constexpr Message misplaced_async_function{"Async functions can only be declared at the top level or inside a block"};
constexpr Message misplaced_generator{"Generators can only be declared at the top level or inside a block"};
constexpr Message missing_body{"Expected '{' to start function body",
                               "Function bodies must be enclosed in braces: function name() { ... }"};
constexpr Message unclosed_body{
    "Expected '}' to close function body",
    "Add a closing brace '}' to complete the function, or check for unbalanced braces inside."};
constexpr Message getter_with_parameters{"Getter must have no parameters", "Remove all parameters from the getter."};
constexpr Message setter_with_rest{"Setter parameter cannot be a rest parameter",
                                   "Replace the rest parameter with a single parameter."};
constexpr Message setter_parameter_count{"Setter must have exactly one parameter",
                                         "Setters accept exactly one argument."};

// Reports softly, after the list is complete. A rest parameter is stored apart from items, so the
// count alone would miss it and both are tested. A `this` parameter isn't in this node either, so
// `get x(this: T)` passes.
void check_accessor_parameters(Parser& p, NodeId node, MethodKind kind) {
  const auto parameters = p.ast.get<FormalParameters>(node);
  const uint32_t count = parameters.items.size();
  if (kind == MethodKind::Get && (count > 0 || parameters.rest)) {
    push_diagnostic(p, p.ast.span(node), getter_with_parameters);
  } else if (kind == MethodKind::Set && (count != 1 || parameters.rest)) {
    // `set x(...a)` has count 0 and a rest, which gives the message about the rest parameter. `set
    // x(a, ...b)` has count 1 and a rest, and `set x()` has neither; both get the message about
    // the count.
    push_diagnostic(p, p.ast.span(node), count == 0 && parameters.rest ? setter_with_rest : setter_parameter_count);
  }
}

// A declaration's name belongs to the code around it, an expression's to the function itself: `(function* yield() {})`
// is an error even outside a generator.
Parsed parse_function_name(Parser& p, const FunctionHead& head) {
  if (!head.is_expression) return parse_binding_name(p);
  // AsyncArrowCover is removed because the name lies inside the function: in `async(function
  // await() {})` it must not be noted as a pending `await` of the arrow function that may surround
  // it.
  const ContextScope scope(p, with_function_kind(p.context.without(ContextFlag::AsyncArrowCover),
                                                 function_kind(head.async, head.generator)));
  return parse_binding_name(p);
}

// function *? BindingIdentifier?
Result<FunctionHead> parse_function_head(Parser& p, FunctionFlags flags) {
  FunctionHead head{.is_expression = flags.expression, .async = flags.async, .declare = flags.declare};
  TRY(expect(p, TokenKind::Function, missing_function_keyword));
  TRY_SET(head.generator, eat(p, TokenKind::Star));
  // The star must be consumed first, since parse_function_name needs head.generator to choose the
  // context of an expression's name.
  if (at_word(p)) {
    TRY_SET(head.id, parse_function_name(p, head));
  } else if (!flags.expression && !flags.default_export) {
    // Soft: head.id stays empty and reading goes on with the parameters. Function expressions and
    // `export default function () {}` may lack a name.
    push_diagnostic(p, p.token.span(), missing_function_name);
  }
  return head;
}

// Absent for an overload, and for an ambient declaration even when it was written with a body.
MaybeParsed parse_declaration_body(Parser& p, bool declare) {
  // `function f(): void;` ends here as an overload. In plain JavaScript the same text goes on to
  // parse_function_body, which reports the missing `{`.
  if (p.typescript && !at(p, TokenKind::LeftBrace)) {
    TRY(expect_statement_end(p));
    return absent;
  }
  if (!declare && !p.context.has(ContextFlag::Ambient)) return parse_function_body(p);
  push_diagnostic(p, p.token.span(), ambient_implementation);
  // The body is still read so that its tokens are consumed and its own errors appear, but its node
  // is discarded and the declaration becomes a TsFunction.
  TRY(parse_function_body(p));
  return absent;
}

}  // namespace

// Type parameters are read before the function's own `yield` and `await` context takes effect;
// parameters, return type and body come after it. `start` can lie before `function`, for example
// at `async`.
Parsed parse_function(Parser& p, Offset start, FunctionFlags flags) {
  TRY_LET(head, parse_function_head(p, flags));
  const ContextScope scope(p, inside_function(p.context));
  FunctionSignature signature{};
  if (p.typescript && at(p, TokenKind::Less)) TRY_SET(signature.type_parameters, parse_type_parameters(p));
  // Assigned directly instead of through a second scope: the scope above saved the outer context
  // and undoes this change as well.
  p.context = with_function_kind(p.context, function_kind(head.async, head.generator));
  TRY_SET(signature.list, parse_formal_parameters(p, ParameterListKind::FunctionParameters));
  TRY_SET(signature.return_type, parse_optional_return_type(p));
  // An expression must have a body, so it goes straight to parse_function_body; a declaration may
  // come back without one. The explicit MaybeParsed gives both arms the same type.
  TRY_LET(body, head.is_expression ? MaybeParsed(parse_function_body(p)) : parse_declaration_body(p, head.declare));

  // parse_function_body has restored statement_context by now, so this tests the place where the
  // declaration stands. A plain function isn't reported here, while `if (a) async function* f()
  // {}` gets both diagnostics.
  if (!head.is_expression && !allows_declarations(p.statement_context)) {
    if (head.async) push_diagnostic(p, span_from(p, start), misplaced_async_function);
    // This span stops at the end of the parameter list, whereas the one for `async` runs on
    // through the body.
    if (head.generator) push_diagnostic(p, {start, p.ast.span(signature.list.parameters).end}, misplaced_generator);
  }
  return finish_function(p, start, head, signature, body);
}

Parsed parse_function_body(Parser& p) {
  const Offset start = p.token.start;
  TRY(expect(p, TokenKind::LeftBrace, missing_body));
  // Flags are added to the current context, not substituted for it, so the `yield` and `await`
  // settings of the caller reach the statements.
  const ContextScope scope(p, p.context | inside_brackets | ContextFlag::ReturnAllowed);
  // Makes declarations in the body count as standing in a block, even when the function itself is
  // the bare branch of an `if`. The outer value returns at the end of this call.
  const ScopedValue statement_context(p.statement_context, StatementContext::Block);
  TRY_LET(runs, parse_body_items(p));
  TRY(expect(p, TokenKind::RightBrace, unclosed_body));
  return finish(p, start, FunctionBody{.directives = runs.directives, .statements = runs.statements});
}

// The caller has already read the type parameters and hands them through unchanged. The kind is
// used twice: Constructor changes how the parameters are read, and Get or Set has their count
// checked once the list is complete.
Result<FunctionSignature> parse_method_signature(Parser& p, OptionalNodeId type_parameters, MethodKind kind) {
  TRY_LET(list, parse_formal_parameters(p, ParameterListKind::MethodParameters, kind == MethodKind::Constructor));
  check_accessor_parameters(p, list.parameters, kind);
  TRY_LET(return_type, parse_optional_return_type(p));
  return FunctionSignature{type_parameters, list, return_type};
}

// The fields of `signature` and `body` go into a record beside the node. TsFunction has no
// is_expression, because parse_function gives an expression a body or fails. Function has no
// declare, because a declaration with that flag comes back from parse_declaration_body without
// one.
NodeId finish_function(Parser& p, Offset start, const FunctionHead& head, const FunctionSignature& signature,
                       OptionalNodeId body) {
  const auto [this_parameter, parameters] = signature.list;
  if (!body) {
    return finish(p, start,
                  TsFunction{.id = head.id,
                             .type_parameters = signature.type_parameters,
                             .generator = head.generator,
                             .async = head.async,
                             .declare = head.declare,
                             .record = record<TsFunction>(p, {this_parameter, parameters, signature.return_type})});
  }
  return finish(p, start,
                Function{.id = head.id,
                         .type_parameters = signature.type_parameters,
                         .is_expression = head.is_expression,
                         .generator = head.generator,
                         .async = head.async,
                         .record = record<Function>(p, {this_parameter, parameters, signature.return_type, *body})});
}

}  // namespace kiv
