#include "memory/failure.h"

#include <cstdio>
#include <cstdlib>

namespace kiv {

void capacity_overflow() { throw SizeLimitError("the source is too large to parse: capacity overflow"); }

void fatal(std::string_view message) {
  std::fwrite(message.data(), 1, message.size(), stderr);
  std::fputc('\n', stderr);
  std::abort();
}

}  // namespace kiv
