// A pattern is first read as an expression. These tables keep what the tree doesn't show and the conversion needs to
// know. Every change is journaled, so that an abandoned attempt can be undone.
#pragma once

#include <cstdint>
#include <optional>

#include "ast/layouts/fields.h"
#include "memory/arena_vec.h"
#include "memory/hash_table.h"

namespace kiv {

// A shorthand property with a default, as in `{ a = 1 }`: an error unless its object becomes a pattern.
struct CoverName {
  NodeId property;
  Span span;
  bool pending = true;
};

class CoverTables {
 public:
  explicit CoverTables(Arena& arena)
      : cover_names_(arena),
        spread_trailing_commas_(arena),
        paren_targets_(ArenaAllocator<char>(arena)),
        journal_(arena) {}

  // Properties and spreads are entered as they are finished, so in the order of their ids.
  void insert_cover_name(NodeId property, Span span);
  void consume_cover_name(NodeId property);
  CoverName pop_cover_name();
  uint32_t cover_name_count() const { return cover_names_.size(); }

  // The comma in `[...a,]`, which a rest element may not have.
  void insert_trailing_comma(NodeId spread, Span comma);
  std::optional<Span> trailing_comma(NodeId spread) const;

  // An assignment target that lost its parentheses, as in `(a) = 1`, and so can't become a binding.
  void insert_paren_target(NodeId target);
  bool is_paren_target(NodeId target) const { return paren_targets_.contains(target); }

  uint32_t journal_mark() const { return journal_.size(); }
  void replay_undo_journal(uint32_t mark);

  // For the end of a top-level statement, which no attempt and no pattern outlasts.
  void clear();

 private:
  struct TrailingComma {
    NodeId spread;
    Span comma;
  };

  enum class Change : uint8_t { NameInserted, NameConsumed, NamePopped, CommaInserted, ParenTargetInserted };
  struct UndoRecord {
    Change change;
    NodeId node;
    Span span{};
    bool pending = false;
  };

  CoverName* find_cover_name(NodeId property);
  void undo(const UndoRecord& record);

  ArenaVec<CoverName> cover_names_;
  ArenaVec<TrailingComma> spread_trailing_commas_;
  ArenaSet<NodeId> paren_targets_;
  ArenaVec<UndoRecord> journal_;
};

}  // namespace kiv
