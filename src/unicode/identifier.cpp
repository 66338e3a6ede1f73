#include "unicode/identifier.h"

#include <cstdint>
#include <span>

#include "unicode/identifier_tables.h"

namespace kiv {
namespace {

using unicode_tables::code_points_per_leaf;

constexpr uint32_t word_bits = 64;

// `leaves` names a leaf of bits for each block of code points, up to the last block that has the property.
bool has_property(std::span<const uint8_t> leaves, char32_t code_point) {
  const uint32_t block = code_point / code_points_per_leaf;
  if (block >= leaves.size()) return false;
  const uint32_t bit = leaves[block] * code_points_per_leaf + code_point % code_points_per_leaf;
  return (unicode_tables::leaf_bits[bit / word_bits] >> bit % word_bits & 1) != 0;
}

}  // namespace

bool is_id_start(char32_t code_point) { return has_property(unicode_tables::id_start_leaves, code_point); }

bool is_id_continue(char32_t code_point) { return has_property(unicode_tables::id_continue_leaves, code_point); }

}  // namespace kiv
