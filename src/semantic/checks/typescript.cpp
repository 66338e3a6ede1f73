// Where namespaces, ambient modules and `declare global` may stand, and how tuple members may be marked.
#include "ast/queries.h"
#include "semantic/checks/checks.h"
#include "semantic/diagnostics.h"

namespace kiv::semantic {
namespace {

// Checks where namespaces, modules with string names and `global` blocks are declared, and whether
// tuple members put `?` and `...` in the right place. Placement checks first find the holder of
// the declaration, looking past an `export`, and then ask whether it can hold namespaces and
// whether it is the top level of a module. They expect the declaration itself not to be on the
// parent stack yet. The tuple checks look only at the node and its children.
constexpr Message nested_ambient_module{"Ambient modules cannot be nested in other modules or namespaces"};
constexpr Message misplaced_ambient_module{"An ambient module declaration is only allowed at the top level in a file"};
constexpr Message misplaced_namespace{
    "A namespace declaration is only allowed at the top level of a namespace or module"};
constexpr Message global_without_declare{
    "Augmentations for the global scope should have 'declare' modifier unless they appear in already ambient context"};
constexpr Message misplaced_global{
    "Augmentations for the global scope can only be directly nested in external modules or ambient module "
    "declarations"};
constexpr Message optional_after_type{
    "A labeled tuple element is declared as optional with '?' after the name and before the colon, rather than after "
    "the type"};
constexpr Message rest_before_type{
    "A labeled tuple element is declared as rest with '...' before the name, rather than before the type"};
constexpr Message optional_rest{"A tuple member cannot be both optional and rest"};

// What holds the declaration just visited, be it exported or not.
const Parent& declaration_holder(const SemanticBuilder& b) {
  const Parent& parent = b.parent_stack.top();
  // For `export namespace N {}` the top of the stack is the export, so the holder is one entry
  // further down.
  return parent.kind == NodeKind::ExportNamedDeclaration ? b.parent_stack.below(parent) : parent;
}

bool holds_namespaces(const Parent& parent) {
  return parent.kind == NodeKind::Program || parent.kind == NodeKind::TsModuleBlock;
}

// The top of a file that is a module, or of an ambient module at the top of a script.
bool is_module_top_level(const SemanticBuilder& b, const Parent& parent) {
  // In a file that isn't a script only the file itself qualifies, so a block such as `declare
  // module "a" {}` inside it doesn't.
  if (b.source_type != SourceType::Script) return parent.kind == NodeKind::Program;
  if (!is_ambient_module_block(b, parent)) return false;
  const Parent& owner = b.parent_stack.below(parent);
  // A script needs exactly three entries: the block, its declaration and the program. `declare
  // module "a" { global {} }` passes, but one level deeper doesn't.
  return b.parent_stack.below(owner).kind == NodeKind::Program;
}

}  // namespace

bool in_ambient_context(const SemanticBuilder& b) {
  const auto is_declared = [&](const Parent& parent) { return has_declare(b.ast, parent.node); };
  // The search hands back an entry even if none matched, so the test is repeated on its result.
  return b.lang == Lang::Dts || is_declared(b.parent_stack.innermost(is_declared));
}

bool is_ambient_module_block(const SemanticBuilder& b, const Parent& parent) {
  if (parent.kind != NodeKind::TsModuleBlock) return false;
  const auto module = b.ast.get_if<TsModuleDeclaration>(b.parent_stack.below(parent).node);
  // A block whose owner isn't a TsModuleDeclaration, such as that of `declare global {}`, counts
  // as ambient. With such an owner, a string name tells `module "a"` from `namespace A`.
  return !module || b.ast.is<StringLiteral>(module->name);
}

void check_namespace_placement(SemanticBuilder& b, NodeId node) {
  const Parent& holder = declaration_holder(b);
  // Directly in the file both forms are allowed, whatever the source type.
  if (holder.kind == NodeKind::Program || !b.rules.has(Rule::NamespacePlacement)) return;
  const NodeId name = b.ast.get<TsModuleDeclaration>(node).name;
  const bool is_ambient_module = b.ast.is<StringLiteral>(name);
  if (!holds_namespaces(holder)) {
    push_semantic_diagnostic(b, node, is_ambient_module ? misplaced_ambient_module : misplaced_namespace);
  } else if (is_ambient_module && !is_module_top_level(b, holder)) {
    push_semantic_diagnostic(b, name, nested_ambient_module);
  }
}

void check_global_declaration(SemanticBuilder& b, NodeId node) {
  if (!b.rules.has(Rule::GlobalAugmentation)) return;
  const auto declaration = b.ast.get<TsGlobalDeclaration>(node);
  // Either the declaration's own `declare` or an ambient surrounding is enough. The placement test
  // below runs regardless, so one declaration can get two diagnostics.
  if (!declaration.declare && !in_ambient_context(b)) {
    push_semantic_diagnostic(b, declaration.name, global_without_declare);
  }
  const Parent& holder = declaration_holder(b);
  if (!holds_namespaces(holder)) {
    push_semantic_diagnostic(b, node, misplaced_ambient_module);
  } else if (!is_module_top_level(b, holder)) {
    push_semantic_diagnostic(b, declaration.name, misplaced_global);
  }
}

void check_named_tuple_member(SemanticBuilder& b, NodeId node) {
  const NodeId type = b.ast.get<TsNamedTupleMember>(node).element_type;
  // This catches `[a: string?]`, where the mark follows the type, while `[a?: string]` has no
  // TsOptionalType and passes.
  if (b.ast.is<TsOptionalType>(type) && b.rules.has(Rule::LabeledTupleOptional)) {
    push_semantic_diagnostic(b, type, optional_after_type);
  }
  const auto rest = b.ast.get_if<TsRestType>(type);
  // This catches `[a: ...string[]]`, where the dots stand before the type instead of the name.
  if (rest && !b.ast.is<TsNamedTupleMember>(rest->type) && b.rules.has(Rule::TupleRest)) {
    push_semantic_diagnostic(b, type, rest_before_type);
  }
}

void check_tuple_member(SemanticBuilder& b, NodeId rest) {
  // The dots of `[...a?: string[]]` wrap the whole named member, so the node passed in must be the
  // TsRestType, and the optional mark is found on its child.
  const auto member = b.ast.get_if<TsNamedTupleMember>(b.ast.get<TsRestType>(rest).type);
  if (member && member->optional && b.rules.has(Rule::TupleRest)) push_semantic_diagnostic(b, rest, optional_rest);
}

}  // namespace kiv::semantic
