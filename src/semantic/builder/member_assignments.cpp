// In TypeScript, `f.x = 1` beside the declaration of a function `f` gives it a member. The walk notes such assignments;
// which of them are about a function, the binder finds out.
#include "semantic/builder/walk.h"
#include "semantic/tree_queries.h"

namespace kiv::semantic {
namespace {

// `a.b.c` or `a.b[k]`, but neither `a[k].b` nor `a().b`.
bool is_member_of_dotted_name(const Ast& ast, NodeId target) {
  auto member = ast.get_if<MemberExpression>(target);
  while (member && !member->optional) {
    const NodeId object = without_parentheses(ast, member->object);
    if (ast.is<IdentifierReference>(object)) return true;
    member = ast.get_if<MemberExpression>(object);
    if (member && member->computed) return false;
  }
  return false;
}

bool is_container(const Parent& parent) {
  using enum NodeKind;
  // clang-format off
  static constexpr NodeKindSet containers{
      Program, Class, StaticBlock, Function, ArrowFunctionExpression, ObjectExpression, JsxOpeningElement,
      TsFunction, TsFunctionType, TsConstructorType, TsTypeLiteral, TsMappedType, TsMethodSignature,
      TsCallSignatureDeclaration, TsConstructSignatureDeclaration, TsIndexSignature, TsTypeAliasDeclaration,
      TsInterfaceDeclaration, TsEnumDeclaration, TsModuleBlock};
  // clang-format on
  return containers.has(parent.kind);
}

bool is_block_or_container(const Parent& parent) {
  using enum NodeKind;
  static constexpr NodeKindSet blocks{BlockStatement, SwitchStatement, CatchClause,
                                      ForStatement,   ForInStatement,  ForOfStatement};
  return blocks.has(parent.kind) || is_container(parent);
}

// The scope that a node has opened, if the walk is inside it.
OptionalScopeId enclosing_scope_of(const SemanticBuilder& b, NodeId node) {
  for (OptionalScopeId id = b.current_scope; id; id = b.scopes[*id].parent) {
    if (b.scopes[*id].node == node && !is_type_level(b.scopes[*id].kind)) return id;
  }
  return {};
}

}  // namespace

[[gnu::noinline]] void record_member_assignment(SemanticBuilder& b, NodeId target) {
  target = without_parentheses(b.ast, target);
  if (!is_member_of_dotted_name(b.ast, target)) return;
  const Parent& innermost = b.parent_stack.innermost(is_block_or_container);
  const OptionalScopeId container = enclosing_scope_of(b, b.parent_stack.innermost(innermost, is_container).node);
  const OptionalScopeId block = enclosing_scope_of(b, innermost.node);
  b.table.member_assignments.push({target, container, block ? block : container});
}

}  // namespace kiv::semantic
