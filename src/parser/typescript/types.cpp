// The levels of the type grammar above a primary type. Loosest first: function types, conditional types, unions,
// intersections, and the postfix forms.
#include "parser/typescript/type_grammar.h"
#include "unicode/ascii.h"

namespace kiv {
namespace {

constexpr Message expected_type{"Expected a type"};
constexpr Message unclosed_indexed_access{"Expected ']' to close an indexed access type",
                                          "Each '[' in a type must be matched by a ']'"};
constexpr std::string_view conditional_type_help = "A conditional type is written 'T extends U ? X : Y'";
constexpr Message missing_conditional_question{"Expected '?' in a conditional type", conditional_type_help};
constexpr Message missing_conditional_colon{"Expected ':' in a conditional type", conditional_type_help};

// The excluded words are reserved but do begin types, as in `typeof x`, `void`, `import("m")` or
// `new () => T`.
constexpr bool is_reserved_and_no_type(TokenKind kind) {
  using enum TokenKind;
  return is_reserved(kind) && !is_any(kind, True, False, Null, Function, Import, New, This, Typeof, Void);
}

// At `?`. Before a type, it is that of a conditional type instead.
Result<bool> is_jsdoc_nullable_postfix(Parser& p) {
  // In `A extends B ? X : Y` the `?` after `B` is followed by a type, so it is left for the
  // conditional type. In `(B?)` a `)` follows, and the `?` belongs to `B`.
  TRY_LET(next, peek_or_fail(p));
  return !is_type_start_token(next.kind) || is_reserved_and_no_type(next.kind);
}

template <typename JsDocLayout>
Parsed parse_jsdoc_postfix_type(Parser& p, NodeId type) {
  TRY(advance_token(p));
  // The new node starts where the operand starts, so that it encloses it.
  return finish(p, p.ast.span(type).start, JsDocLayout{.type = type, .postfix = true});
}

// Type [ ]
// Type [ Type ]
Parsed parse_array_or_indexed_access_type(Parser& p, NodeId object) {
  const Offset start = p.ast.span(object).start;
  TRY(advance_token(p));
  TRY_LET(is_array, eat(p, TokenKind::RightBracket));
  if (is_array) return finish(p, start, TsArrayType{object});
  // `parse_type` allows conditional types again, so an index may hold one even inside the
  // `extends` part of another.
  TRY_LET(index, parse_type(p));
  TRY(expect(p, TokenKind::RightBracket, unclosed_indexed_access));
  return finish(p, start, TsIndexedAccessType{.object_type = object, .index_type = index});
}

// Each form wraps the type built so far, so `T[K][]` is an array of the indexed access `T[K]`. A
// line break ends the chain: a `[` on the next line may begin another type member.
Parsed parse_postfix_forms(Parser& p, NodeId type) {
  while (!p.token.newline_before()) {
    if (at(p, TokenKind::LeftBracket)) {
      TRY_SET(type, parse_array_or_indexed_access_type(p, type));
    } else if (at(p, TokenKind::Bang)) {
      TRY_SET(type, parse_jsdoc_postfix_type<TsJsDocNonNullableType>(p, type));
    } else if (at(p, TokenKind::Question)) {
      TRY_LET(is_postfix, is_jsdoc_nullable_postfix(p));
      if (!is_postfix) break;
      TRY_SET(type, parse_jsdoc_postfix_type<TsJsDocNullableType>(p, type));
    } else {
      break;
    }
  }
  return type;
}

// At the first operator of a union or an intersection. When the operator leads, as in `| A`, there is no `first`.
template <typename ListLayout, Parsed (*parse_member)(Parser&)>
Parsed parse_type_list(Parser& p, OptionalNodeId first) {
  // Kept because the loop runs only while the same operator comes back. In a union, each member
  // has by then taken its own `&` operators.
  const TokenKind op = p.token.kind;
  const Offset start = first ? p.ast.span(*first).start : p.token.start;
  ListBuilder members(p);
  // Without a `first`, the loop reads all members after their operators. Thus `| A` still gives a
  // list node, with one member.
  if (first) members.push(*first);
  while (at(p, op)) {
    TRY(advance_token(p));
    TRY(members.push(parse_member(p)));
  }
  return finish(p, start, ListLayout{members.copy_to_extra()});
}

// Members are postfix types, which never take in a `|`; this makes `&` bind tighter than `|`.
Parsed parse_intersection_type(Parser& p, OptionalNodeId first) {
  return parse_type_list<TsIntersectionType, parse_postfix_type>(p, first);
}

// In `A | B & C` this reads `B`, sees the `&`, and returns the intersection of `B` and `C` as one
// member of the union. An `&` may also lead a member, as in `A | & B`.
Parsed parse_union_member(Parser& p) {
  if (at(p, TokenKind::Amp)) return parse_intersection_type(p, absent);
  TRY_LET(type, parse_postfix_type(p));
  return at(p, TokenKind::Amp) ? parse_intersection_type(p, type) : type;
}

Parsed parse_conditional_branch(Parser& p, TokenKind separator, const Message& missing) {
  TRY_LET(separated, eat(p, separator));
  // A missing `?` or `:` is reported and the branch is parsed as though it were there, so the node
  // still gets both branches.
  if (!separated) report_expected_but_found(p, missing);
  return parse_type(p);
}

// Type extends Type ? Type : Type
Parsed parse_conditional_type(Parser& p, NodeId check_type) {
  TRY(bump_token(p));
  // Conditional types are off in the `extends` part but on again in the branches, so `A extends B
  // ? C : D extends E ? F : G` nests the second conditional in the false branch of the first.
  TRY_LET(extends_type, parse_extends_type(p));
  TRY_LET(true_type, parse_conditional_branch(p, TokenKind::Question, missing_conditional_question));
  TRY_LET(false_type, parse_conditional_branch(p, TokenKind::Colon, missing_conditional_colon));
  return finish(p, p.ast.span(check_type).start, TsConditionalType{check_type, extends_type, true_type, false_type});
}

// The infix forms after `type`, which is absent at a leading `|` or `&`.
[[gnu::noinline]] Parsed parse_infix_forms(Parser& p, OptionalNodeId type) {
  // The order gives the precedence: in `A & B | C` the finished intersection becomes the union's
  // first member. If `type` is absent, the token must be `&` or `|`, so one of these two lines
  // sets it before it is dereferenced below.
  if (at(p, TokenKind::Amp)) TRY_SET(type, parse_intersection_type(p, type));
  if (at(p, TokenKind::Pipe)) TRY_SET(type, parse_type_list<TsUnionType, parse_union_member>(p, type));
  // On a new line `extends` does not continue the type.
  if (is_on_same_line(p.token, TokenKind::Extends) && !p.context.has(ContextFlag::NoConditionalTypes)) {
    return parse_conditional_type(p, *type);
  }
  return *type;
}

Parsed parse_non_function_type(Parser& p) {
  using enum TokenKind;
  if (at(p, Pipe, Amp)) return parse_infix_forms(p, absent);
  TRY_LET(primary, parse_primary_type(p));
  return continues_type(p.token.kind) ? parse_type_continuation(p, primary) : primary;
}

// Every type passes the two tests of a token class here and in `parse_non_function_type`. As lists of kinds they took
// 0.2 instructions a byte of lib.dom.d.ts more.
[[gnu::always_inline]] inline Parsed parse_type_in(Parser& p, ParserContext context) {
  const NestingGuard nesting(p);
  const ContextScope scope(p, context);
  if (is_function_type_start_token(p.token.kind)) {
    // A token that can start a function type can start other types too, so the full lookahead is
    // run only after the cheap test has passed.
    TRY_LET(is_function, is_function_type_start(p));
    if (is_function) return parse_function_type(p);
  }
  const Parsed type = parse_non_function_type(p);
  // A failed attempt is rewound, so nobody would read the message.
  if (type.failed() && !is_speculating(p)) report_expected_but_found(p, expected_type);
  return type;
}

// At a word. `this is T` and `asserts x is T` may stand for any type, so they are primary types and not found here.
Result<bool> is_predicate_start(Parser& p) {
  // With no space or comment after the word, no separate `is` can follow. A return type such as
  // `Foo;` is settled by one byte, without reading the next token.
  if (at(p, TokenKind::This, TokenKind::Typeof) || !trivia_may_follow(p)) return false;
  if (at(p, TokenKind::Identifier)) return is_predicate_is(peek_next_token(p));
  TRY_LET(next, peek_or_fail(p));
  return is_predicate_is(next);
}

Parsed parse_return_type(Parser& p) {
  TRY_LET(is_predicate, at_word(p) ? is_predicate_start(p) : false);
  if (!is_predicate) return parse_annotation_type(p);
  const Offset start = p.token.start;
  TRY_LET(name, parse_identifier<IdentifierName>(p, IdentifierRole::TypeReference));
  return parse_type_predicate(p, start, name, PredicateKind::Is);
}

}  // namespace

// Judges by the one byte after the token, so true only means that trivia is possible: `a/b` gives
// true as well. The range from `\t` to `\r` includes the line breaks, `<` may begin an HTML-like
// comment, and a non-ASCII byte may begin a Unicode space.
bool trivia_may_follow(const Parser& p) {
  if (p.token.end == p.lexer.source.size()) return false;
  const char byte = p.lexer.source[p.token.end];
  return byte == ' ' || byte == '/' || byte == '<' || (byte >= '\t' && byte <= '\r') || is_non_ascii(byte);
}

// Success does not mean that a type starts here. Outside speculation a reserved word is reported
// and parsing goes on; during speculation the three words below fail silently, so that the attempt
// is given up.
Status check_type_start_token(Parser& p) {
  if (!is_reserved_and_no_type(p.token.kind)) [[likely]]
    return success;
  // These begin expressions: `a < class {}` is a comparison.
  if (is_speculating(p) && at(p, TokenKind::Class, TokenKind::Super, TokenKind::Delete)) return failure;
  report_expected_but_found(p, expected_type);
  return success;
}

Parsed parse_type(Parser& p) {
  if (at(p, TokenKind::LeftParen)) {
    // Records where the type's leading parenthesis is, for as long as this type is being parsed. A
    // `(` is not reserved, so this path needs no start check.
    const ScopedValue leading_paren(p.leading_paren, p.token.start);
    return parse_annotation_type(p);
  }
  TRY(check_type_start_token(p));
  return parse_annotation_type(p);
}

Parsed parse_annotation_type(Parser& p) { return parse_type_in(p, p.context.without(ContextFlag::NoConditionalTypes)); }

Parsed parse_extends_type(Parser& p) { return parse_type_in(p, p.context.with(ContextFlag::NoConditionalTypes)); }

// Postfix forms come first because they bind tighter: in `A | B[]` only `B` is made an array.
[[gnu::noinline]] Parsed parse_type_continuation(Parser& p, NodeId primary) {
  TRY_LET(type, parse_postfix_forms(p, primary));
  return parse_infix_forms(p, type);
}

// Stops before infix operators, which makes it the operand parser for unions and intersections.
Parsed parse_postfix_type(Parser& p) {
  TRY_LET(primary, parse_primary_type(p));
  return parse_postfix_forms(p, primary);
}

// The first token is skipped unchecked, so the caller must have seen the `:`. The span of the
// annotation includes it.
Parsed parse_type_annotation(Parser& p) {
  const Offset start = p.token.start;
  TRY(advance_token(p));
  TRY_LET(type, parse_annotation_type(p));
  return finish(p, start, TsTypeAnnotation{type});
}

Parsed parse_return_type_annotation(Parser& p) {
  const Offset start = p.token.start;
  TRY(advance_token(p));
  TRY_LET(type, parse_return_type(p));
  return finish(p, start, TsTypeAnnotation{type});
}

// An `is` written with a Unicode escape does not count as the keyword.
bool is_predicate_is(const Token& token) { return is_on_same_line(token, TokenKind::Is) && !token.escaped(); }

Parsed parse_type_predicate(Parser& p, Offset start, NodeId parameter_name, PredicateKind kind) {
  TsTypePredicate predicate{.parameter_name = parameter_name, .asserts = kind == PredicateKind::Asserts};
  // The `is` part is optional: `asserts x` alone leaves the annotation unset.
  if (at(p, TokenKind::Is) && !p.token.escaped()) {
    TRY(advance_token(p));
    TRY_LET(type, parse_annotation_type(p));
    // No colon precedes this type, so the annotation gets exactly the span of the type.
    predicate.type_annotation = p.ast.push(p.ast.span(type), TsTypeAnnotation{type});
  }
  return finish(p, start, predicate);
}

}  // namespace kiv
