#include "ast/node_store.h"

#include <algorithm>

namespace kiv {
namespace {

constexpr uint32_t min_capacity = 4;
constexpr size_t block_alignment = 8;

template <typename T>
T* move_column(std::span<const T> column, std::byte* destination) {
  if (!column.empty()) std::memcpy(destination, column.data(), column.size_bytes());
  return reinterpret_cast<T*>(destination);
}

}  // namespace

void NodeStore::reserve(size_t estimate) {
  const auto needed = static_cast<uint32_t>(size_ + std::min<size_t>(estimate, max_capacity - size_));
  if (needed > capacity_) grow_node_store(needed);
}

void NodeStore::grow_node_store(uint32_t needed) {
  if (needed > max_capacity) capacity_overflow();
  const uint32_t capacity = std::clamp(std::max(2 * capacity_, min_capacity), needed, max_capacity);

  const size_t kinds_offset = capacity * sizeof(Span);
  const size_t data_offset = (kinds_offset + capacity + block_alignment - 1) / block_alignment * block_alignment;
  auto* const block =
      static_cast<std::byte*>(arena_->allocate(data_offset + capacity * sizeof(NodeData), block_alignment));

  spans_ = move_column(spans(), block);
  kinds_ = move_column(kinds(), block + kinds_offset);
  data_ = move_column(data(), block + data_offset);
  capacity_ = capacity;
}

}  // namespace kiv
