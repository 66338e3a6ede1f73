// Sends the add-on's C++ allocations to mimalloc. These operators are not exported, so the host keeps its own. The
// core library leaves this file out: the sanitizers bring their own allocator.
#include <mimalloc.h>

#include <new>

#include "memory/failure.h"

namespace {

void* or_die(void* block) {
  kiv::check(block != nullptr, "memory allocation failed");
  return block;
}

}  // namespace

// The array and nothrow forms are defined in terms of these.
void* operator new(size_t size) { return or_die(mi_malloc(size)); }
void* operator new(size_t size, std::align_val_t alignment) {
  return or_die(mi_malloc_aligned(size, static_cast<size_t>(alignment)));
}

void operator delete(void* block) noexcept { mi_free(block); }
void operator delete(void* block, size_t /*size*/) noexcept { mi_free(block); }
void operator delete(void* block, std::align_val_t /*alignment*/) noexcept { mi_free(block); }
void operator delete(void* block, size_t /*size*/, std::align_val_t /*alignment*/) noexcept { mi_free(block); }
