// The answer to what a name in `import X = A.B.C` denotes. It may be several symbols, since a member and an export
// specifier can share a name.
#pragma once

#include "semantic/symbol_table.h"

namespace kiv::semantic {

enum class ResolutionCode : uint8_t {
  Resolved,
  Pending,     // Another alias must be resolved first.
  Unresolved,  // Nothing visible answers the name.
  Plain,       // Found, but neither a namespace nor an alias of one.
};

struct AliasResolution {
  ResolutionCode code = ResolutionCode::Resolved;
  OptionalNodeId type_only_node{};  // The first `export type` specifier on the way.
  OptionalSymbolId primary{};       // Comes before the targets. When pending: the alias to wait for.
  TargetList targets{};
  Meanings member_verdict{};  // KnownMember, OpenMemberSet or neither.

  bool resolved() const { return code == ResolutionCode::Resolved; }

  // The same, reached by a way that may have been type-only already.
  AliasResolution after(OptionalNodeId earlier_type_only_node) const {
    AliasResolution result = *this;
    if (earlier_type_only_node) result.type_only_node = earlier_type_only_node;
    return result;
  }
};

inline constexpr AliasResolution unresolved{ResolutionCode::Unresolved};
inline constexpr AliasResolution plain{ResolutionCode::Plain};
inline AliasResolution pending_on(SymbolId alias) { return {.code = ResolutionCode::Pending, .primary = alias}; }

// Takes the first symbol off a resolution, whose `type_only_node` is then that of the way to this symbol.
inline OptionalSymbolId next_alias_candidate(const SymbolTable& table, AliasResolution& cursor) {
  if (cursor.primary) return std::exchange(cursor.primary, {});
  const TargetList list = std::exchange(cursor.targets, {});
  if (!cursor.type_only_node) cursor.type_only_node = list.type_only_node;
  if (!list.cell) return list.companion;
  cursor.targets = table.target_cells[*list.cell].rest;
  return table.target_cells[*list.cell].symbol;
}

// What a resolved specifier publishes, behind the member of the same name if there is one.
inline AliasResolution member_and_export(OptionalSymbolId member, const PublicExportEntry* published) {
  if (published != nullptr && published->state == ExportAliasState::Resolved) {
    return {.type_only_node = published->targets.type_only_node, .primary = member, .targets = published->targets};
  }
  return member ? AliasResolution{.primary = member} : unresolved;
}

}  // namespace kiv::semantic
