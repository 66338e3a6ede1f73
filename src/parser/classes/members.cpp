// Methods, fields, static blocks and index signatures.
#include "parser/classes/classes.h"
#include "parser/classes/modifiers.h"
#include "parser/expressions/expressions.h"
#include "parser/expressions/literals.h"
#include "parser/functions/functions.h"
#include "parser/identifiers.h"
#include "parser/statements/statements.h"
#include "parser/typescript/types.h"

namespace kiv {
namespace {

constexpr Message invalid_key{
    "Unexpected token '{}' as class element key",
    "Class element keys must be identifiers, strings, numbers, private identifiers (#name), or computed expressions "
    "[expr]."};
constexpr Message private_constructor{"Classes can't have a private field named '#constructor'"};
constexpr Message constructor_as_accessor{"Constructor can't have get/set modifier"};
constexpr Message async_constructor{"Constructor cannot be async"};
constexpr Message generator_constructor{"Constructor cannot be a generator"};
constexpr Message generator_getter{"Getter cannot be a generator"};
constexpr Message generator_setter{"Setter cannot be a generator"};
constexpr Message accessor_method{"Accessor properties cannot be methods",
                                  "Remove the parentheses to declare an auto-accessor field."};
constexpr Message definite_method{"Method cannot have a definite assignment assertion",
                                  "Remove the '!' or declare a property instead."};
constexpr Message missing_method_body{"Expected '{' to start method body"};
constexpr Message missing_accessor_parameters{
    "Expected '(' for getter/setter definition",
    "Getters and setters require parentheses. Use 'get prop() {}' or 'set prop(value) {}' syntax."};
constexpr Message constructor_as_field{"Classes may not have a field named 'constructor'"};
constexpr Message unterminated_field{"Expected ';' after class field", "Add a semicolon after the field declaration."};
constexpr Message decorated_static_block{"Decorators cannot be applied to static blocks"};
constexpr Message modified_static_block{"Static blocks cannot have modifiers"};
constexpr Message missing_static_block{"Expected '{' to start static block"};
constexpr Message unclosed_static_block{"Expected '}' to close static block"};

// What every member begins with.
struct MemberHead : MemberModifiers {
  // Where the first decorator or modifier begins, or the key if there is neither.
  Offset start = 0;
  NodeRun decorators;
  NodeId key{};
  bool is_generator = false;
  bool is_computed = false;
  bool is_optional = false;
  bool is_definite = false;
};

// `['constructor']() {}` is an ordinary method, because a computed key never names the
// constructor.
bool is_named_constructor(const Parser& p, const MemberHead& head) {
  return !head.is_computed && is_string_literal_text(p, head.key, "constructor");
}

Parsed parse_member_key(Parser& p) {
  if (at_word(p)) return parse_name<IdentifierName>(p);
  if (at(p, TokenKind::PrivateName)) return parse_private_identifier(p);
  if (at(p, TokenKind::String)) return parse_string_literal(p);
  if (is_numeric(p.token.kind)) return parse_numeric_literal(p);
  if (!at(p, TokenKind::LeftBracket)) return fail_unexpected_token(p, invalid_key);
  TRY(advance_token(p));
  // `in` is an operator between the brackets even where the surroundings forbid it, as in the head
  // of a `for`. The rest of the context is kept, since the key belongs to the code around the
  // class.
  TRY_LET(key, parse_assignment_expression_in(p, p.context.with(ContextFlag::AllowIn)));
  TRY(expect(p, TokenKind::RightBracket, unclosed_computed_key));
  // The brackets leave no trace in the node, so `is_computed` is all that tells `[a]` from `a`.
  return key;
}

// The key, and the `?` or `!` after it.
Status parse_member_name(Parser& p, MemberHead& head) {
  // This has to come before the key is parsed, which consumes the bracket.
  head.is_computed = at(p, TokenKind::LeftBracket);
  TRY_SET(head.key, parse_member_key(p));
  if (p.typescript) {
    head.is_optional = at(p, TokenKind::Question);
    // A `!` on the next line doesn't belong to this name, whereas a `?` may stand there. Both
    // tests look at the same token, so at most one of them holds.
    head.is_definite = is_on_same_line(p.token, TokenKind::Bang);
    if (head.is_optional || head.is_definite) TRY(advance_token(p));
  }
  // The name is compared without its `#`. The error is recorded and the member kept.
  if (p.ast.is<PrivateIdentifier>(head.key) && p.ast.name(head.key) == "constructor") {
    push_diagnostic(p, p.ast.span(head.key), private_constructor);
  }
  return success;
}

// Tells the constructor from the other methods, and reports what each kind can't be.
Result<MethodKind> settle_method_kind(Parser& p, const MemberHead& head) {
  const Span key = p.ast.span(head.key);
  MethodKind kind = head.kind;
  // `static constructor() {}` stays an ordinary method. `get constructor() {}` is reported but
  // keeps its kind, so the checks below still treat it as a getter.
  if (!head.is_static && is_named_constructor(p, head)) {
    if (kind == MethodKind::Method) {
      kind = MethodKind::Constructor;
    } else {
      push_diagnostic(p, key, constructor_as_accessor);
    }
  }
  // The only mistake here that ends the parse; the others are recorded, and several can be
  // reported for one method.
  if (head.is_accessor) return fail(p, p.token.span(), accessor_method);
  if (head.is_definite) push_diagnostic(p, key, definite_method);
  // This tests the settled kind, not `head.kind`, which still says `Method` for a constructor.
  if (head.is_async && kind == MethodKind::Constructor) push_diagnostic(p, key, async_constructor);
  if (head.is_generator) {
    if (kind == MethodKind::Constructor) push_diagnostic(p, key, generator_constructor);
    if (kind == MethodKind::Get) push_diagnostic(p, key, generator_getter);
    if (kind == MethodKind::Set) push_diagnostic(p, key, generator_setter);
  }
  return kind;
}

Parsed parse_method_value(Parser& p, const MemberHead& head, MethodKind kind) {
  // The current token is the `(` or `<` after the key, so the function's span leaves out the name
  // and the modifiers.
  const Offset start = p.token.start;
  // The scope opens before the parameters, so they and the body are both read by the method's own
  // kind, whatever function surrounds the class.
  const ContextScope scope(
      p, with_function_kind(inside_function(p.context), function_kind(head.is_async, head.is_generator)));
  TRY_LET(type_parameters, parse_optional_type_parameters(p));
  TRY_LET(signature, parse_method_signature(p, type_parameters, kind));
  OptionalNodeId body;
  if (at(p, TokenKind::LeftBrace)) {
    TRY_SET(body, parse_function_body(p));
  } else {
    // TypeScript allows a signature alone, as in `m(): void;`, but it has to end like a statement.
    // In JavaScript a body is required.
    if (!p.typescript) return fail_expected(p, missing_method_body);
    TRY(expect_statement_end(p));
  }
  return finish_function(p, start, {.is_expression = true, .generator = head.is_generator, .async = head.is_async},
                         signature, body);
}

template <typename MethodLayout>
NodeId finish_method(Parser& p, const MemberHead& head, MethodKind kind, NodeId value) {
  return finish(p, head.start,
                MethodLayout{.key = head.key,
                             .method_kind = kind,
                             .computed = head.is_computed,
                             .is_static = head.is_static,
                             .is_override = head.is_override,
                             .optional = head.is_optional,
                             .abstract = head.is_abstract,
                             .accessibility = head.accessibility,
                             .record = record<MethodLayout>(p, {head.decorators, value})});
}

// The kind is settled first because parsing the signature depends on it. Which node the method
// becomes is known only afterwards, from what `finish_function` made of the value: a `Function`
// gives a `MethodDefinition`, and anything else a `TsMethodDefinition`.
Parsed parse_method(Parser& p, const MemberHead& head) {
  TRY_LET(kind, settle_method_kind(p, head));
  TRY_LET(value, parse_method_value(p, head, kind));
  return p.ast.is<Function>(value) ? finish_method<MethodDefinition>(p, head, kind, value)
                                   : finish_method<TsMethodDefinition>(p, head, kind, value);
}

Parsed parse_field(Parser& p, const MemberHead& head) {
  // A member gets here when no parameter list follows its key. `*x;` and `async x;` can't be
  // fields, so the missing parentheses are what gets reported.
  if (head.is_generator || head.is_async) return fail_expected(p, missing_method_parameters);
  if (head.kind != MethodKind::Method) return fail_expected(p, missing_accessor_parameters);
  // Unlike for methods, `static` makes no difference: `static constructor = 1` is reported too.
  if (is_named_constructor(p, head)) push_diagnostic(p, p.ast.span(head.key), constructor_as_field);
  TRY_LET(type_annotation, parse_optional_type_annotation(p));
  OptionalNodeId value;
  if (at(p, TokenKind::Assign)) {
    TRY(advance_token(p));
    // The initialiser is read as the code of a plain function, so an async or generator function
    // around the class doesn't lend it `await` or `yield`.
    const ParserContext context = with_function_kind(inside_function(p.context), FunctionKind::Normal);
    TRY_SET(value, parse_assignment_expression_in(p, context.with(ContextFlag::AllowIn)));
  }
  TRY(expect_statement_end(p, unterminated_field));
  return finish(
      p, head.start,
      PropertyDefinition{.computed = head.is_computed,
                         .is_static = head.is_static,
                         .accessor = head.is_accessor,
                         .declare = head.is_declare,
                         .is_override = head.is_override,
                         .optional = head.is_optional,
                         .definite = head.is_definite,
                         .readonly = head.is_readonly,
                         .abstract = head.is_abstract,
                         .accessibility = head.accessibility,
                         .record = record<PropertyDefinition>(p, {head.decorators, head.key, type_annotation, value})});
}

// static { StatementList }
[[gnu::noinline]] Parsed parse_static_block(Parser& p, const MemberHead& head) {
  if (!head.decorators.empty()) {
    push_diagnostic(p, p.ast.span(p.ast.items(head.decorators).front()), decorated_static_block);
  }
  // Decorators and modifiers have been consumed by now, so this is the `static` that opens the
  // block.
  const Offset keyword_start = p.token.start;
  TRY(bump_token(p));
  TRY(expect(p, TokenKind::LeftBrace, missing_static_block));
  // `await` is reserved here, and reading it as an operator lets the semantic pass say so.
  const ParserContext context = with_function_kind(inside_function(p.context), FunctionKind::Async);
  // `return` is taken out of the context, so the block can't use that of a function around the
  // class.
  const ContextScope scope(p, context.with(ContextFlag::AllowIn).without(ContextFlag::ReturnAllowed));
  ListBuilder statements(p);
  TRY(parse_block_items(p, statements));
  const NodeRun run = statements.copy_to_extra();
  TRY(expect(p, TokenKind::RightBrace, unclosed_static_block));
  // The span runs from the start of the member up to the keyword, so it covers the modifiers and
  // not the block.
  if (head.has_modifier) push_diagnostic(p, {head.start, keyword_start}, modified_static_block);
  // Modifiers are part of the node, but decorators alone are not: `@d static {}` begins at offset
  // 3, and not at 0.
  return finish(p, head.has_modifier ? head.start : keyword_start, StaticBlock{run});
}

[[gnu::noinline]] Parsed parse_index_member(Parser& p, const MemberHead& head) {
  TRY_LET(signature, parse_index_signature(p, head.start, {.readonly = head.is_readonly, .is_static = head.is_static}));
  if (at(p, TokenKind::Comma, TokenKind::Semicolon)) {
    // The signature node ends before the separator, so its span is widened to include the comma or
    // semicolon.
    p.ast.nodes.set_span(signature, {head.start, p.token.end});
    TRY(advance_token(p));
  } else if (!at_implicit_semicolon(p)) {
    // With no separator, the signature has to stand where a semicolon may be left out; another
    // member on the same line fails.
    return fail_expected(p, unterminated_field);
  }
  return signature;
}

}  // namespace

// Reads what members have in common into a `MemberHead`, in source order: decorators, modifiers,
// `*`, then the key. The token after the key tells a method from a field.
Parsed parse_class_member(Parser& p) {
  const Offset start = p.token.start;
  TRY_LET(decorators, parse_decorators(p));
  MemberHead head{parse_member_modifiers(p), start, decorators};
  // This has to precede the key, as `static` would otherwise be read as a name.
  if (head.at_static_block) return parse_static_block(p, head);
  TRY_SET(head.is_generator, eat(p, TokenKind::Star));
  // An index signature and a computed key both open with `[`, so `[key: string]: T` has to be told
  // from `[key]: T` before the key is parsed.
  if (p.typescript && at(p, TokenKind::LeftBracket) && is_index_signature_start(p)) return parse_index_member(p, head);
  TRY(parse_member_name(p, head));
  // `<` opens type parameters in TypeScript only. In JavaScript `a<` goes on as a field, which
  // then fails for want of an end.
  if (at(p, TokenKind::LeftParen) || (p.typescript && at(p, TokenKind::Less))) return parse_method(p, head);
  return parse_field(p, head);
}

}  // namespace kiv
