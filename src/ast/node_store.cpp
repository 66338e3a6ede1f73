#include "ast/node_store.h"

#include <algorithm>

namespace kiv {
namespace {

constexpr uint32_t min_capacity = 4;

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

void NodeStore::grow_node_store(uint32_t needed) {
  if (needed > max_capacity) capacity_overflow();
  capacity_ = std::clamp<size_t>(std::max<size_t>(2 * capacity_, min_capacity), needed, max_capacity);
  spans_ = move_column(*arena_, spans(), capacity_);
  kinds_ = move_column(*arena_, kinds(), capacity_);
  data_ = move_column(*arena_, data(), capacity_);
}

}  // namespace kiv
