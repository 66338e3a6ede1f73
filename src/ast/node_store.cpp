#include "ast/node_store.h"

#include <algorithm>

namespace kiv {
namespace {

constexpr uint32_t min_capacity = 4;
// The most that one growth multiplies the capacity by.
constexpr uint64_t max_growth = 8;

// The columns are separate blocks so that a tree of up to this many nodes needs none that is too large to be reused.
// On a source of 9 MB that raised the median speed from 65 to 100 MB/s.
constexpr size_t reusable_capacity = max_reusable_block_size / sizeof(NodeData);

template <typename T>
T* move_column(Arena& arena, std::span<const T> column, uint32_t capacity) {
  T* const block = arena.allocate<T>(capacity);
  if (!column.empty()) std::memcpy(block, column.data(), column.size_bytes());
  return block;
}

}  // namespace

void NodeStore::reserve(size_t estimate) {
  size_t needed = size_ + std::min<size_t>(estimate, max_capacity - size_);
  // If the nodes don't fit after all, one doubling makes up for what is held back here.
  if (needed < 2 * reusable_capacity) needed = std::min(needed, reusable_capacity);
  if (needed > capacity_) grow_node_store(static_cast<uint32_t>(needed));
}

// A source that turns out denser in nodes than its estimate is likely to stay so. Growing to what the density so far
// projects for the whole source copies the columns once, where doubling would copy them at every step. On JSX of
// three nodes in four bytes, this copies a third as many bytes.
void NodeStore::grow_node_store(uint32_t needed, Offset reached) {
  if (needed > max_capacity) capacity_overflow();
  // In 64 bits, so that a 32-bit build doesn't overflow. The projection has a quarter more as a margin.
  const uint64_t projected = reached == 0 ? 0 : uint64_t{size_} * source_length_ / reached;
  const uint64_t capacity = capacity_;
  const uint64_t grown = std::clamp(projected + projected / 4, 2 * capacity, max_growth * capacity);
  capacity_ = std::clamp<uint64_t>(std::max<uint64_t>(grown, min_capacity), needed, max_capacity);
  spans_ = move_column(*arena_, spans(), capacity_);
  kinds_ = move_column(*arena_, kinds(), capacity_);
  data_ = move_column(*arena_, data(), capacity_);
}

}  // namespace kiv
