// The uses of names, each with the kind of place it stands in.
#pragma once

#include <cstdint>

#include "ast/layouts/fields.h"
#include "memory/flags.h"
#include "semantic/scope.h"
#include "semantic/symbol.h"

namespace kiv::semantic {

enum class ContextKind : uint8_t {
  Value,
  Type,
  Namespace,  // The first name of `A.B` in a type, or the target of an import alias.
  Signature,  // A value that is named but never evaluated, as in `typeof x` or a bodiless signature.
  Alias,      // Whatever the name means, as in `export { x }`.
};

constexpr bool is_type_level(ContextKind kind) { return kind >= ContextKind::Type && kind <= ContextKind::Signature; }

enum class ReferenceFlag : uint8_t { Read = 1 << 0, Write = 1 << 1 };
constexpr bool is_flag_enum(ReferenceFlag) { return true; }

using ReferenceFlags = Flags<ReferenceFlag>;

struct alignas(2) ReferenceContext {
  ContextKind kind;
  ReferenceFlags flags{};

  constexpr ReferenceContext as(ContextKind other) const { return {other, flags}; }
  // Code that never runs neither reads nor writes.
  constexpr ReferenceContext accessing(ReferenceFlags access) const {
    return flags.has(ReferenceFlag::Read) ? ReferenceContext{kind, access} : *this;
  }
  constexpr bool operator==(const ReferenceContext&) const = default;
};

inline constexpr ReferenceContext value_context{ContextKind::Value, ReferenceFlag::Read};
inline constexpr ReferenceContext type_context{ContextKind::Type};
inline constexpr ReferenceContext signature_context{ContextKind::Signature};

enum class ReferenceId : uint32_t {};

struct Reference {
  ScopeId scope;
  StringRef name;
  NodeId node;
  ReferenceContext context;
};

// Whether a symbol answers a reference that reaches it through a scope of the given kind.
bool symbol_matches_reference(const Symbol& symbol, ScopeKind scope_kind, ContextKind context);

}  // namespace kiv::semantic
