// Early errors of class members, and the private names in scope.
#include "semantic/checks/checks.h"
#include "semantic/diagnostics.h"
#include "semantic/tree_queries.h"

namespace kiv::semantic {
namespace {

// Checks the members of one class body against each other, and decides whether a private name in
// use is declared by an enclosing class. Duplicates are found with tables that live for one call
// of check_class_members. The names in scope are instead counted in a table on the builder, which
// nested classes share. PrivateNameScope raises those counts when it is made and lowers them when
// it ends, so it must be alive while check_private_name_declared runs for the uses in the body.
constexpr Message abstract_with_body{"An abstract method cannot have an implementation"};
constexpr Message static_prototype{"Classes may not have a static property named 'prototype'"};
constexpr Message duplicate_constructor{"A class can only have one constructor"};
constexpr Message duplicate_private_name{"Duplicate private name '#{}'"};
constexpr Message undeclared_private_name{"Private field '#{}' must be declared in an enclosing class"};

// Both ends of PrivateNameScope select members through this function, which keeps their counts in
// balance.
std::optional<std::string_view> member_private_name(const Ast& ast, NodeId node) {
  const auto member = class_member(ast, node);
  if (!member || !ast.is<PrivateIdentifier>(member->key)) return std::nullopt;
  return ast.name(member->key);
}

// A name keeps its entry after its class has ended, with the count back at zero, so finding the
// entry is not enough.
bool lookup_private_name(const SemanticBuilder& b, std::string_view name) {
  const uint32_t* const count = b.private_names.find(name);
  return count != nullptr && *count != 0;
}

// A getter and a setter may share a private name if both are static or neither is.
bool is_accessor_pair(const Ast& ast, NodeId one, NodeId other) {
  const auto a = ast.get_if<MethodDefinition>(one);
  const auto b = ast.get_if<MethodDefinition>(other);
  if (!a || !b || a->is_static != b->is_static) return false;
  return (a->method_kind == MethodKind::Get && b->method_kind == MethodKind::Set) ||
         (a->method_kind == MethodKind::Set && b->method_kind == MethodKind::Get);
}

// A member that is not a MethodDefinition, such as a field, is unlike every other, so a field
// never starts or joins a pair.
bool is_same_kind_of_method(const Ast& ast, NodeId one, NodeId other) {
  const auto a = ast.get_if<MethodDefinition>(one);
  const auto b = ast.get_if<MethodDefinition>(other);
  return a && b && a->is_static == b->is_static && a->method_kind == b->method_kind;
}

// A member clashes with the first of its name, unless the two are a pair. Then it pairs with all that are like the
// first too, and clashes with the first that is not.
struct PrivateNameUses {
  // Stays the earliest member of the name, whatever follows it.
  NodeId first{};
  // The earliest later member that differs from `first`; empty while there is none.
  OptionalNodeId first_unlike{};
};

void check_duplicate_private_name(SemanticBuilder& b, NodeId member, std::string_view name,
                                  NameTable<PrivateNameUses>& seen) {
  const auto [uses, is_new] = seen.insert(b.arena, name, {member});
  if (is_new) return;
  // Take `get #a`, `set #a`, `set #a`. The second member pairs with the first, and `first_unlike`
  // is still empty, so nothing is reported. The third pairs with the getter too, but clashes with
  // the setter recorded in between. A second getter would clash with `first` directly.
  const OptionalNodeId earlier = is_accessor_pair(b.ast, uses.first, member) ? uses.first_unlike : uses.first;
  if (earlier) {
    push_semantic_diagnostic_owned(b, member, duplicate_private_name, name, {{"first declared here", *earlier}});
  }
  // This has to follow the test above. Set earlier, the first setter after a getter would be found
  // as its own duplicate.
  if (!uses.first_unlike && !is_same_kind_of_method(b.ast, uses.first, member)) uses.first_unlike = member;
}

// A computed key is passed over, as its value is not known until the code runs.
void check_static_prototype(SemanticBuilder& b, const ClassMember& member) {
  if (member.is_static && !member.computed && node_name_text(b.ast, member.key) == "prototype" &&
      b.rules.has(Rule::StaticPrototype) && !in_ambient_context(b)) {
    push_semantic_diagnostic(b, member.key, static_prototype);
  }
}

// In TypeScript, several constructors with bodies are left to the type checker.
void check_single_constructor(SemanticBuilder& b, NodeId member, OptionalNodeId& first_key) {
  const auto method = b.ast.get_if<MethodDefinition>(member);
  if (!method || method->method_kind != MethodKind::Constructor || b.typescript) return;
  if (first_key && b.rules.has(Rule::DuplicateConstructor)) {
    push_semantic_diagnostic(b, method->key, duplicate_constructor, {{"first constructor defined here", *first_key}});
  }
  // The first key is kept, so three constructors give two reports that both point back to the
  // first.
  first_key = first_key.value_or(method->key);
}

}  // namespace

// No body is looked for here: a MethodDefinition is taken to have one.
void check_abstract_method(SemanticBuilder& b, NodeId node) {
  if (b.ast.get<MethodDefinition>(node).abstract && b.rules.has(Rule::AbstractMethodBody)) {
    push_semantic_diagnostic(b, node, abstract_with_body);
  }
}

// The class has to be on the parent stack for in_ambient_context to see a `declare` on the class
// itself.
[[gnu::noinline]] void check_class_members(SemanticBuilder& b, NodeRun members) {
  OptionalNodeId first_constructor_key;
  NameTable<PrivateNameUses> private_names;
  for (const NodeId node : b.ast.items(members)) {
    const auto member = class_member(b.ast, node);
    if (!member) continue;
    check_static_prototype(b, *member);
    check_single_constructor(b, node, first_constructor_key);
    // Overload signatures share the name of their implementation and would otherwise count as
    // duplicates of it.
    const bool is_overload = b.ast.is<TsMethodDefinition>(node);
    if (b.ast.is<PrivateIdentifier>(member->key) && !is_overload && b.rules.has(Rule::DuplicatePrivateNames)) {
      check_duplicate_private_name(b, node, b.ast.name(member->key), private_names);
    }
  }
}

[[gnu::noinline]] void check_private_name_declared(SemanticBuilder& b, NodeId private_name) {
  const std::string_view name = b.ast.name(private_name);
  if (b.rules.has(Rule::UndeclaredPrivateNames) && !lookup_private_name(b, name)) {
    push_semantic_diagnostic_owned(b, private_name, undeclared_private_name, name);
  }
}

PrivateNameScope::PrivateNameScope(SemanticBuilder& b, NodeRun members) : builder_(b) {
  for (const NodeId member : b.ast.items(members)) {
    if (const auto name = member_private_name(b.ast, member)) {
      // Counts members, not distinct names: a getter and a setter `#a` bring the count to 2.
      // Counting also lets an inner class declare `#a` again without ending the outer one's when
      // it closes.
      ++b.private_names.insert(b.arena, *name).value;
      // Kept only once a private member is found, so the destructor has nothing to walk for other
      // classes.
      members_ = members;
    }
  }
}

// Walks the same members as the constructor, so they must not change in between. Each name was
// inserted there, which is why the result of `find` is used without a null test.
PrivateNameScope::~PrivateNameScope() {
  for (const NodeId member : builder_.ast.items(members_)) {
    if (const auto name = member_private_name(builder_.ast, member)) --*builder_.private_names.find(*name);
  }
}

}  // namespace kiv::semantic
