#include "memory/arena.h"

#include <algorithm>
#include <new>
#include <utility>

#include "memory/failure.h"

namespace kiv {
namespace {

// Well under `max_reusable_block_size`, and little to waste at the end of a call.
constexpr size_t max_shared_chunk_size = size_t{1} << 20;

}  // namespace

// The large chunks of the arena that this thread destroyed last, linked through `older`.
class Arena::KeptChunks {
 public:
  KeptChunks() = default;
  KeptChunks(const KeptChunks&) = delete;
  KeptChunks& operator=(const KeptChunks&) = delete;
  ~KeptChunks() { release(); }

  // Smaller chunks sit in the allocator's own pages, which it reuses as it is.
  static bool is_large(size_t size) { return sizeof(Chunk) + size >= max_shared_chunk_size; }

  // The smallest kept chunk with room for `size` bytes, which is no longer kept; or null. One more than twice as large
  // is left for an arena that needs it, or to be freed.
  Chunk* take(size_t size) {
    Chunk** best = nullptr;
    for (Chunk** link = &newest_; *link != nullptr; link = &(*link)->older) {
      const size_t room = (*link)->size;
      if (room >= size && room / 2 <= size && (best == nullptr || room < (*best)->size)) best = link;
    }
    if (best == nullptr) return nullptr;
    Chunk* const chunk = *best;
    *best = chunk->older;
    unpoison(chunk + 1, chunk->size);
    return chunk;
  }

  void keep(Chunk* chunk) {
    poison(chunk + 1, chunk->size);
    chunk->older = std::exchange(newest_, chunk);
  }

  void release() {
    while (newest_ != nullptr) {
      Chunk* const chunk = std::exchange(newest_, newest_->older);
      unpoison(chunk + 1, chunk->size);
      ::operator delete(chunk);
    }
  }

 private:
  Chunk* newest_ = nullptr;
};

thread_local Arena::KeptChunks Arena::kept_chunks_;

Arena::~Arena() {
  // Those that this arena had no use for go, so that a thread holds what one arena used and no more.
  kept_chunks_.release();
  while (newest_ != nullptr) {
    Chunk* const older = newest_->older;
    if (KeptChunks::is_large(newest_->size)) {
      kept_chunks_.keep(newest_);
    } else {
      ::operator delete(newest_);
    }
    newest_ = older;
  }
}

std::byte* Arena::add_chunk(size_t size) {
  void* block = KeptChunks::is_large(size) ? kept_chunks_.take(size) : nullptr;
  if (block != nullptr) {
    size = static_cast<Chunk*>(block)->size;
  } else {
    block = ::operator new(sizeof(Chunk) + size);
  }
  newest_ = new (block) Chunk{newest_, size};
  return reinterpret_cast<std::byte*>(newest_ + 1);
}

void* Arena::allocate_in_new_chunk(size_t size, size_t alignment) {
  if (size > max_block_size) capacity_overflow();
  // A large block gets a chunk of its own, and the small ones go on filling the current chunk.
  if (size + red_zone > next_chunk_size_ / 4 * 3) return add_chunk(size);

  const size_t usable = next_chunk_size_ - sizeof(Chunk);
  floor_ = add_chunk(usable);
  top_ = floor_ + usable;
  poison(floor_, usable);
  next_chunk_size_ = std::min(2 * next_chunk_size_, max_shared_chunk_size);
  return allocate(size, alignment);
}

}  // namespace kiv
