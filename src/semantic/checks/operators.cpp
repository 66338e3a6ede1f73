// What `delete` may be applied to, and where `super`, `await` and `yield` may stand.
#include "semantic/checks/checks.h"
#include "semantic/diagnostics.h"
#include "semantic/tree_queries.h"

namespace kiv::semantic {
namespace {

// Judges the operand of `delete` by its syntax, and `super`, `await` and `yield` by the construct
// around them. For those three, a helper searches the parent stack for the innermost owner, and
// the owner's kind and flags then decide. The two helpers differ in what they stop at: `super`
// looks through arrow functions and parameter lists, while `await` and `yield` stop at both. The
// checks rely on the stack still describing the place of the visited node.
constexpr Message delete_private{"Private properties cannot be deleted"};
constexpr Message delete_variable{"Deleting a variable in strict mode is not allowed"};
constexpr Message misplaced_super_property{"'super' property access is not allowed in this context"};
constexpr Message private_on_super{"Private fields cannot be accessed on 'super'"};
// Both messages about `super()` share this text and differ only in their advice.
constexpr std::string_view super_call_text = "'super()' is only valid in a constructor of a derived class";
constexpr Message super_call_outside_constructor{
    super_call_text, "Use an arrow function instead of a regular function to inherit the 'super' binding"};
constexpr Message super_call_in_base_class{super_call_text,
                                           "Add an 'extends' clause to the class or remove the 'super()' call"};
constexpr Message misplaced_await{
    "Await expressions are only allowed within async functions and at the top level of modules"};
constexpr Message await_in_parameters{"Await expression is not allowed in formal parameters"};
constexpr Message await_in_static_block{"Cannot use await in class static initialization block"};
constexpr Message misplaced_yield{"A yield expression is only allowed in a generator body"};
constexpr Message yield_in_parameters{"Yield expression is not allowed in formal parameters"};

// The construct that `super` belongs to. Arrow functions have none of their own.
const Parent& super_owner(const SemanticBuilder& b) {
  // Arrow functions are left out so that the search passes them: in `constructor() { const f = ()
  // => super(); }` the owner is the constructor's function.
  static constexpr NodeKindSet owners{NodeKind::Function, NodeKind::StaticBlock};
  return b.parent_stack.innermost_or_initializer(owners);
}

// The construct that decides whether code may `await` or `yield`.
const Parent& suspension_owner(const SemanticBuilder& b) {
  using enum NodeKind;
  // The parameter list is an owner in its own right, so in `async function f(a = await x) {}` the
  // search stops at the list and never sees that the function is async. Enums and namespaces are
  // listed so that code inside them isn't judged by the module around them.
  static constexpr NodeKindSet owners{Function,          ArrowFunctionExpression, FormalParameters, StaticBlock,
                                      TsEnumDeclaration, TsModuleDeclaration,     TsModuleBlock};
  return b.parent_stack.innermost_or_initializer(owners);
}

bool allows_super_property(const Ast& ast, const Parent& owner) {
  const auto function = ast.get_if<Function>(owner.node);
  // An owner that isn't a function, such as a static block, allows `super.x`. Program means that
  // no owner was found on the way out.
  if (!function) return owner.kind != NodeKind::Program;
  const NodeId parameters = ast.get(function->record).parameters;
  // The kind of the parameter list tells a method from a plain function, so the function's parent
  // needn't be examined.
  return ast.get<FormalParameters>(parameters).list_kind == ParameterListKind::MethodParameters;
}

bool is_constructor(const SemanticBuilder& b, const Parent& owner) {
  if (owner.kind != NodeKind::Function) return false;
  const auto method = b.ast.get_if<MethodDefinition>(b.parent_stack.below(owner).node);
  // Comparing with the method's value makes sure that the owner is the constructor's own function
  // and not another one held by the definition.
  return method && method->method_kind == MethodKind::Constructor && b.ast.get(method->record).value == owner.node;
}

const Message* await_problem(const SemanticBuilder& b, const Parent& owner) {
  // Null stands for "no problem", and the caller reports whatever else comes back.
  const auto unless = [](bool allowed) { return allowed ? nullptr : &misplaced_await; };
  switch (owner.kind) {
    case NodeKind::Function: return unless(b.ast.get<Function>(owner.node).async);
    case NodeKind::ArrowFunctionExpression: return unless(b.ast.get<ArrowFunctionExpression>(owner.node).async);
    // Only a module may await at its top level, so scripts and CommonJS files get the general
    // message.
    case NodeKind::Program: return unless(b.source_type == SourceType::Module);
    case NodeKind::FormalParameters: return &await_in_parameters;
    case NodeKind::StaticBlock: return &await_in_static_block;
    default: return &misplaced_await;
  }
}

}  // namespace

[[gnu::noinline]] void check_delete_operand(SemanticBuilder& b, NodeId node) {
  const Ast& ast = b.ast;
  // Parentheses are removed both outside and inside an optional chain, so `delete (a?.#b)` is
  // judged like `delete a.#b`, and `delete ((x))` like `delete x`.
  NodeId operand = without_parentheses(ast, ast.get<UnaryExpression>(node).argument);
  if (const auto chain = ast.get_if<ChainExpression>(operand)) operand = without_parentheses(ast, chain->expression);

  if (const auto member = ast.get_if<MemberExpression>(operand)) {
    // Deleting a private member is an error in sloppy mode too, so strict() is asked only for
    // plain identifiers.
    if (!member->computed && ast.is<PrivateIdentifier>(member->property) && b.rules.has(Rule::DeletePrivateMember)) {
      push_semantic_diagnostic(b, node, delete_private);
    }
  } else if (ast.is<IdentifierReference>(operand) && b.strict() && b.rules.has(Rule::DeleteIdentifier)) {
    push_semantic_diagnostic(b, node, delete_variable);
  }
}

[[gnu::noinline]] void check_super_property(SemanticBuilder& b, NodeId node) {
  const auto member = b.ast.get<MemberExpression>(node);
  const bool is_private = !member.computed && b.ast.is<PrivateIdentifier>(member.property);
  if (!b.ast.is<Super>(member.object)) {
    // This lookup doesn't depend on Rule::SuperProperty, which governs only accesses on `super`.
    if (is_private) check_private_name_declared(b, member.property);
  } else if (b.rules.has(Rule::SuperProperty)) {
    if (!allows_super_property(b.ast, super_owner(b))) push_semantic_diagnostic(b, node, misplaced_super_property);
    // Independent of the test before it: `super.#x` in a plain function gets both diagnostics.
    if (is_private) push_semantic_diagnostic(b, node, private_on_super);
  }
}

[[gnu::noinline]] void check_super_call(SemanticBuilder& b, NodeId node) {
  if (!b.rules.has(Rule::SuperCall)) return;
  const Parent& owner = super_owner(b);
  // Returning here is what makes the steps below valid: they count on the owner being a
  // constructor's function, with the method and then the class beneath it on the stack.
  if (!is_constructor(b, owner)) return push_semantic_diagnostic(b, node, super_call_outside_constructor);
  const Parent& method = b.parent_stack.below(owner);
  const auto definition = b.ast.get<Class>(b.parent_stack.below(method).node);
  if (!b.ast.get(definition.record).super_class) push_semantic_diagnostic(b, node, super_call_in_base_class);
}

[[gnu::noinline]] void check_await_expression(SemanticBuilder& b, NodeId node) {
  if (!b.rules.has(Rule::AwaitPlacement)) return;
  if (const Message* const problem = await_problem(b, suspension_owner(b))) push_semantic_diagnostic(b, node, *problem);
}

[[gnu::noinline]] void check_yield_expression(SemanticBuilder& b, NodeId node) {
  if (!b.rules.has(Rule::YieldPlacement)) return;
  const Parent& owner = suspension_owner(b);
  // Arrow functions, static blocks and the top level can't be generators, so they all fall through
  // to the report. In `function* g(a = yield) {}` the owner is the parameter list, which gets its
  // own message.
  if (owner.kind == NodeKind::Function && b.ast.get<Function>(owner.node).generator) return;
  push_semantic_diagnostic(b, node, owner.kind == NodeKind::FormalParameters ? yield_in_parameters : misplaced_yield);
}

}  // namespace kiv::semantic
