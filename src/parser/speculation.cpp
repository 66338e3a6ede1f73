/*
 * Saves the parser's state before an attempt, puts it back after a failed one, and makes the keys
 * under which failures are remembered. A checkpoint holds copies of the small state and only the
 * lengths of the growing tables, so taking one is cheap and rewinding cuts those tables back.
 * Checkpoints must therefore be rewound innermost first.
 */
#include "parser/speculation.h"

namespace kiv {

Checkpoint take_checkpoint(const Parser& p) {
  return {
      .token = p.token,
      .lexer = snapshot(p.lexer),
      .goal = p.goal,
      .pending_await = p.pending_await,
      .node_count = p.ast.nodes.size(),
      .extra_count = p.ast.extra_data.size(),
      .journal_mark = p.cover.journal_mark(),
      .diagnostic_count = p.diagnostics.size(),
  };
}

void rewind_to_checkpoint(Parser& p, const Checkpoint& checkpoint) {
  p.token = checkpoint.token;
  restore(p.lexer, checkpoint.lexer);
  p.goal = checkpoint.goal;
  p.pending_await = checkpoint.pending_await;
  // Ids of nodes built during the attempt are invalid from here on.
  p.ast.nodes.truncate(checkpoint.node_count);
  check(checkpoint.extra_count <= p.ast.extra_data.size(), "assertion failed: extra_data_len <= self.extra_data.len()");
  p.ast.extra_data.truncate(checkpoint.extra_count);
  // Entries made before the attempt may have been changed by it, so cutting a length isn't enough
  // and the changes are undone from the journal.
  p.cover.replay_undo_journal(checkpoint.journal_mark);
  while (p.diagnostics.size() > checkpoint.diagnostic_count) p.diagnostics.pop_back();
}

SpeculationKey speculation_key(const Parser& p, Attempt attempt) {
  constexpr unsigned goal_states = static_cast<unsigned>(GoalState::ModuleSyntaxSeen) + 1;
  // Which error is pending makes no difference to what follows.
  const GoalState goal = p.goal.has_pending_error() ? GoalState::PendingReturn : p.goal.state;
  const unsigned goal_code = static_cast<unsigned>(goal) + (p.goal.retry_as_script ? goal_states : 0);
  // Packs three values into one number without overlap: goal_code is below 2 * goal_states, the
  // step between statement contexts. If there were five goal states, context 1 with goal 2 and a
  // retry would give 10 + 2 + 5 = 17. The total has to fit in 8 bits, or different surroundings
  // would share a key.
  const unsigned surroundings = static_cast<unsigned>(p.statement_context) * 2 * goal_states + goal_code;
  return {p.token.start, p.context, attempt, static_cast<uint8_t>(surroundings)};
}

SpeculationKey type_speculation_key(const Parser& p, Attempt attempt) {
  SpeculationKey key = speculation_key(p, attempt);
  key.speculating = p.speculation_depth > 0;
  return key;
}

}  // namespace kiv
