// The members that functions and classes have without being namespaces: what `f.x = 1` attaches to a function, and the
// static side of a class. An import alias may name them.
#pragma once

#include <optional>
#include <string>

#include "semantic/binder/alias_resolution.h"
#include "semantic/binder/namespace_index.h"

namespace kiv::semantic {

struct MemberFactSet {
  boost::unordered_flat_set<std::string> names;
  bool open = false;  // There are also members whose names are known only at run time.
};

using MemberFacts = boost::unordered_flat_map<SymbolId, MemberFactSet>;

// The export specifiers must have been resolved.
MemberFacts collect_member_facts(const SymbolTable& table, const ScopeTree& scopes, const ScopeNamespaceIndex& index);

// What the symbol exports under the name as a namespace, with the verdict of its facts.
AliasResolution lookup_member(const SymbolTable& table, const MemberFacts& facts, SymbolId symbol,
                              const HashedName& name);

// The name of the property that a key stands for, if it is known before run time.
std::optional<std::string> property_key_text(const Ast& ast, NodeId key, bool computed);

}  // namespace kiv::semantic
