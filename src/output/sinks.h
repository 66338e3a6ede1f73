// Two destinations with one interface: the first measures what the second then writes. Values go in as they lie in
// memory, with no alignment but what `pad_to` asks for.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "memory/failure.h"

namespace kiv {

// Every byte of the value is defined, so the same values always give the same output.
template <typename T>
concept Unpadded = std::has_unique_object_representations_v<T>;

constexpr size_t padding_after(uint64_t size, size_t alignment) { return (alignment - size % alignment) % alignment; }

class ByteCounter {
 public:
  uint64_t size() const { return size_; }

  template <Unpadded T>
  void put(const T& value) {
    size_ += sizeof value;
  }

  template <Unpadded T>
  void put_all(std::span<const T> values) {
    size_ += values.size_bytes();
  }

  template <typename T, typename Convert>
  void put_each(std::span<const T> values, Convert /*convert*/) {
    size_ += uint64_t{values.size()} * sizeof(std::invoke_result_t<Convert, T>);
  }

  template <typename Write>
  void put_written(size_t size, Write /*write*/) {
    size_ += size;
  }

  void pad_to(size_t alignment) { size_ += padding_after(size_, alignment); }

 private:
  uint64_t size_ = 0;
};

class ByteWriter {
 public:
  explicit ByteWriter(std::span<std::byte> bytes) : bytes_(bytes) {}

  bool is_full() const { return written_ == bytes_.size(); }

  template <Unpadded T>
  void put(const T& value) {
    std::memcpy(take(sizeof value), &value, sizeof value);
  }

  template <Unpadded T>
  void put_all(std::span<const T> values) {
    if (!values.empty()) std::memcpy(take(values.size_bytes()), values.data(), values.size_bytes());
  }

  // Puts what `convert` makes of each value.
  template <typename T, typename Convert>
  void put_each(std::span<const T> values, Convert convert) {
    std::byte* next = take(values.size() * sizeof(std::invoke_result_t<Convert, T>));
    for (const T& value : values) {
      const Unpadded auto converted = convert(value);
      std::memcpy(next, &converted, sizeof converted);
      next += sizeof converted;
    }
  }

  // Puts the `size` bytes that `write` writes where it is told.
  template <typename Write>
  void put_written(size_t size, Write write) {
    write(take(size));
  }

  void pad_to(size_t alignment) {
    const size_t size = padding_after(written_, alignment);
    std::fill_n(take(size), size, std::byte{0});
  }

 private:
  std::byte* take(size_t size) {
    check(size <= bytes_.size() - written_, "assertion failed: bytes.len() >= buffer_size");
    std::byte* const start = bytes_.data() + written_;
    written_ += size;
    return start;
  }

  std::span<std::byte> bytes_;
  size_t written_ = 0;
};

}  // namespace kiv
