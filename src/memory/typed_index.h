// Each table has its own index type, declared as `enum class ThingId : uint32_t {};`, so that indices can't be mixed
// up.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "memory/arena_vec.h"

namespace kiv {

template <typename Id>
concept TypedIndex = std::is_enum_v<Id> && std::same_as<std::underlying_type_t<Id>, uint32_t>;

template <TypedIndex Id>
constexpr uint32_t index_of(Id id) {
  return static_cast<uint32_t>(id);
}

// An index or nothing, in the same four bytes: all ones stands for nothing.
template <TypedIndex Id>
class OptionalIndex {
 public:
  constexpr OptionalIndex() = default;
  constexpr OptionalIndex(Id id) : id_(id) {}

  constexpr bool has_value() const { return id_ != absent; }
  constexpr explicit operator bool() const { return has_value(); }
  Id operator*() const {
    debug_check(has_value(), "absent index");
    return id_;
  }
  constexpr Id value_or(Id fallback) const { return has_value() ? id_ : fallback; }
  constexpr bool operator==(const OptionalIndex&) const = default;

 private:
  static constexpr Id absent{0xFFFF'FFFF};
  Id id_ = absent;
};

// An arena vector that is addressed by a typed index.
template <TypedIndex Id, typename T>
class IndexVec {
 public:
  explicit IndexVec(Arena& arena) : elements_(arena) {}

  uint32_t size() const { return elements_.size(); }
  bool empty() const { return elements_.empty(); }
  Id next_id() const { return Id{size()}; }

  T& operator[](Id id) { return elements_[index_of(id)]; }
  const T& operator[](Id id) const { return elements_[index_of(id)]; }
  T* begin() { return elements_.begin(); }
  T* end() { return elements_.end(); }
  const T* begin() const { return elements_.begin(); }
  const T* end() const { return elements_.end(); }

  void reserve(size_t additional) { elements_.reserve(additional); }
  void append(size_t count, T element) { elements_.append(count, element); }
  Id push(T element) {
    const Id id = next_id();
    elements_.push(element);
    return id;
  }

 private:
  ArenaVec<T> elements_;
};

}  // namespace kiv
