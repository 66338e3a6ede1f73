// What the type grammar remembers about the source for the rest of the parse, so that nested attempts stay cheap.
#pragma once

#include <optional>

#include "lexer/token.h"
#include "memory/hash_table.h"
#include "parser/result.h"
#include "parser/speculation_key.h"

namespace kiv {

// What it takes to step over the expression of a computed key without reading it again.
struct ComputedKeyMemo {
  Span expression;
  Token next;
  Offset previous_end;
  std::optional<Span> pending_await;  // The same before and after.
};

struct TypeMemos {
  explicit TypeMemos(Arena& arena)
      : matched_angles(ArenaAllocator<char>(arena)),
        unmatched_angles(ArenaAllocator<char>(arena)),
        function_type_starts(ArenaAllocator<char>(arena)),
        computed_key_memo(ArenaAllocator<char>(arena)) {}

  // Every `<` that a pre-scan has passed, by whether a `>` may close it.
  ArenaSet<Offset> matched_angles;
  ArenaSet<Offset> unmatched_angles;
  // The answers for `([` and `({`, which take more than a few tokens to find.
  ArenaMap<SpeculationKey, Result<bool>> function_type_starts;
  ArenaMap<SpeculationKey, ComputedKeyMemo> computed_key_memo;
};

}  // namespace kiv
