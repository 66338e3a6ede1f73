// The scope tree: every scope of the program in the order of creation, so a parent comes before its children.
#pragma once

#include <cstdint>

#include "ast/layouts/fields.h"
#include "memory/hash_table.h"
#include "memory/typed_index.h"
#include "semantic/name_table.h"

namespace kiv::semantic {

enum class ScopeId : uint32_t {};
using OptionalScopeId = OptionalIndex<ScopeId>;

inline constexpr ScopeId root_scope{0};
// The top level of a module or a CommonJS file. The top level of a script is the root.
inline constexpr ScopeId module_scope{1};

enum class ScopeKind : uint8_t {
  Root,
  Module,
  Function,
  Block,
  With,
  Class,
  Decorator,
  StaticBlock,
  ModuleBlock,
  TypeParameters,
  ReturnType,
  Parameters,
  ConditionalExtends,
  Infer,
  FunctionBody,
};

// Whether `var` declarations land in a scope of this kind.
constexpr bool is_var_scope(ScopeKind kind) {
  using enum ScopeKind;
  return kind == Root || kind == Module || kind == Function || kind == StaticBlock || kind == ModuleBlock ||
         kind == FunctionBody;
}

// Whether a scope of this kind is a view on the names of its parent, as seen from a place in a signature or a type.
constexpr bool is_type_level(ScopeKind kind) { return kind >= ScopeKind::TypeParameters && kind <= ScopeKind::Infer; }

struct Scope {
  NodeId node;
  OptionalScopeId parent;
  // Of a function whose parameters contain expressions: the separate scope of its body.
  OptionalScopeId body_scope;
  ScopeId var_scope;
  // The innermost catch clause's, this scope's own included.
  OptionalScopeId catch_clause;
  ScopeKind kind;
  bool strict;
};

using ScopeTree = IndexVec<ScopeId, Scope>;

struct ScopedName {
  ScopeId scope;
  HashedName name;

  bool operator==(const ScopedName&) const = default;
  friend size_t hash_value(const ScopedName& key) { return key.name.hash() ^ boost::hash_value(key.scope) << 8; }
};

// For facts that few scopes have.
template <typename Value>
using ScopedNameMap = ArenaMap<ScopedName, Value>;

}  // namespace kiv::semantic
