// What layouts are made of, and the shapes that many kinds share.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "ast/node_kind.h"
#include "ast/string_pool.h"
#include "memory/typed_index.h"

namespace kiv {

enum class NodeId : uint32_t {};
using OptionalNodeId = OptionalIndex<NodeId>;

// Stands in the element run of `[a, , b]` where an element is left out.
inline constexpr NodeId array_hole{0xFFFF'FFFF};

// A list of children: a range of `extra_data`.
struct NodeRun {
  uint32_t start = 0;
  uint32_t end = 0;

  constexpr uint32_t size() const { return end - start; }
  constexpr bool empty() const { return start == end; }
};

// Where in `extra_data` a node keeps the fields that don't fit its 16 bytes.
template <typename Record>
struct RecordIndex {
  uint32_t index;
};

// Bytes that a layout leaves at zero. Spelling them out keeps the compiler from adding padding of unknown content.
// They are no array, because g++ keeps a layout that holds an array of bytes out of registers.
template <size_t Count>
struct Unused {
  uint8_t first = 0;
  Unused<Count - 1> rest{};
};
template <>
struct Unused<1> {
  uint8_t first = 0;
};

// A double that needs no more than word alignment.
class Float64 {
 public:
  constexpr Float64() = default;
  constexpr Float64(double value) : words_(std::bit_cast<Words>(value)) {}
  constexpr operator double() const { return std::bit_cast<double>(words_); }

 private:
  using Words = std::array<uint32_t, 2>;
  Words words_{};
};

template <NodeKind Kind>
struct Leaf {
  static constexpr NodeKind kind = Kind;

  Unused<4> unused{};
};

template <NodeKind Kind>
struct Name {
  static constexpr NodeKind kind = Kind;

  StringRef name;
};

template <NodeKind Kind>
struct OfExpression {
  static constexpr NodeKind kind = Kind;

  NodeId expression;
};

template <NodeKind Kind>
struct OfArgument {
  static constexpr NodeKind kind = Kind;

  NodeId argument;
};

}  // namespace kiv
