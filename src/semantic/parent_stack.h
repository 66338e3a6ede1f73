// The constructs that enclose the node being visited, with the Program at the bottom. Only nodes that some check looks
// for are entered: statements that hold statements, declarations, functions and their parameter lists, class members,
// and what else owns a list of members. Operators, members and calls never are, so however long their chains, the
// stack stays as shallow as the source's nesting.
#pragma once

#include <concepts>

#include "ast/layouts/fields.h"
#include "ast/node_kind.h"
#include "memory/arena_vec.h"

namespace kiv::semantic {

// A jump inside one of these never reaches a label outside.
inline constexpr NodeKindSet function_boundaries{NodeKind::Function, NodeKind::ArrowFunctionExpression,
                                                 NodeKind::StaticBlock};

struct Parent {
  NodeId node;
  NodeKind kind;
  // Of a class field: the walk is past the decorators and the key. An initializer is a function body in all but name.
  bool in_initializer = false;
};

class ParentStack {
 public:
  explicit ParentStack(Arena& arena) : parents_(arena) { parents_.reserve(16); }

  void push(Parent parent) {
    function_depth_ += function_boundaries.has(parent.kind) ? 1 : 0;
    parents_.push(parent);
  }
  void pop() { function_depth_ -= function_boundaries.has(parents_.pop().kind) ? 1 : 0; }

  // How many of the entries are function boundaries.
  uint32_t function_depth() const { return function_depth_; }

  Parent& top() { return parents_.back(); }
  const Parent& top() const { return parents_.back(); }

  // The entry that encloses another, which must not be the Program.
  const Parent& below(const Parent& parent) const {
    debug_check(&parent != parents_.begin(), "nothing encloses the program");
    return (&parent)[-1];
  }

  // The first entry from `from` outwards that satisfies the predicate, or else the Program.
  template <std::predicate<const Parent&> Predicate>
  const Parent& innermost(const Parent& from, Predicate matches) const {
    const Parent* parent = &from;
    while (parent != parents_.begin() && !matches(*parent)) --parent;
    return *parent;
  }

  template <std::predicate<const Parent&> Predicate>
  const Parent& innermost(Predicate matches) const {
    return innermost(top(), matches);
  }

  const Parent& innermost(const NodeKindSet& kinds) const {
    return innermost([&](const Parent& parent) { return kinds.has(parent.kind); });
  }

  // The same, but a field whose initializer is being visited matches too.
  const Parent& innermost_or_initializer(const NodeKindSet& kinds) const {
    return innermost([&](const Parent& parent) { return parent.in_initializer || kinds.has(parent.kind); });
  }

 private:
  ArenaVec<Parent> parents_;
  uint32_t function_depth_ = 0;
};

}  // namespace kiv::semantic
