#include "memory/huge_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace kiv {

#if defined(__linux__) && defined(MADV_HUGEPAGE)

void advise_huge_pages(void* block, size_t size) {
  constexpr uintptr_t huge_page_size = uintptr_t{2} << 20;
  // Only whole huge pages inside the block: the advice must not reach memory that belongs to someone else.
  const auto start = reinterpret_cast<uintptr_t>(block);
  const uintptr_t first = (start + huge_page_size - 1) & ~(huge_page_size - 1);
  const uintptr_t end = (start + size) & ~(huge_page_size - 1);
  // A refusal leaves the block in small pages, which is no worse than not asking.
  if (first < end) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

#else

void advise_huge_pages(void*, size_t) {}

#endif

}  // namespace kiv
