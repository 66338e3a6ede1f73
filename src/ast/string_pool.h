// Nodes hold no text, only references to it. Most text is a slice of the source; what doesn't stand there verbatim
// (cooked escapes, normalised line endings) is kept once in the pool.
#pragma once

#include <cstdint>
#include <string_view>

#include "ast/span.h"
#include "memory/arena_vec.h"
#include "memory/hash_table.h"

namespace kiv {

// Below the source's length, a range of the source; from there up, a range of the pool, shifted by that length.
struct StringRef {
  uint32_t start = 0;
  uint32_t end = 0;

  static constexpr StringRef of_source(Span span) { return {span.start, span.end}; }
  constexpr uint32_t size() const { return end - start; }
  constexpr bool operator==(const StringRef&) const = default;
};

class StringPool {
 public:
  // The source is borrowed, and its length fits an Offset.
  StringPool(Arena& arena, std::string_view source)
      : source_(source), extra_(arena), known_(ArenaAllocator<char>(arena)) {}

  // The same text always gives the same reference. Throws SizeLimitError when the offsets run out.
  StringRef intern(std::string_view text);

  // The view stays valid as long as the arena and the source do.
  std::string_view string_ref_bytes(StringRef ref) const {
    if (ref.start < source_.size()) [[likely]] {
      debug_check(ref.start <= ref.end && ref.end <= source_.size(), "text outside the source");
      return {source_.data() + ref.start, ref.size()};
    }
    return pooled_bytes(ref);
  }

  std::string_view source() const { return source_; }
  std::string_view extra() const { return {extra_.data(), extra_.size()}; }

 private:
  std::string_view pooled_bytes(StringRef ref) const;

  std::string_view source_;
  ArenaVec<char> extra_;
  ArenaMap<std::string_view, StringRef> known_;
};

}  // namespace kiv
