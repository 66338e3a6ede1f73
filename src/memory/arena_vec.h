// A growable array in an arena. Growth doubles into a new block and leaves the old one in place, so a span taken before
// a push stays readable, though it no longer follows the vector. Passing the size limit throws SizeLimitError.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

#include "memory/arena.h"
#include "memory/failure.h"

namespace kiv {

template <typename T>
class ArenaVec {
  static_assert(std::is_trivially_copyable_v<T>, "elements are moved as bytes and never destroyed");

 public:
  static constexpr uint32_t max_capacity = max_block_size / sizeof(T);

  explicit ArenaVec(Arena& arena) : arena_(&arena) {}
  ArenaVec(ArenaVec&& other) noexcept : arena_(other.arena_) { *this = std::move(other); }
  ArenaVec& operator=(ArenaVec&& other) noexcept {
    elements_ = std::exchange(other.elements_, nullptr);
    arena_ = other.arena_;
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    return *this;
  }

  uint32_t size() const { return static_cast<uint32_t>(size_); }
  uint32_t capacity() const { return static_cast<uint32_t>(capacity_); }
  bool empty() const { return size_ == 0; }
  Arena& arena() const { return *arena_; }

  T* data() { return elements_; }
  const T* data() const { return elements_; }
  T* begin() { return elements_; }
  T* end() { return elements_ + size_; }
  const T* begin() const { return elements_; }
  const T* end() const { return elements_ + size_; }

  T& operator[](uint32_t index) { return elements_[checked(index)]; }
  const T& operator[](uint32_t index) const { return elements_[checked(index)]; }
  T& back() { return (*this)[size() - 1]; }
  const T& back() const { return (*this)[size() - 1]; }

  std::span<const T> slice(uint32_t from, uint32_t to) const {
    debug_check(from <= to && to <= size_, "slice out of range");
    return {elements_ + from, elements_ + to};
  }

  // Makes room for `additional` more elements.
  void reserve(size_t additional) {
    if (capacity_ - size_ < additional) [[unlikely]]
      grow(additional);
  }

  void push(T element) {
    if (size_ == capacity_) [[unlikely]]
      grow(1);
    new (elements_ + size_++) T(element);
  }

  // Lengthens the vector by `count` uninitialised elements and returns the first of them.
  T* extend(size_t count) {
    reserve(count);
    T* const first = end();
    size_ += count;
    return first;
  }

  void append(std::span<const T> elements) { std::copy(elements.begin(), elements.end(), extend(elements.size())); }
  void append(size_t count, T element) { std::fill_n(extend(count), count, element); }

  // Appends the elements of `other` from index `from` on. Most lists are short, and copying a fixed number of elements
  // where both vectors have the room spares them a call of memmove.
  [[gnu::always_inline]] void append_tail(const ArenaVec& other, uint32_t from) {
    constexpr uint32_t short_list = 4;
    const size_t count = other.size_ - from;
    if (count > short_list || capacity_ - size_ < short_list || other.capacity_ - from < short_list) [[unlikely]]
      return append_long_tail(other, from);
    std::memcpy(end(), other.elements_ + from, short_list * sizeof(T));
    size_ += count;
  }

  T pop() {
    const T last = back();
    --size_;
    return last;
  }

  void truncate(uint32_t size) {
    debug_check(size <= size_, "truncated to a larger size");
    size_ = size;
  }
  void clear() { size_ = 0; }

 private:
  uint32_t checked(uint32_t index) const {
    debug_check(index < size_, "index out of range");
    return index;
  }

  [[gnu::noinline]] void append_long_tail(const ArenaVec& other, uint32_t from) {
    append(other.slice(from, other.size_));
  }

  [[gnu::noinline]] void grow(size_t additional) {
    if (additional > max_capacity - size_) capacity_overflow();
    const size_t needed = size_ + additional;
    const size_t capacity = std::clamp<size_t>(2 * capacity_, needed, max_capacity);
    T* const block = arena_->allocate<T>(capacity);
    if (size_ != 0) std::memcpy(block, elements_, size_ * sizeof(T));
    elements_ = block;
    capacity_ = capacity;
  }

  T* elements_ = nullptr;
  Arena* arena_;
  // Wider than an index, which spares a widening at every push.
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace kiv
