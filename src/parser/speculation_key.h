// Names an attempt to read something at one place. The same text in the same context reads the same way, so the outcome
// can be remembered under this key, and nested attempts don't multiply.
#pragma once

#include <bit>
#include <boost/container_hash/hash.hpp>
#include <cstdint>

#include "ast/span.h"
#include "parser/context.h"

namespace kiv {

enum class Attempt : uint8_t {
  Arrow,
  AsyncArrow,
  InferConstraint,
  TypeArguments,
  ExpressionTypeArguments,
  FunctionTypeStart,
  ComputedKey,
};

struct SpeculationKey {
  Offset position;
  ParserContext context;
  Attempt attempt;
  uint8_t surroundings : 7;  // The statement context and the state of the goal.
  bool speculating : 1 = false;

  bool operator==(const SpeculationKey&) const = default;
  friend size_t hash_value(const SpeculationKey& key) { return boost::hash_value(std::bit_cast<uint64_t>(key)); }
};

}  // namespace kiv
