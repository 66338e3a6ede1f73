// Elements, fragments and the children between their tags.
#include "parser/jsx/jsx.h"
#include "parser/jsx/tags.h"

namespace kiv {
namespace {

constexpr Message unclosed_spread_child{"Expected '}' to close JSX spread", "Add '}' to close the expression"};
constexpr Message unclosed_element{"Expected '</' to close the JSX element",
                                   "Add a closing tag to match the opening element"};
constexpr Message unclosed_fragment{"Expected '/' in JSX closing fragment", "Add '/' to close the fragment"};
constexpr Message unclosed_closing_fragment{"Expected '>' to close JSX closing element",
                                            "Add '>' to complete the fragment closing tag"};

// The text stays as it is written: neither character references nor whitespace are touched.
NodeId parse_text(Parser& p) {
  // Taken before advance_to_child moves p.token on to the next child.
  const Span text = p.token.span();
  advance_to_child(p);
  return p.ast.push(text, JsxText{StringRef::of_source(text)});
}

// `{ }`, `{ Expression }` or `{ ... Expression }`
Parsed parse_braced_child(Parser& p) {
  const Offset start = p.token.start;
  TRY(advance_token(p));
  // Must come before the spread is looked for: `{}` is a valid empty child, but `{...}` still
  // needs an expression.
  if (at(p, TokenKind::RightBrace)) return parse_empty_container(p, start, JsxResume::Child);

  TRY_LET(is_spread, eat(p, TokenKind::Ellipsis));
  TRY_LET(expression, parse_embedded_expression(p, Precedence::Comma));
  const Message& unclosed = is_spread ? unclosed_spread_child : unclosed_jsx_expression;
  // What follows `}` is JSX text again, not JavaScript. In `{a} it's` the apostrophe must not
  // begin a string, so the resume mode is given along with the token to expect.
  TRY(expect_and_resume(p, TokenKind::RightBrace, unclosed, JsxResume::Child));
  if (is_spread) return finish(p, start, JsxSpreadChild{expression});
  return finish(p, start, JsxExpressionContainer{expression});
}

struct JsxChildren {
  NodeRun run{};
  Offset closing_start = 0;  // Of the `<` in the closing tag.
};

// Stops at the `/` of the closing tag.
Result<JsxChildren> parse_jsx_children(Parser& p, const Message& unclosed) {
  ListBuilder children(p);
  // Children are text, a braced part or something that starts with `<`. After `<`, a slash means
  // the parent's closing tag and ends the loop; otherwise a nested element or fragment follows.
  while (!at(p, TokenKind::Eof)) {
    if (at(p, TokenKind::JsxText)) {
      children.push(parse_text(p));
    } else if (at(p, TokenKind::LeftBrace)) {
      TRY(children.push(parse_braced_child(p)));
    } else {
      // Saved before moving past `<`, since the nested element or the closing tag starts there and
      // p.token will no longer show it.
      const Offset tag_start = p.token.start;
      TRY(advance_in_tag(p));
      if (at(p, TokenKind::Slash)) return JsxChildren{.run = children.copy_to_extra(), .closing_start = tag_start};
      TRY(children.push(parse_jsx_after_angle(p, tag_start, JsxResume::Child)));
    }
  }
  // Reached when the source ends inside the children. The caller supplies the message, so that it
  // fits an element or a fragment.
  return fail_expected(p, unclosed);
}

// At the `>` of `<>`.
Parsed parse_jsx_fragment(Parser& p, Offset start, JsxResume resume) {
  // Text may follow the `>` directly, so the next token is read as a child and not as part of a
  // tag.
  advance_to_child(p);
  const NodeId opening = finish(p, start, JsxOpeningFragment{});
  TRY_LET(children, parse_jsx_children(p, unclosed_fragment));
  // Steps over the `/` at which parse_jsx_children stopped.
  TRY(advance_in_tag(p));
  // `resume` belongs to what surrounds the fragment: text again within a parent, ordinary tokens
  // after the outermost one.
  TRY(expect_and_resume(p, TokenKind::Greater, unclosed_closing_fragment, resume));
  const NodeId closing = finish(p, children.closing_start, JsxClosingFragment{});
  return finish(p, start, JsxFragment{.children = children.run, .opening = opening, .closing = closing});
}

Parsed parse_jsx_element(Parser& p, Offset start, JsxResume resume) {
  // The opening tag needs `resume` because a self-closing one ends the element: what follows `/>`
  // belongs to the surroundings, not to children.
  TRY_LET(opening, parse_jsx_opening_element(p, start, resume));
  const auto tag = p.ast.get<JsxOpeningElement>(opening);
  // `closing` stays empty and the run of children too, which is how `<a />` differs from
  // `<a></a>`.
  if (tag.self_closing) return finish(p, start, JsxElement{.opening = opening});

  TRY_LET(children, parse_jsx_children(p, unclosed_element));
  // The opening name is passed on so that the closing tag can be compared with it.
  TRY_LET(closing, parse_jsx_closing_element(p, children.closing_start, tag.name, resume));
  return finish(p, start, JsxElement{.children = children.run, .opening = opening, .closing = closing});
}

}  // namespace

// Call with `start` at `{` and the current token at `}`.
Parsed parse_empty_container(Parser& p, Offset start, JsxResume resume) {
  // Covers what lies between the braces, such as blanks or a comment. With `{` at 5 and `}` at 18
  // it is 6 to 18; for `{}` it is empty. It must be computed before `}` is consumed.
  const Span inside{start + 1, p.token.start};
  TRY(expect_and_resume(p, TokenKind::RightBrace, unclosed_jsx_expression, resume));
  return finish(p, start, JsxExpressionContainer{p.ast.push(inside, JsxEmptyExpression{})});
}

// Call after `<` has been consumed, with its offset as `start`. Nested elements come back here
// through parse_jsx_children, so the guard is taken again at each level of nesting.
Parsed parse_jsx_after_angle(Parser& p, Offset start, JsxResume resume) {
  const NestingGuard guard(p);
  return at(p, TokenKind::Greater) ? parse_jsx_fragment(p, start, resume) : parse_jsx_element(p, start, resume);
}

// Entry from expression code, at `<`. The Expression mode has the tokens after the outermost
// closing tag read as JavaScript again.
Parsed parse_jsx(Parser& p) {
  const Offset start = p.token.start;
  TRY(advance_in_tag(p));
  return parse_jsx_after_angle(p, start, JsxResume::Expression);
}

}  // namespace kiv
