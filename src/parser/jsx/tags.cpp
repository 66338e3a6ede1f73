/*
 * Parses what stands between the angle brackets of opening and closing JSX tags, from the name
 * through type arguments and attributes to the final `>`. The functions work on the parser's one
 * current token, and each leaves it on the first token it did not use. Tag rules apply to that
 * token except inside braces and type arguments, which are read as code and have to restore the
 * tag rules at their end. The opening name's node comes back in with the closing tag, so that the
 * two can be compared.
 */
#include "parser/jsx/tags.h"

#include "lexer/token_value.h"
#include "parser/typescript/types.h"

namespace kiv {
namespace {

constexpr Message missing_element_name{"Expected JSX element name",
                                       "JSX element names must start with a valid identifier"};
constexpr Message missing_name_after_namespace{"Expected identifier after ':' in namespaced element name",
                                               "Namespaced element names must have the form 'namespace:name'"};
constexpr Message missing_member_name{"Expected identifier after '.' in JSX member expression",
                                      "Member expressions in JSX must have the form 'object.property'"};
constexpr Message missing_attribute_after_namespace{"Expected identifier after ':' in namespaced attribute",
                                                    "Namespaced attributes must have the form 'namespace:name'"};
constexpr Message missing_spread_dots{"Expected '...' after '{' in JSX spread", "Add '...' to spread the expression"};
constexpr Message unclosed_spread_attribute{"Expected '}' to close JSX spread",
                                            "Add '}' to close the spread expression"};
constexpr Message empty_attribute_value{
    "JSX attribute value cannot be an empty expression",
    "Replace {} with a valid expression or remove the braces to use a string literal"};
constexpr Message missing_attribute_value{
    "Expected string literal or JSX expression for attribute value",
    "JSX attribute values must be either a string literal (e.g. \"value\") or an expression in braces (e.g. "
    "{expression})"};
constexpr Message unclosed_opening_tag{"Expected '>' to close JSX opening element", "Add '>' to close the JSX tag"};
constexpr Message unclosed_closing_tag{"Expected '>' to close JSX closing element",
                                       "Add '>' to complete the closing tag"};
constexpr Message mismatched_closing_tag{"Expected closing tag for '<{}>' but found '</{}>'",
                                         "JSX opening and closing tags must have matching names"};

// The lexer allows no escapes in a tag, so a name is always its source text.
[[gnu::always_inline]] inline Parsed parse_jsx_identifier(Parser& p, const Message& missing) {
  const Span name = p.token.span();
  TRY(expect_and_resume(p, TokenKind::JsxName, missing, JsxResume::Tag));
  return p.ast.push(name, JsxIdentifier{StringRef::of_source(name)});
}

// `name` or `namespace:name`
[[gnu::always_inline]] inline Parsed parse_jsx_name(Parser& p, const Message& missing_after_colon) {
  const Offset start = p.token.start;
  TRY_LET(first, parse_jsx_identifier(p, missing_element_name));
  // Takes one colon at most: in `a:b:c` the second colon is left as the current token, and the tag
  // then fails for want of `>`.
  if (!at(p, TokenKind::Colon)) return first;
  TRY(advance_in_tag(p));
  TRY_LET(name, parse_jsx_identifier(p, missing_after_colon));
  return finish(p, start, JsxNamespacedName{.name_space = first, .name = name});
}

// The same, or `object.property.…`
Parsed parse_element_name(Parser& p) {
  const Offset start = p.token.start;
  NodeId name;
  TRY_SET(name, parse_jsx_name(p, missing_name_after_namespace));
  // A namespaced name can't be the object of a member expression, so `a:b.c` ends at the dot and
  // fails there.
  if (p.ast.is<JsxNamespacedName>(name)) return name;
  while (at(p, TokenKind::Dot)) {
    TRY(advance_in_tag(p));
    TRY_LET(property, parse_jsx_identifier(p, missing_member_name));
    // Nests to the left, with each new node starting at the first name: `a.b.c` has `a.b` as its
    // object and `c` as its property.
    name = finish(p, start, JsxMemberExpression{.object = name, .property = property});
  }
  return name;
}

// By structure, since `a.b` and `a . b` are the same name.
bool is_same_name(const Ast& ast, NodeId a, NodeId b) {
  // Compares from the last property inwards. For `a.b.c` and `a.x.c` the two `c` agree, then `b`
  // and `x` differ.
  while (ast.is<JsxMemberExpression>(a) && ast.is<JsxMemberExpression>(b)) {
    const auto member_a = ast.get<JsxMemberExpression>(a);
    const auto member_b = ast.get<JsxMemberExpression>(b);
    if (ast.name(member_a.property) != ast.name(member_b.property)) return false;
    a = member_a.object;
    b = member_b.object;
  }
  // At least one side is no longer a member expression here, so `a.b` against `b` ends on this
  // line. Equal kinds leave two plain identifiers or two namespaced names, which the reads below
  // rely on.
  if (ast.kind(a) != ast.kind(b)) return false;
  if (ast.is<JsxIdentifier>(a)) return ast.name(a) == ast.name(b);
  const auto name_a = ast.get<JsxNamespacedName>(a);
  const auto name_b = ast.get<JsxNamespacedName>(b);
  return ast.name(name_a.name_space) == ast.name(name_b.name_space) && ast.name(name_a.name) == ast.name(name_b.name);
}

// A soft error, so the closing element is still built. The names are quoted as written, with inner
// spaces that the comparison ignores.
[[gnu::cold, gnu::noinline]] void report_mismatched_tags(Parser& p, Span opening, Span closing) {
  const std::string_view source = p.lexer.source;
  push_diagnostic(p, Diagnostic::formatted(closing, mismatched_closing_tag, source_slice(source, opening),
                                           source_slice(source, closing))
                         .with_label(opening, "opening tag"));
}

MaybeParsed parse_tag_type_arguments(Parser& p) {
  if (!at_opening_angle(p)) return absent;
  TRY_LET(type_arguments, parse_type_arguments_after_name(p));
  // The token after them was read as code, which splits `data-x` and joins `>=`.
  p.lexer.position = p.token.start;
  // Read directly and not through advance_in_tag, which would set `previous_end` to the end of the
  // misread token. This way it keeps the value it had after the type arguments.
  if (const LexerError error = next_jsx_tag_token(p.lexer, p.token); failed(error)) return fail_lexer_error(p, error);
  return type_arguments;
}

// { ... Expression }
Parsed parse_spread_attribute(Parser& p) {
  const Offset start = p.token.start;
  TRY(advance_token(p));
  TRY(expect(p, TokenKind::Ellipsis, missing_spread_dots));
  TRY_LET(expression, parse_embedded_expression(p, Precedence::Assignment));
  TRY(expect_and_resume(p, TokenKind::RightBrace, unclosed_spread_attribute, JsxResume::Tag));
  return finish(p, start, JsxSpreadAttribute{expression});
}

// { Expression }
Parsed parse_braced_value(Parser& p) {
  const Offset start = p.token.start;
  TRY(advance_token(p));
  // `a={}` is reported over the whole container but doesn't fail, and the attribute keeps the
  // container as its value.
  if (at(p, TokenKind::RightBrace)) {
    TRY_LET(container, parse_empty_container(p, start, JsxResume::Tag));
    push_diagnostic(p, p.ast.span(container), empty_attribute_value);
    return container;
  }
  TRY_LET(expression, parse_embedded_expression(p, Precedence::Assignment));
  TRY(expect_and_resume(p, TokenKind::RightBrace, unclosed_jsx_expression, JsxResume::Tag));
  return finish(p, start, JsxExpressionContainer{expression});
}

Parsed parse_attribute_value(Parser& p) {
  if (at(p, TokenKind::LeftBrace)) return parse_braced_value(p);
  if (!at(p, TokenKind::String, TokenKind::Less)) return fail_expected(p, missing_attribute_value);

  const Token first = p.token;
  TRY(advance_in_tag(p));
  // The advance has already read the first token after `<`. The element stands inside another tag,
  // so tag rules go on after it: in `<a b=<c/> d>` the `d` is read as an attribute name.
  if (first.kind == TokenKind::Less) return parse_jsx_after_angle(p, first.start, JsxResume::Tag);
  const StringRef value = string_value(p.lexer, p.ast.strings, first);
  return p.ast.push(first.span(), StringLiteral{.value = value, .raw = StringRef::of_source(first.span())});
}

// `name` or `name = value`
Parsed parse_attribute(Parser& p) {
  const Offset start = p.token.start;
  TRY_LET(name, parse_jsx_name(p, missing_attribute_after_namespace));
  OptionalNodeId value;
  if (at(p, TokenKind::Assign)) {
    TRY(advance_in_tag(p));
    TRY_SET(value, parse_attribute_value(p));
  }
  return finish(p, start, JsxAttribute{.name = name, .value = value});
}

Result<NodeRun> parse_attributes(Parser& p) {
  ListBuilder attributes(p);
  // Stops at the first token that can't begin an attribute and doesn't judge it: the caller
  // accepts `/` or `>` and reports the rest. One failed attribute gives up the whole list.
  while (at(p, TokenKind::JsxName, TokenKind::LeftBrace)) {
    TRY(attributes.push(at(p, TokenKind::JsxName) ? parse_attribute(p) : parse_spread_attribute(p)));
  }
  return attributes.copy_to_extra();
}

}  // namespace

Parsed parse_jsx_opening_element(Parser& p, Offset start, JsxResume resume) {
  TRY_LET(name, parse_element_name(p));
  TRY_LET(type_arguments, parse_tag_type_arguments(p));
  TRY_LET(attributes, parse_attributes(p));
  // Has to be settled before `/` is consumed, since it decides how the token after `>` is read.
  // `<a/>` ends the element, so the caller's `resume` applies; after `<a>` come children, whatever
  // the caller asked for.
  const bool self_closing = at(p, TokenKind::Slash);
  if (self_closing) TRY(advance_in_tag(p));
  TRY(expect_and_resume(p, TokenKind::Greater, unclosed_opening_tag, self_closing ? resume : JsxResume::Child));
  return finish(p, start,
                JsxOpeningElement{
                    .name = name,
                    .type_arguments = type_arguments,
                    .self_closing = self_closing,
                    .record = record<JsxOpeningElement>(p, {attributes}),
                });
}

Parsed parse_jsx_closing_element(Parser& p, Offset start, NodeId opening_name, JsxResume resume) {
  TRY(advance_in_tag(p));
  TRY_LET(name, parse_element_name(p));
  TRY(expect_and_resume(p, TokenKind::Greater, unclosed_closing_tag, resume));
  // A mismatch changes nothing in the tree: the element counts as closed, and the node holds the
  // name that was written.
  if (!is_same_name(p.ast, opening_name, name)) report_mismatched_tags(p, p.ast.span(opening_name), p.ast.span(name));
  return finish(p, start, JsxClosingElement{name});
}

}  // namespace kiv
