// Names that can't be used everywhere: the reserved words of strict mode, `eval`, `arguments`, `let` and `await`.
#include "semantic/checks/checks.h"
#include "semantic/checks/special_names.h"
#include "semantic/diagnostics.h"

namespace kiv::semantic {
namespace {

// Decides whether a reference, binding, label or assignment target may use a name that is
// restricted in some places. Most checks sort the name with classify_name, then weigh strict mode,
// type or ambient position and the enabled rules. `await` and `arguments` depend on the
// surroundings instead, so their checks search the parent stack for the nearest construct that
// decides. Assignment targets are walked recursively, since a restricted name may sit deep in a
// destructuring pattern.
constexpr Message reserved_identifier{"'{}' is reserved in strict mode and cannot be used as an identifier"};
constexpr Message reserved_binding{"'{}' is reserved in strict mode and cannot be used as a binding identifier"};
constexpr Message reserved_label{"'{}' is reserved in strict mode and cannot be used as a label"};
constexpr Message eval_arguments_binding{"'{}' is not allowed as a binding identifier in strict mode"};
constexpr Message eval_arguments_assignment{"Cannot assign to 'eval' or 'arguments' in strict mode"};
constexpr Message lexical_let{"'let' is not allowed as a variable name in a lexical declaration"};
constexpr Message arguments_in_initializer{"'arguments' is not allowed in class field initializers or static blocks"};
constexpr Message await_identifier{"'await' cannot be used as an identifier here"};
constexpr Message await_binding{"'await' cannot be used as a binding identifier here"};

bool is_eval_or_arguments(SpecialName name) { return name == SpecialName::Eval || name == SpecialName::Arguments; }

// Only a bare name counts, so a member target such as `arguments[0]` passes.
bool is_eval_or_arguments(const Ast& ast, NodeId node) {
  return ast.is<IdentifierReference>(node) && is_eval_or_arguments(classify_name(ast.name(node)));
}

// Returns whether it reported.
bool check_strict_reserved_word(SemanticBuilder& b, SpecialName name, NodeId node, const Message& message) {
  // `let` has its own value because lexical declarations refuse it in sloppy code too, but in
  // strict code it is one more reserved word.
  const bool reserved = name == SpecialName::StrictReserved || name == SpecialName::Let;
  if (!reserved || !b.strict() || !b.rules.has(Rule::StrictReservedWords)) return false;
  push_semantic_diagnostic_owned(b, node, message, b.ast.name(node));
  return true;
}

void check_arguments_reference(SemanticBuilder& b, NodeId node) {
  // Arrow functions are left out because they have no `arguments` of their own. In `x = () =>
  // arguments` the search passes the arrow and reaches the field initializer, which is reported;
  // in a static block it stops at the block.
  static constexpr NodeKindSet owners{NodeKind::Function, NodeKind::StaticBlock};
  const Parent& owner = b.parent_stack.innermost_or_initializer(owners);
  if ((owner.in_initializer || owner.kind == NodeKind::StaticBlock) && b.rules.has(Rule::ArgumentsInClassInitializer)) {
    push_semantic_diagnostic(b, node, arguments_in_initializer);
  }
}

// Whether the parent has a say on `await` in the identifier. The name of a function declaration is outside it.
bool decides_on_await(const Ast& ast, const Parent& parent, NodeId identifier) {
  using enum NodeKind;
  static constexpr NodeKindSet boundaries{MethodDefinition,        PropertyDefinition, StaticBlock,
                                          ArrowFunctionExpression, TsMethodDefinition, TsEnumDeclaration,
                                          TsModuleDeclaration};
  if (const auto function = ast.get_if<kiv::Function>(parent.node)) {
    // The name of a function expression belongs to the function itself, so `(async function
    // await() {})` is judged by its own `async`.
    return function->is_expression || function->id != identifier;
  }
  // For a declaration's own name the search goes on outward: in `async function f() { function
  // await() {} }` the inner function passes the decision on to `f`, which is async, so the name is
  // reported. A use of `await` inside the inner body stops at that function and is allowed.
  if (const auto function = ast.get_if<kiv::TsFunction>(parent.node)) return function->id != identifier;
  return boundaries.has(parent.kind);
}

// The other boundaries end the search without reserving the name. Reaching the program means that
// nothing in between decided, and the caller has already made sure that the source is a module.
bool reserves_await(const Ast& ast, const Parent& parent) {
  if (const auto function = ast.get_if<Function>(parent.node)) return function->async;
  if (const auto function = ast.get_if<TsFunction>(parent.node)) return function->async;
  return parent.kind == NodeKind::Program;
}

// In JavaScript the parser refuses `await` as a name. TypeScript allows it in more places, which are sorted out here.
void check_enclosing_kinds(SemanticBuilder& b, NodeId node, const Message& message) {
  if (!b.typescript || b.source_type != SourceType::Module || !b.rules.has(Rule::AwaitIdentifier)) return;
  // Types and ambient declarations create no running code, so the name is left alone there.
  if (b.base_context.kind == ContextKind::Type || b.binding_context.in_ambient_declaration()) return;
  const Parent& decider =
      b.parent_stack.innermost([&](const Parent& parent) { return decides_on_await(b.ast, parent, node); });
  if (reserves_await(b.ast, decider)) push_semantic_diagnostic(b, node, message);
}

void check_eval_arguments_pattern(SemanticBuilder& b, OptionalNodeId target) {
  // A pattern without a rest element ends its recursion here.
  if (!target) return;
  const Ast& ast = b.ast;
  const NodeId node = *target;
  switch (ast.kind(node)) {
    // Only the target is followed. The default value is merely read, so `[a = eval] = x` passes.
    case NodeKind::AssignmentPattern: return check_eval_arguments_pattern(b, ast.get<AssignmentPattern>(node).target);
    case NodeKind::BindingRestElement:
      return check_eval_arguments_pattern(b, ast.get<BindingRestElement>(node).argument);
    case NodeKind::ArrayPattern:
      for (const NodeId element : ast.items(ast.get<ArrayPattern>(node).elements)) {
        // A hole, as in `[, a] = x`, is a marker and not a target, so it must not be visited.
        if (element != array_hole) check_eval_arguments_pattern(b, element);
      }
      return check_eval_arguments_pattern(b, ast.get<ArrayPattern>(node).rest);
    case NodeKind::ObjectPattern:
      for (const NodeId property : ast.items(ast.get<ObjectPattern>(node).properties)) {
        // The value is what gets assigned, not the key: `({eval: a} = x)` passes and `({a: eval} =
        // x)` is reported.
        check_eval_arguments_pattern(b, ast.get<BindingProperty>(property).value);
      }
      return check_eval_arguments_pattern(b, ast.get<ObjectPattern>(node).rest);
    default:
      // Each name is reported by itself, so `[eval, arguments] = x` gives two diagnostics.
      if (is_eval_or_arguments(ast, node)) push_semantic_diagnostic(b, node, eval_arguments_assignment);
  }
}

}  // namespace

[[gnu::noinline]] void check_reference_name(SemanticBuilder& b, NodeId node, std::string_view name) {
  if (b.base_context.kind == ContextKind::Type) return;
  // Reading `eval` is legal in strict code as well. It takes the default branch, where only the
  // reserved words are refused.
  switch (const SpecialName special = classify_name(name)) {
    case SpecialName::Arguments: return check_arguments_reference(b, node);
    case SpecialName::Await: return check_enclosing_kinds(b, node, await_identifier);
    default:
      // An ambient declaration may have a reserved name, so ambient code must be able to mention it.
      if (!b.binding_context.in_ambient_declaration())
        check_strict_reserved_word(b, special, node, reserved_identifier);
  }
}

[[gnu::noinline]] void check_binding_name(SemanticBuilder& b, NodeId node, std::string_view name) {
  const SpecialName special = classify_name(name);
  const SymbolFlags flags = b.binding_context.flags;
  if (b.strict() && b.base_context.kind != ContextKind::Type && !flags.has(SymbolFlag::Ambient)) {
    // Stops after a report so that a strict `let let` gets one diagnostic and not the lexical one
    // too. With the rule for reserved words off, nothing is reported here and the lexical test
    // below still runs.
    if (check_strict_reserved_word(b, special, node, reserved_binding)) return;
    if (is_eval_or_arguments(special) && b.rules.has(Rule::EvalArgumentsBinding)) {
      push_semantic_diagnostic_owned(b, node, eval_arguments_binding, name);
    }
  }
  // Stands outside the strict test because `let let` is an error in sloppy code as well. A sloppy
  // `var let` passes, as it is not lexical.
  if (special == SpecialName::Let && flags.has(SymbolFlag::Lexical) && b.rules.has(Rule::LexicalLet)) {
    push_semantic_diagnostic(b, node, lexical_let);
  }
}

[[gnu::noinline]] void check_await_binding(SemanticBuilder& b, NodeId node, std::string_view name) {
  if (name == "await") check_enclosing_kinds(b, node, await_binding);
}

// `await` has a class of its own in classify_name, so it passes here even in strict code.
void check_label_name(SemanticBuilder& b, NodeId label) {
  check_strict_reserved_word(b, classify_name(b.ast.name(label)), label, reserved_label);
}

void check_eval_arguments_target(SemanticBuilder& b, NodeId target) {
  // Strictness and the rule are settled once here, so the recursive walk does not ask again.
  if (b.strict() && b.rules.has(Rule::EvalArgumentsAssignment)) check_eval_arguments_pattern(b, target);
}

void check_eval_arguments_operand(SemanticBuilder& b, NodeId update) {
  // An update has a single operand and never a pattern, so no walk is needed. The report covers
  // the whole expression, such as `eval++`.
  if (b.strict() && b.rules.has(Rule::EvalArgumentsAssignment) &&
      is_eval_or_arguments(b.ast, b.ast.get<UpdateExpression>(update).argument)) {
    push_semantic_diagnostic(b, update, eval_arguments_assignment);
  }
}

}  // namespace kiv::semantic
