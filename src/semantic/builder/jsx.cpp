// JSX: the components that tags name, and the expressions inside the markup.
#include "semantic/builder/walk.h"

namespace kiv::semantic {
namespace {

// `<div>` and `<my-widget>` name elements of the host, not variables.
bool is_intrinsic_tag(std::string_view name) {
  // `Foo`, `_x` and `$x` are variables, but `Foo-bar` is not, since a hyphen anywhere decides. An
  // empty name counts as a variable.
  return (!name.empty() && name.front() >= 'a' && name.front() <= 'z') || name.find('-') != std::string_view::npos;
}

// Finds the leftmost name of the tag: for `<a.b.C>` that is `a`, the one name in it that a scope
// can resolve.
[[gnu::noinline]] void record_jsx_tag_reference(SemanticBuilder& b, NodeId tag) {
  NodeId root = tag;
  while (const auto member = b.ast.get_if<JsxMemberExpression>(root)) root = member->object;
  if (!b.ast.is<JsxIdentifier>(root)) return;
  const std::string_view name = b.ast.name(root);
  // The case of the first letter matters just for a tag of one name. `<foo>` is a host element,
  // but `<foo.Bar>` refers to the variable `foo`. In `<this.Bar>` there is no variable to refer
  // to.
  if (root == tag ? !is_intrinsic_tag(name) : name != "this") record_reference(b, root, value_context);
}

// A child, or the value of an attribute. A backslash is an ordinary character in the strings here.
void visit_jsx_child(SemanticBuilder& b, NodeId node) {
  switch (b.ast.kind(node)) {
    case NodeKind::JsxText:
    case NodeKind::StringLiteral: return;
    case NodeKind::JsxElement: return visit_jsx_element(b, node);
    case NodeKind::JsxFragment: return visit_jsx_fragment(b, node);
    case NodeKind::JsxSpreadChild:
    case NodeKind::JsxExpressionContainer: {
      const NodeId expression = b.ast.get_like<JsxExpressionContainer>(node).expression;
      if (!b.ast.is<JsxEmptyExpression>(expression)) visit_expression(b, expression);
      return;
    }
    default: fatal("a node in the place of a JSX child is none");
  }
}

void visit_jsx_opening_element(SemanticBuilder& b, NodeId node) {
  const auto opening = b.ast.get<JsxOpeningElement>(node);
  const EnteredNode entered(b, node);
  record_jsx_tag_reference(b, opening.name);
  visit_type_arguments(b, opening.type_arguments);
  for (const NodeId item : b.ast.items(b.ast.get(opening.record).attributes)) {
    if (const auto spread = b.ast.get_if<JsxSpreadAttribute>(item)) {
      // A spread has no name or value, just an expression. An attribute without a value, as in `<a
      // disabled>`, falls through both branches.
      visit_expression(b, spread->expression);
    } else if (const OptionalNodeId value = b.ast.get<JsxAttribute>(item).value) {
      visit_jsx_child(b, *value);
    }
  }
}

}  // namespace

[[gnu::noinline]] void visit_jsx_element(SemanticBuilder& b, NodeId node) {
  const auto element = b.ast.get<JsxElement>(node);
  // Pushed before the children are visited, so an outer element precedes the inner ones in the
  // list.
  b.table.jsx_elements.push({.scope = b.current_scope, .node = node, .is_fragment = false});
  visit_jsx_opening_element(b, element.opening);
  for (const NodeId child : b.ast.items(element.children)) visit_jsx_child(b, child);
  // The closing tag counts as a use too: `<A></A>` records two references to `A`, `<A />` one.
  if (element.closing) record_jsx_tag_reference(b, b.ast.get<JsxClosingElement>(*element.closing).name);
}

[[gnu::noinline]] void visit_jsx_fragment(SemanticBuilder& b, NodeId node) {
  b.table.jsx_elements.push({.scope = b.current_scope, .node = node, .is_fragment = true});
  for (const NodeId child : b.ast.items(b.ast.get<JsxFragment>(node).children)) visit_jsx_child(b, child);
}

}  // namespace kiv::semantic
