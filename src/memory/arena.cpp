#include "memory/arena.h"

#include <algorithm>
#include <new>

#include "memory/failure.h"
#include "memory/huge_pages.h"

namespace kiv {
namespace {

// Under `max_reusable_block_size`, and large enough for huge pages. What the last chunk leaves untouched costs no
// memory, and a large source needs few chunks.
constexpr size_t max_shared_chunk_size = size_t{8} << 20;

}  // namespace

Arena::~Arena() {
  while (newest_ != nullptr) {
    Chunk* const older = newest_->older;
    ::operator delete(newest_);
    newest_ = older;
  }
}

std::byte* Arena::add_chunk(size_t size) {
  void* const block = ::operator new(sizeof(Chunk) + size);
  if (size >= huge_page_block_size) advise_huge_pages(block, sizeof(Chunk) + size);
  newest_ = new (block) Chunk{newest_};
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
