/*
 * Holds three tables of facts about expressions, and a journal in which each change leaves a
 * record. A caller notes the journal's length before an attempt and passes it back to return to
 * that state, newest change undone first. The two vectors stay sorted by node id, which the binary
 * searches need, because entries are added and removed only at the end.
 */
#include "parser/cover_tables.h"

#include <algorithm>

namespace kiv {

CoverName* CoverTables::find_cover_name(NodeId property) {
  CoverName* const found = std::ranges::lower_bound(cover_names_, property, {}, &CoverName::property);
  return found != cover_names_.end() && found->property == property ? found : nullptr;
}

void CoverTables::insert_cover_name(NodeId property, Span span) {
  cover_names_.push({property, span});
  journal_.push({Change::NameInserted, property});
}

void CoverTables::consume_cover_name(NodeId property) {
  CoverName* const name = find_cover_name(property);
  // Only a real change is journaled. Otherwise undoing could make a name pending that was consumed
  // before the mark.
  if (name == nullptr || !name->pending) return;
  name->pending = false;
  journal_.push({Change::NameConsumed, property});
}

CoverName CoverTables::pop_cover_name() {
  const CoverName name = cover_names_.pop();
  journal_.push({Change::NamePopped, name.property, name.span, name.pending});
  return name;
}

void CoverTables::insert_trailing_comma(NodeId spread, Span comma) {
  spread_trailing_commas_.push({spread, comma});
  journal_.push({Change::CommaInserted, spread});
}

std::optional<Span> CoverTables::trailing_comma(NodeId spread) const {
  const TrailingComma* const found =
      std::ranges::lower_bound(spread_trailing_commas_, spread, {}, &TrailingComma::spread);
  if (found == spread_trailing_commas_.end() || found->spread != spread) return std::nullopt;
  return found->comma;
}

void CoverTables::insert_paren_target(NodeId target) {
  // A target entered again gets no second record, so undoing doesn't erase one that was there
  // before the mark.
  if (paren_targets_.insert(target).second) journal_.push({Change::ParenTargetInserted, target});
}

// Changes the tables directly. Going through the public methods would journal the undoing itself,
// and the replay would never get down to its mark.
void CoverTables::undo(const UndoRecord& record) {
  switch (record.change) {
    case Change::NameInserted: cover_names_.pop(); break;
    case Change::NameConsumed: {
      // Any later pop of this name has been undone by now, so it is back in the table.
      CoverName* const name = find_cover_name(record.node);
      check(name != nullptr, "the consumed candidate belongs to the checkpoint");
      name->pending = true;
      break;
    }
    case Change::NamePopped: cover_names_.push({record.node, record.span, record.pending}); break;
    case Change::CommaInserted: spread_trailing_commas_.pop(); break;
    case Change::ParenTargetInserted: paren_targets_.erase(record.node); break;
  }
}

// With a mark of 1 and the records insert 5, insert 9, pop 9, this puts 9 back, then removes it,
// and leaves 5.
void CoverTables::replay_undo_journal(uint32_t mark) {
  while (journal_.size() > mark) undo(journal_.pop());
}

// Undoing takes time for what was entered, whereas emptying the set would take time for the most it has ever held.
void CoverTables::clear() { replay_undo_journal(0); }

}  // namespace kiv
