#pragma once

#include <cstdint>

namespace kiv {

// A byte offset into the UTF-8 source.
using Offset = uint32_t;

// The bytes from `start` up to, and not including, `end`.
struct Span {
  Offset start = 0;
  Offset end = 0;

  constexpr uint32_t size() const { return end - start; }
  constexpr bool operator==(const Span&) const = default;
};

}  // namespace kiv
