// The nodes of a tree as three parallel columns: spans, kinds and data.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <span>

#include "ast/layouts.h"
#include "ast/span.h"
#include "memory/arena.h"

namespace kiv {

// The bytes of one node's layout, filled up with zeros.
struct [[gnu::may_alias]] NodeData {
  std::array<uint32_t, node_data_size / sizeof(uint32_t)> words;
};

class NodeStore {
 public:
  // The three columns together stay within the size of the largest block.
  static constexpr uint32_t max_capacity = max_block_size / (sizeof(Span) + sizeof(NodeKind) + sizeof(NodeData));

  // The length of the source lets the store grow by what it has seen of the source's density in nodes.
  explicit NodeStore(Arena& arena, size_t source_length = 0) : source_length_(source_length), arena_(&arena) {}

  uint32_t size() const { return static_cast<uint32_t>(size_); }
  uint32_t capacity() const { return static_cast<uint32_t>(capacity_); }

  NodeKind kind(NodeId id) const { return kinds_[checked(id)]; }
  Span span(NodeId id) const { return spans_[checked(id)]; }
  const NodeData& data(NodeId id) const { return data_[checked(id)]; }

  std::span<const Span> spans() const { return {spans_, size_}; }
  std::span<const NodeKind> kinds() const { return {kinds_, size_}; }
  std::span<const NodeData> data() const { return {data_, size_}; }

  // Throws SizeLimitError when the store is full at `max_capacity`.
  template <NodeLayout Layout>
  [[gnu::always_inline]] NodeId push_node(NodeKind kind, Span span, const Layout& layout) {
    if (size_ == capacity_) [[unlikely]]
      grow_node_store(size_ + 1, span.end);
    const size_t index = size_;
    // This spares the callers their tests for the indices that mean "absent" and "failed".
    assume(index < max_capacity);
    size_ = index + 1;
    write(index, kind, span, layout);
    return NodeId{static_cast<uint32_t>(index)};
  }

  void overwrite_with_copy(NodeId id, NodeId original) {
    spans_[checked(id)] = span(original);
    kinds_[checked(id)] = kind(original);
    std::memcpy(data_ + checked(id), &data(original), sizeof(NodeData));
  }
  void set_span(NodeId id, Span span) { spans_[checked(id)] = span; }

  // Makes room for about `estimate` more nodes. An estimate beyond the limit is clamped, as it may well be too high.
  void reserve(size_t estimate);

  void truncate(uint32_t size) {
    check(size <= size_, "assertion failed: nodes_len <= self.nodes.len()");
    size_ = size;
  }

 private:
  uint32_t checked(NodeId id) const {
    debug_check(index_of(id) < size_, "node index out of range");
    return index_of(id);
  }

  template <PlainWords Layout>
  [[gnu::always_inline]] void write(size_t index, NodeKind kind, Span span, const Layout& layout) {
    auto* const bytes = reinterpret_cast<std::byte*>(data_ + index);
    spans_[index] = span;
    kinds_[index] = kind;
    // With memcpy, the fields would be put together on the stack first.
    new (bytes) Layout(layout);
    std::memset(bytes + sizeof layout, 0, sizeof(NodeData) - sizeof layout);
  }

  // `reached` is how far into the source the nodes go, if known.
  [[gnu::noinline]] void grow_node_store(uint32_t needed, Offset reached = 0);

  Span* spans_ = nullptr;
  NodeKind* kinds_ = nullptr;
  NodeData* data_ = nullptr;
  // Wider than an index, which spares a widening at every push.
  size_t size_ = 0;
  size_t capacity_ = 0;
  size_t source_length_;
  Arena* arena_;
};

}  // namespace kiv
