/*
 * Answers questions about syntax from node kinds and child links alone, without keeping any state.
 * Dotted names and member chains are followed in loops from the outermost node inwards, because
 * `A.B.C` nests to the left, while binding patterns are searched by recursion. The test for
 * implicit exports looks at each statement in turn and relies on the split between expressions and
 * declarations after `export default`.
 */
#include "semantic/tree_queries.h"

#include <algorithm>

namespace kiv::semantic {
namespace {

bool exports_explicitly(const Ast& ast, NodeId statement) {
  switch (ast.kind(statement)) {
    case NodeKind::ExportAllDeclaration:
    case NodeKind::TsExportAssignment: return true;
    // `export {}` and `export { a }` have no declaration and count, while `export const a` has one
    // and doesn't.
    case NodeKind::ExportNamedDeclaration: return !ast.get<ExportNamedDeclaration>(statement).declaration;
    case NodeKind::ExportDefaultDeclaration:
      return is_expression_kind(ast, ast.get<ExportDefaultDeclaration>(statement).declaration);
    default: return false;
  }
}

}  // namespace

bool is_expression_kind(const Ast& ast, NodeId node) {
  switch (ast.kind(node)) {
    case NodeKind::Class: return ast.get<Class>(node).is_expression;
    case NodeKind::Function: return ast.get<Function>(node).is_expression;
    case NodeKind::TsFunction:
    case NodeKind::TsInterfaceDeclaration: return false;
    // Any kind not listed above counts as an expression, so a new kind of declaration that can
    // follow `export default` needs a case here.
    default: return true;
  }
}

bool is_entity_name_expression(const Ast& ast, NodeId node, PrivateNames private_names) {
  for (;;) {
    // Parentheses can stand at every level, so they are stripped on each round. `(a?.b).c` goes
    // from the member `c` through the parentheses and the chain to the member `b`, and ends at
    // `a`.
    node = without_parentheses(ast, node);
    if (const auto chain = ast.get_if<ChainExpression>(node)) {
      node = chain->expression;
    } else if (const auto member = ast.get_if<MemberExpression>(node)) {
      if (member->computed || (private_names == PrivateNames::Rejected && ast.is<PrivateIdentifier>(member->property)))
        return false;
      node = member->object;
    } else {
      return ast.is<IdentifierReference>(node);
    }
  }
}

NodeId leftmost_name(const Ast& ast, NodeId name) {
  while (const auto qualified = ast.get_if<TsQualifiedName>(name)) name = qualified->left;
  return name;
}

// For `A.B.C` this pushes `C`, then `B`, and returns `A`. Names already in `parts` stay there,
// below the new ones.
NodeId collect_qualified_name_parts(const Ast& ast, NodeId name, std::vector<NodeId>& parts) {
  while (const auto qualified = ast.get_if<TsQualifiedName>(name)) {
    parts.push_back(qualified->right);
    name = qualified->left;
  }
  return name;
}

std::optional<StringRef> static_name(const Ast& ast, NodeId node) {
  if (const auto identifier = ast.get_if<IdentifierName>(node)) return identifier->name;
  if (const auto string = ast.get_if<StringLiteral>(node)) return string->value;
  const auto literal = ast.get_if<TemplateLiteral>(node);
  if (!literal || literal->quasis.size() != 1 || !literal->expressions.empty()) return std::nullopt;
  const auto element = ast.get<TemplateElement>(ast.items(literal->quasis).front());
  // An element has no cooked text if it holds an invalid escape, which the language allows in
  // tagged templates.
  if (element.cooked_absent) return std::nullopt;
  return element.cooked;
}

// An empty string literal gives the same result as a node that is no name, so callers can't tell
// the two apart by the text.
std::string_view node_name_text(const Ast& ast, NodeId node) {
  if (ast.is<IdentifierName, IdentifierReference>(node)) return ast.name(node);
  if (const auto string = ast.get_if<StringLiteral>(node)) return ast.text(string->value);
  return {};
}

bool is_use_strict(const Ast& ast, NodeId directive) {
  // Compares the raw text, since a directive spelled with an escape, such as `use\x20strict`, has
  // the same value but doesn't turn on strict mode.
  return ast.text(ast.get<Directive>(directive).raw) == "use strict";
}

bool has_use_strict(const Ast& ast, NodeRun directives) {
  for (const NodeId directive : ast.items(directives)) {
    if (is_use_strict(ast, directive)) return true;
  }
  return false;
}

// An empty body gives true. A single `export {}` among the statements is enough to give false.
bool exports_implicitly(const Ast& ast, NodeRun statements) {
  return std::ranges::none_of(ast.items(statements), [&](NodeId node) { return exports_explicitly(ast, node); });
}

NodeId formal_parameter_of(const Ast& ast, NodeId item) {
  const auto property = ast.get_if<TsParameterProperty>(item);
  return property ? property->parameter : item;
}

// Looks through nested patterns and stops at the first hit. In `[, { a = 1 }]` the hole is passed
// over, the object pattern is entered, and the value of `a` is an AssignmentPattern, which gives
// true.
bool pattern_has_expression(const Ast& ast, NodeId pattern) {
  switch (ast.kind(pattern)) {
    case NodeKind::AssignmentPattern: return true;
    case NodeKind::BindingRestElement:
      return pattern_has_expression(ast, ast.get<BindingRestElement>(pattern).argument);
    case NodeKind::ArrayPattern: {
      const auto array = ast.get<ArrayPattern>(pattern);
      for (const NodeId element : ast.items(array.elements)) {
        // A hole is marked by a special id in place of an element, so it must be ruled out before
        // the recursion asks for its kind.
        if (element != array_hole && pattern_has_expression(ast, element)) return true;
      }
      return array.rest && pattern_has_expression(ast, *array.rest);
    }
    case NodeKind::ObjectPattern:
      for (const NodeId node : ast.items(ast.get<ObjectPattern>(pattern).properties)) {
        const auto property = ast.get<BindingProperty>(node);
        if (property.computed || pattern_has_expression(ast, property.value)) return true;
      }
      return false;
    default: return false;
  }
}

// False also for `catch {}`, which has no parameter, and for a plain name as in `catch (e)`.
bool has_catch_pattern(const Ast& ast, NodeId node) {
  const auto clause = ast.get_if<CatchClause>(node);
  return clause && clause->parameter && !ast.is<BindingIdentifier>(*clause->parameter);
}

std::optional<ClassMember> class_member(const Ast& ast, NodeId member) {
  if (ast.is<MethodDefinition, TsMethodDefinition>(member)) {
    const auto method = ast.get_like<MethodDefinition>(member);
    return ClassMember{method.key, method.computed, method.is_static};
  }
  if (const auto field = ast.get_if<PropertyDefinition>(member)) {
    // A field keeps its key in a separate record, unlike a method, which holds it directly.
    return ClassMember{ast.get(field->record).key, field->computed, field->is_static};
  }
  return std::nullopt;
}

}  // namespace kiv::semantic
