// Tables keyed by a name's text. A program has tens of thousands of them, most with two or three entries, and one
// declaration probes several. So a name is hashed once, and a table is two words that start out without storage.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "memory/arena.h"
#include "memory/failure.h"

namespace kiv::semantic {

// A borrowed text with its hash.
class HashedName {
 public:
  HashedName() = default;
  HashedName(std::string_view text)
      : data_(text.data()), size_(static_cast<uint32_t>(text.size())), hash_(hash_text(text) | present) {}

  // False only for the default value. The empty text is a name like any other.
  bool has_value() const { return hash_ != 0; }
  std::string_view text() const { return {data_, size_}; }
  uint32_t hash() const { return hash_; }

  bool operator==(const HashedName& other) const { return hash_ == other.hash_ && text() == other.text(); }

 private:
  static constexpr uint32_t present = 1U << 31;

  template <typename Word>
  static uint64_t load(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
  }

  static uint64_t mix(uint64_t state, uint64_t word) {
    constexpr uint64_t golden_ratio = 0x9E37'79B9'7F4A'7C15;
    const uint64_t product = (state ^ word) * golden_ratio;
    return product ^ (product >> 32);
  }

  // The last load overlaps the one before it, so that no byte outside the text is read.
  static uint32_t hash_text(std::string_view text) {
    const char* at = text.data();
    const size_t size = text.size();
    const char* const end = at + size;
    uint64_t state = 0;
    if (size >= 8) {
      for (; end - at > 8; at += 8) state = mix(state, load<uint64_t>(at));
      state = mix(state, load<uint64_t>(end - 8));
    } else if (size >= 4) {
      state = mix(state, load<uint32_t>(at) << 32 | load<uint32_t>(end - 4));
    } else if (size != 0) {
      state = load<uint8_t>(at) << 24 | load<uint8_t>(at + size / 2) << 16 | load<uint8_t>(end - 1) << 8;
    }
    return static_cast<uint32_t>(mix(state, size));
  }

  const char* data_ = nullptr;
  uint32_t size_ = 0;
  uint32_t hash_ = 0;
};

// An open-addressed map in an arena. Entries are never removed; a pointer to a value lasts until the next insertion.
template <typename Value>
class NameTable {
 public:
  struct Insertion {
    Value& value;
    bool inserted;
  };

  bool empty() const { return size_ == 0; }

  Value* find(const HashedName& name) const {
    if (empty()) return nullptr;
    Slot& slot = probe(name);
    return slot.name.has_value() ? &slot.value : nullptr;
  }

  // Starts to load the slot where a lookup of the name begins, for a loop over many names in a large table.
  void prefetch(const HashedName& name) const {
    if (!empty()) __builtin_prefetch(&slots_[name.hash() & (capacity_ - 1)]);
  }

  // Leaves an existing entry as it is.
  Insertion insert(Arena& arena, const HashedName& name, const Value& value = {}) {
    if (size_ == capacity_ / 4 * 3) grow(arena);
    Slot& slot = probe(name);
    if (slot.name.has_value()) return {slot.value, false};
    slot = {name, value};
    ++size_;
    return {slot.value, true};
  }

  void assign(Arena& arena, const HashedName& name, const Value& value) { insert(arena, name).value = value; }

  // In no particular order.
  template <typename Visitor>
  void for_each(Visitor visit) const {
    for (const Slot& slot : std::span(slots_, capacity_)) {
      if (slot.name.has_value()) visit(slot.name, slot.value);
    }
  }

 private:
  struct Slot {
    HashedName name;
    Value value{};
  };

  static constexpr uint32_t first_capacity = 4;

  // The slot that holds the name, or the free one where it belongs.
  Slot& probe(const HashedName& name) const {
    for (uint32_t index = name.hash();; ++index) {
      Slot& slot = slots_[index & (capacity_ - 1)];
      if (!slot.name.has_value() || slot.name == name) return slot;
    }
  }

  void allocate(Arena& arena, uint32_t capacity) {
    slots_ = arena.allocate<Slot>(capacity);
    capacity_ = capacity;
    std::uninitialized_default_construct_n(slots_, capacity);
  }

  [[gnu::noinline]] void grow(Arena& arena) {
    if (empty()) return allocate(arena, first_capacity);
    if (capacity_ > max_block_size / (2 * sizeof(Slot))) capacity_overflow();
    const NameTable old = *this;
    allocate(arena, 2 * capacity_);
    old.for_each([this](const HashedName& name, const Value& value) { probe(name) = {name, value}; });
  }

  Slot* slots_ = nullptr;
  uint32_t capacity_ = 0;
  uint32_t size_ = 0;
};

}  // namespace kiv::semantic
