// The bump allocator behind everything that one call builds. Blocks are never freed one by one and no destructor runs
// for what they hold: the arena releases its chunks when it is destroyed.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define KIV_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIV_ADDRESS_SANITIZER
#endif
#endif

#ifdef KIV_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace kiv {

// No single block may be larger, so that sizes fit a signed word on 32-bit hosts too.
inline constexpr size_t max_block_size = 0x7FFF'FFFF;

// The allocator keeps freed blocks up to this size for the next call. Larger ones go back to the system, and every call
// pays for touching their pages again.
inline constexpr size_t max_reusable_block_size = (size_t{16} << 20) - (size_t{4} << 10);

class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena();

  // Uninitialised memory. `size` is not 0; `alignment` is a power of two, at most that of std::max_align_t.
  void* allocate(size_t size, size_t alignment) {
    if (size + red_zone > static_cast<size_t>(top_ - floor_)) [[unlikely]]
      return allocate_in_new_chunk(size, alignment);
    top_ -= size + red_zone;
    // The floor is aligned for every type, so rounding down never passes it.
    top_ -= reinterpret_cast<uintptr_t>(top_) & (alignment - 1);
    unpoison(top_, size);
    return top_;
  }

  template <typename T>
  T* allocate(size_t count) {
    return static_cast<T*>(allocate(count * sizeof(T), alignof(T)));
  }

 private:
  struct alignas(std::max_align_t) Chunk {
    Chunk* older;
  };

#ifdef KIV_ADDRESS_SANITIZER
  static constexpr size_t red_zone = 16;
  static void poison(void* block, size_t size) { ASAN_POISON_MEMORY_REGION(block, size); }
  static void unpoison(void* block, size_t size) { ASAN_UNPOISON_MEMORY_REGION(block, size); }
#else
  static constexpr size_t red_zone = 0;
  static void poison(void*, size_t) {}
  static void unpoison(void*, size_t) {}
#endif

  void* allocate_in_new_chunk(size_t size, size_t alignment);
  std::byte* add_chunk(size_t size);

  std::byte* floor_ = nullptr;
  std::byte* top_ = nullptr;
  Chunk* newest_ = nullptr;
  size_t next_chunk_size_ = size_t{16} << 10;
};

// Lets a standard or Boost container live in an arena.
template <typename T>
class ArenaAllocator {
 public:
  using value_type = T;

  explicit ArenaAllocator(Arena& arena) : arena_(&arena) {}
  template <typename U>
  ArenaAllocator(const ArenaAllocator<U>& other) : arena_(&other.arena()) {}

  T* allocate(size_t count) { return arena_->allocate<T>(count); }
  void deallocate(T*, size_t) {}

  Arena& arena() const { return *arena_; }
  bool operator==(const ArenaAllocator&) const = default;

 private:
  Arena* arena_;
};

}  // namespace kiv
