// Inside the module a position counts UTF-8 bytes; in a JavaScript string it counts UTF-16 units. The table lists the
// points at which the two counts drift apart, and a cursor over it converts the one into the other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "ast/span.h"

namespace kiv {

class Utf16OffsetTable {
 public:
  // From `offset` on, the byte count is `delta` ahead of the UTF-16 count.
  struct Entry {
    Offset offset;
    uint32_t delta;
  };

  // When `utf16_length` equals the byte length, the source is taken to be ASCII and is not read. Otherwise it may hold
  // any bytes: a lead byte alone decides the width of a character, and a byte that can't lead one counts as one unit.
  Utf16OffsetTable(std::string_view source, uint32_t utf16_length);

  // In ascending order. Without entries, every offset converts to itself.
  std::span<const Entry> entries() const { return entries_; }
  Offset source_length() const { return source_length_; }
  // The source's length when there is none.
  Offset first_non_ascii() const { return first_non_ascii_; }

 private:
  size_t add_character(size_t at, uint8_t lead);

  std::vector<Entry> entries_;
  Offset source_length_;
  Offset first_non_ascii_;
};

// Remembers the stretch between two entries that the last offset fell in, as the next one mostly falls there too.
class Utf16Cursor {
 public:
  explicit Utf16Cursor(const Utf16OffsetTable& table) : table_(table), stretch_(find_stretch(table, 0, 0)) {}

  // An offset beyond the end of the source stays as it is.
  uint32_t utf16_offset(Offset offset) {
    if (is_outside_stretch(offset)) [[unlikely]] {
      if (offset > table_.source_length()) return offset;
      stretch_ = find_stretch(table_, stretch_.index, offset);
    }
    return offset - stretch_.delta;
  }

  Span utf16_span(Span span) { return {utf16_offset(span.start), utf16_offset(span.end)}; }

  // Neighbouring nodes mostly lie in one stretch, and a batch of offsets that all do is converted without a branch for
  // each. A batch is read from and written to bytes that need not be aligned.
  static constexpr size_t batch_size = 32;
  void convert_batch(const std::byte* from, std::byte* to);

 private:
  struct Stretch {
    Offset first;
    Offset last;
    uint32_t delta;
    uint32_t index;  // The number of entries at or before `first`.
  };

  // Converts the batch only if all of its offsets lie in the stretch, and says whether they did.
  bool convert_batch_in_stretch(const std::byte* from, std::byte* to) const;
  bool is_outside_stretch(Offset offset) const { return offset - stretch_.first > stretch_.last - stretch_.first; }
  static Stretch find_stretch(const Utf16OffsetTable& table, uint32_t near_index, Offset offset);

  const Utf16OffsetTable& table_;
  Stretch stretch_;
};

}  // namespace kiv
