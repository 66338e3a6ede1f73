// Some TypeScript can be told apart only by trying one reading and abandoning it. A rewind leaves no trace of the
// attempt, except in the string pool and in the tables that remember failures.
#pragma once

#include "parser/parser.h"

namespace kiv {

// The context and the scratch stack aren't here: their guards have restored them by the time a rule returns.
struct Checkpoint {
  Token token;
  LexerSnapshot lexer;
  Goal goal;
  std::optional<Span> pending_await;
  uint32_t node_count;
  uint32_t extra_count;
  uint32_t journal_mark;
  size_t diagnostic_count;
};

Checkpoint take_checkpoint(const Parser& p);
void rewind_to_checkpoint(Parser& p, const Checkpoint& checkpoint);

// The key of an attempt that starts at the current token.
SpeculationKey speculation_key(const Parser& p, Attempt attempt);
// The same, told apart by whether type arguments are being tried, where a few more words are refused as types.
SpeculationKey type_speculation_key(const Parser& p, Attempt attempt);

// Runs `read`, which gives a Parsed, unless it has failed here before. When it fails, it has consumed nothing.
template <typename Read>
OptionalNodeId speculate(Parser& p, SpeculationKey key, Read read) {
  if (p.failed_speculations.contains(key)) return absent;
  const Checkpoint checkpoint = take_checkpoint(p);
  if (const Parsed node = read(); !node.failed()) return node.value();
  rewind_to_checkpoint(p, checkpoint);
  p.failed_speculations.insert(key);
  return absent;
}

template <typename Read>
OptionalNodeId speculate(Parser& p, Attempt attempt, Read read) {
  return speculate(p, speculation_key(p, attempt), read);
}

}  // namespace kiv
