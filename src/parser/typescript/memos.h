// What the type grammar remembers about the source for the rest of the parse, so that nested attempts stay cheap.
#pragma once

#include "memory/arena.h"

namespace kiv {

struct TypeMemos {
  explicit TypeMemos(Arena&) {}
};

}  // namespace kiv
