// Expressions. Most kinds begin with an operand and are the links of a chain, as in `a.b(c).d + e + f`. Chains have no
// limit on their length, so the walk goes down their first operands in a loop, notes on the spine the links that have
// more to them, and finishes those on the way back.
#include "semantic/builder/walk.h"
#include "semantic/checks/checks.h"

namespace kiv::semantic {
namespace {

// For targets whose old value is used as well, as in `a += 1` and `a++`.
constexpr ReferenceFlags read_write = ReferenceFlag::Read | ReferenceFlag::Write;

// An expression, and the context in which it stands.
struct Operand {
  NodeId node;
  // Differs from the base context where the parent decides on the access, for example a write for
  // the target of an assignment.
  ReferenceContext context;
};

// The elements of an array, the arguments of a call, or any other list of expressions.
void visit_expressions(SemanticBuilder& b, NodeRun list) {
  // In `[a, , b]` the gap is held by a marker that is no node and must not be visited.
  for (const NodeId item : b.ast.items(list)) {
    if (item != array_hole) visit_expression(b, item);
  }
}

void visit_object_expression(SemanticBuilder& b, NodeId node) {
  const NodeRun properties = b.ast.get<ObjectExpression>(node).properties;
  const EnteredNode entered(b, node);
  for (const NodeId item : b.ast.items(properties)) {
    if (const auto property = b.ast.get_if<ObjectProperty>(item)) {
      visit_property_key(b, property->key);
      visit_expression(b, property->value);
    } else {
      // What is no plain property, such as `...rest`, is walked as an expression of its own.
      visit_expression(b, item);
    }
  }
  // Needs all properties at once, as it compares them with each other, and runs while the object
  // is still the entered node.
  check_duplicate_proto(b, properties);
}

// Not a link of the chain around it: the callee starts a walk of its own, so nested `new`
// expressions do use the call stack.
void visit_new_expression(SemanticBuilder& b, NodeId node) {
  const auto expression = b.ast.get<NewExpression>(node);
  visit_expression(b, expression.callee);
  visit_type_arguments(b, expression.type_arguments);
  visit_expressions(b, expression.arguments);
}

// An expression that is no link of a chain.
void visit_chain_head(SemanticBuilder& b, NodeId node, ReferenceContext current_context) {
  const Ast& ast = b.ast;
  switch (ast.kind(node)) {
    // The context that came down the chain arrives here and decides whether the name is read,
    // written or both.
    case NodeKind::IdentifierReference: return check_identifier_reference(b, node, current_context);
    case NodeKind::ThisExpression:
    case NodeKind::Super:
    case NodeKind::NullLiteral:
    case NodeKind::BooleanLiteral:
    case NodeKind::BigIntLiteral:
    case NodeKind::PrivateIdentifier:
    case NodeKind::MetaProperty: return;
    case NodeKind::StringLiteral: return check_string_escapes(b, node);
    case NodeKind::NumericLiteral: return check_numeric_literal(b, node);
    case NodeKind::RegExpLiteral: return validate_regex_literal(b, node);
    case NodeKind::TemplateLiteral: return visit_expressions(b, ast.get<TemplateLiteral>(node).expressions);
    case NodeKind::ArrayExpression: return visit_expressions(b, ast.get<ArrayExpression>(node).elements);
    case NodeKind::SequenceExpression: return visit_expressions(b, ast.get<SequenceExpression>(node).expressions);
    case NodeKind::ObjectExpression: return visit_object_expression(b, node);
    case NodeKind::NewExpression: return visit_new_expression(b, node);
    case NodeKind::Function: return visit_function(b, node);
    case NodeKind::ArrowFunctionExpression: return visit_arrow_function(b, node);
    case NodeKind::Class: return visit_class(b, node);
    case NodeKind::JsxElement: return visit_jsx_element(b, node);
    case NodeKind::JsxFragment: return visit_jsx_fragment(b, node);
    // Reached for the target of a destructuring assignment. In `[a, b] = c` the write context
    // passes through the pattern to `a` and `b`, which come back to visit_expression as its
    // leaves.
    case NodeKind::ArrayPattern:
    case NodeKind::ObjectPattern: return visit_binding_pattern(b, node, current_context);
    case NodeKind::YieldExpression:
      visit_optional_expression(b, ast.get<YieldExpression>(node).argument);
      return check_yield_expression(b, node);
    case NodeKind::ImportExpression:
      visit_expression(b, ast.get<ImportExpression>(node).source);
      return visit_optional_expression(b, ast.get<ImportExpression>(node).options);
    default: fatal("a node in the place of an expression is no expression");
  }
}

// Goes on to the first operand, and leaves the rest of the link for later.
Operand suspend(SemanticBuilder& b, NodeId link, NodeId operand, ReferenceContext context) {
  // The spine is a stack shared by all walks under way, so the link noted last is finished first.
  b.spine.push(link);
  return {operand, context};
}

// The kind of context comes from the link, but the access flags come from the base, because `a.b =
// 1` doesn't write `a`. At type level the object carries no flags.
Operand begin_member(SemanticBuilder& b, NodeId node, ContextKind kind) {
  const auto member = b.ast.get<MemberExpression>(node);
  // The object is read even where the member is written.
  const ReferenceContext context{kind, is_type_level(kind) ? ReferenceFlags{} : b.base_context.flags};
  // In `a.b` nothing is left to do after `a`, so the link is not noted. `a[b]`, `a.#b` and
  // `super.b` come back in finish_member.
  if (b.ast.is<IdentifierName>(member.property) && !b.ast.is<Super>(member.object)) return {member.object, context};
  return suspend(b, node, member.object, context);
}

Operand begin_unary(SemanticBuilder& b, NodeId node) {
  const auto unary = b.ast.get<UnaryExpression>(node);
  // Only `delete` has a check to come back for. Other operators go straight on to their argument.
  if (unary.op != UnaryOperator::Delete) return {unary.argument, b.base_context};
  // No access flags: `delete a` neither reads nor writes `a`.
  return suspend(b, node, unary.argument, {b.base_context.kind});
}

Operand begin_assignment(SemanticBuilder& b, NodeId node) {
  const auto assignment = b.ast.get<AssignmentExpression>(node);
  const bool is_plain = assignment.op == AssignmentOperator::Assign;
  // These notes are the source of the members that functions get from `f.x = 1`. Compound
  // assignments such as `f.x += 1` add none.
  if (is_plain && b.typescript) record_member_assignment(b, assignment.target);
  return suspend(b, node, assignment.target, b.base_context.accessing(is_plain ? ReferenceFlag::Write : read_write));
}

// The first operand of a link, or nothing at the head of the chain. Parentheses and type assertions hand their own
// context on, so that `(a as T) = 1` writes `a`.
std::optional<Operand> begin_link(SemanticBuilder& b, Operand link) {
  const Ast& ast = b.ast;
  const auto [node, context] = link;
  // Most links start afresh from the base context: in `f(a)[0] = 1`, the write must not reach `f`.
  // Only the wrappers that stand for the same target pass on the context they were given.
  const ReferenceContext base = b.base_context;
  switch (ast.kind(node)) {
    case NodeKind::MemberExpression: return begin_member(b, node, context.kind);
    case NodeKind::UnaryExpression: return begin_unary(b, node);
    case NodeKind::AssignmentExpression: return begin_assignment(b, node);
    case NodeKind::CallExpression: return suspend(b, node, ast.get<CallExpression>(node).callee, base);
    case NodeKind::BinaryExpression: return suspend(b, node, ast.get<BinaryExpression>(node).left, base);
    case NodeKind::LogicalExpression: return suspend(b, node, ast.get<LogicalExpression>(node).left, base);
    case NodeKind::ConditionalExpression: return suspend(b, node, ast.get<ConditionalExpression>(node).test, base);
    case NodeKind::AwaitExpression: return suspend(b, node, ast.get<AwaitExpression>(node).argument, base);
    case NodeKind::TaggedTemplateExpression: return suspend(b, node, ast.get<TaggedTemplateExpression>(node).tag, base);
    case NodeKind::UpdateExpression:
      return suspend(b, node, ast.get<UpdateExpression>(node).argument, base.accessing(read_write));
    case NodeKind::TsInstantiationExpression:
      return suspend(b, node, ast.get<TsInstantiationExpression>(node).expression, base);
    // The two kinds share a layout. Their type follows the operand in the source, so it is left
    // for the way back.
    case NodeKind::TsAsExpression:
    case NodeKind::TsSatisfiesExpression:
      return suspend(b, node, ast.get_like<TsAsExpression>(node).expression, context);
    // Nothing remains after the operand of a spread or an optional chain, so neither is noted.
    case NodeKind::SpreadElement: return Operand{ast.get<SpreadElement>(node).argument, base};
    case NodeKind::ChainExpression: return Operand{ast.get<ChainExpression>(node).expression, base};
    case NodeKind::ParenthesizedExpression:
    case NodeKind::TsNonNullExpression: return Operand{ast.get_like<ParenthesizedExpression>(node).expression, context};
    case NodeKind::TsTypeAssertion:
      // In `<T>a` the type stands before the operand. It is walked at once, which keeps the order
      // of the source and saves a place on the spine.
      visit_expression_type(b, ast.get<TsTypeAssertion>(node).type);
      return Operand{ast.get<TsTypeAssertion>(node).expression, context};
    default: return std::nullopt;
  }
}

// Sees only the members that begin_member noted.
void finish_member(SemanticBuilder& b, NodeId node) {
  visit_property_key(b, b.ast.get<MemberExpression>(node).property);
  check_super_property(b, node);
}

void finish_call(SemanticBuilder& b, NodeId node) {
  const auto call = b.ast.get<CallExpression>(node);
  // The callee is done by now, so in `f<T>(a)` the order is `f`, `T`, `a`.
  visit_type_arguments(b, call.type_arguments);
  visit_expressions(b, b.ast.get(call.record).arguments);
  if (b.ast.is<Super>(call.callee)) check_super_call(b, node);
}

void finish_binary(SemanticBuilder& b, NodeId node) {
  const auto binary = b.ast.get<BinaryExpression>(node);
  visit_expression(b, binary.right);
  // In `#x in object`, the head of the chain passes over `#x` without a check, so its declaration
  // is looked for here.
  if (binary.op == BinaryOperator::In && b.ast.is<PrivateIdentifier>(binary.left)) {
    check_private_name_declared(b, binary.left);
  }
}

// Must have a case for each kind that begin_link, or a function it calls, suspends. A kind missing
// here ends in the fatal default.
void finish_link(SemanticBuilder& b, NodeId node) {
  const Ast& ast = b.ast;
  switch (ast.kind(node)) {
    case NodeKind::MemberExpression: return finish_member(b, node);
    case NodeKind::CallExpression: return finish_call(b, node);
    case NodeKind::BinaryExpression: return finish_binary(b, node);
    case NodeKind::LogicalExpression: return visit_expression(b, ast.get<LogicalExpression>(node).right);
    // Needs no test of the operator, since `delete` is the only one that is suspended.
    case NodeKind::UnaryExpression: return check_delete_operand(b, node);
    case NodeKind::UpdateExpression: return check_eval_arguments_operand(b, node);
    case NodeKind::AwaitExpression: return check_await_expression(b, node);
    case NodeKind::TsAsExpression: return visit_expression_type(b, ast.get<TsAsExpression>(node).type);
    case NodeKind::TsSatisfiesExpression: return visit_ts_type(b, ast.get<TsSatisfiesExpression>(node).type);
    case NodeKind::TsInstantiationExpression:
      return visit_ts_type_list(b, ast.get<TsInstantiationExpression>(node).type_arguments);
    case NodeKind::AssignmentExpression:
      // The target was walked on the way down, so it comes before the value, as in the source.
      visit_expression(b, ast.get<AssignmentExpression>(node).value);
      return check_eval_arguments_target(b, ast.get<AssignmentExpression>(node).target);
    case NodeKind::ConditionalExpression:
      visit_expression(b, ast.get<ConditionalExpression>(node).consequent);
      return visit_expression(b, ast.get<ConditionalExpression>(node).alternate);
    case NodeKind::TaggedTemplateExpression:
      visit_type_arguments(b, ast.get<TaggedTemplateExpression>(node).type_arguments);
      return visit_expression(b, ast.get<TaggedTemplateExpression>(node).quasi);
    default: fatal("only links are suspended");
  }
}

// For `a.b(c).d + e + f`, the way down notes the outer `+`, the inner `+` and the call, and
// arrives at `a`; both member links leave no note. The way back finishes the call with `c`, then
// the inner `+` with `e` and the outer one with `f`.
[[gnu::noinline]] void visit_chain(SemanticBuilder& b, Operand operand) {
  // Finishing a link may start another walk, for an argument or a right operand, on the same
  // spine. Each walk must stop at the height it found, or it would finish the links of the walk
  // around it.
  const uint32_t outer_links = b.spine.size();
  while (const auto inner = begin_link(b, operand)) operand = *inner;
  visit_chain_head(b, operand.node, operand.context);
  while (b.spine.size() != outer_links) finish_link(b, b.spine.pop());
}

}  // namespace

void visit_expression(SemanticBuilder& b, NodeId node, ReferenceContext current_context) {
  // A shortcut for a bare name, with the same result as a chain that consists of its head alone.
  if (b.ast.is<IdentifierReference>(node)) return check_identifier_reference(b, node, current_context);
  visit_chain(b, {node, current_context});
}

void visit_signature_key(SemanticBuilder& b, NodeId key) {
  // Links take their base from the builder, so replacing it here reaches all operands in the key,
  // not just the first. The old context returns with the end of the function.
  const ScopedValue context(b.base_context, signature_context);
  visit_property_key(b, key);
}

}  // namespace kiv::semantic
