// Sends the add-on's C++ allocations to mimalloc. These operators are not exported, so the host keeps its own. The
// core library leaves this file out: the sanitizers bring their own allocator.
//
// No form may be left to its default. Debian's mimalloc exports operators too, so the linker would import the missing
// form, the loader would bind it to the host's, and a block from there would end up in `mi_free`.
#include <mimalloc.h>

#include <new>

#include "memory/failure.h"

namespace {

using std::align_val_t;
using std::nothrow_t;

void* allocate(size_t size) { return mi_malloc(size); }
void* allocate(size_t size, align_val_t alignment) { return mi_malloc_aligned(size, static_cast<size_t>(alignment)); }

void* or_die(void* block) {
  kiv::check(block != nullptr, "memory allocation failed");
  return block;
}

}  // namespace

void* operator new(size_t size) { return or_die(allocate(size)); }
void* operator new[](size_t size) { return or_die(allocate(size)); }
void* operator new(size_t size, align_val_t alignment) { return or_die(allocate(size, alignment)); }
void* operator new[](size_t size, align_val_t alignment) { return or_die(allocate(size, alignment)); }

void* operator new(size_t size, const nothrow_t&) noexcept { return allocate(size); }
void* operator new[](size_t size, const nothrow_t&) noexcept { return allocate(size); }
void* operator new(size_t size, align_val_t alignment, const nothrow_t&) noexcept { return allocate(size, alignment); }
void* operator new[](size_t size, align_val_t alignment, const nothrow_t&) noexcept {
  return allocate(size, alignment);
}

void operator delete(void* block) noexcept { mi_free(block); }
void operator delete[](void* block) noexcept { mi_free(block); }
void operator delete(void* block, size_t) noexcept { mi_free(block); }
void operator delete[](void* block, size_t) noexcept { mi_free(block); }
void operator delete(void* block, align_val_t) noexcept { mi_free(block); }
void operator delete[](void* block, align_val_t) noexcept { mi_free(block); }
void operator delete(void* block, size_t, align_val_t) noexcept { mi_free(block); }
void operator delete[](void* block, size_t, align_val_t) noexcept { mi_free(block); }
void operator delete(void* block, const nothrow_t&) noexcept { mi_free(block); }
void operator delete[](void* block, const nothrow_t&) noexcept { mi_free(block); }
void operator delete(void* block, align_val_t, const nothrow_t&) noexcept { mi_free(block); }
void operator delete[](void* block, align_val_t, const nothrow_t&) noexcept { mi_free(block); }
