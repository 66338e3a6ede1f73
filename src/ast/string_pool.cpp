#include "ast/string_pool.h"

#include <limits>

namespace kiv {

StringRef StringPool::intern(std::string_view text) {
  if (text.empty()) return {};
  if (!known_.empty()) {
    if (const auto found = known_.find(text); found != known_.end()) return found->second;
  }

  const uint64_t start = uint64_t{source_.size()} + extra_.size();
  const uint64_t end = start + text.size();
  if (end > std::numeric_limits<uint32_t>::max()) {
    throw SizeLimitError("the source is too large to parse: string pool offset overflow");
  }
  extra_.append(text);
  const StringRef ref{static_cast<uint32_t>(start), static_cast<uint32_t>(end)};
  // The key needs no copy of its own: a block that the pool outgrows stays in the arena, unchanged.
  known_.emplace(pooled_bytes(ref), ref);
  return ref;
}

std::string_view StringPool::pooled_bytes(StringRef ref) const {
  if (ref.start == ref.end) return {};
  const size_t start = ref.start - source_.size();
  const size_t end = ref.end - source_.size();
  check(start <= end && end <= extra_.size(), "assertion failed: start <= end && end <= self.extra.len()");
  return extra().substr(start, end - start);
}

}  // namespace kiv
