#include "output/utf16_offsets.h"

#include <algorithm>
#include <cstring>

#include "unicode/utf8.h"

namespace kiv {
namespace {

using Entry = Utf16OffsetTable::Entry;

constexpr size_t chunk_size = 128;

// How many entries a cursor steps over before it resorts to a binary search.
constexpr uint32_t max_probes = 8;

bool is_ascii_chunk(const char* chunk) {
  constexpr uint64_t high_bits = 0x8080'8080'8080'8080;
  uint64_t all = 0;
  for (size_t at = 0; at < chunk_size; at += sizeof all) {
    uint64_t word = 0;
    std::memcpy(&word, chunk + at, sizeof word);
    all |= word;
  }
  return (all & high_bits) == 0;
}

struct Width {
  uint32_t bytes;
  uint32_t utf16_units;
};

Width width_of(uint8_t lead) {
  if (lead >= 0xC0 && lead <= 0xDF) return {2, 1};
  if (lead >= 0xE0 && lead <= 0xEF) return {3, 1};
  if (lead >= 0xF0 && lead <= 0xF4) return {4, 2};
  return {1, 1};
}

// The number of entries at or before `offset`, which is expected to be close to `near`.
uint32_t count_entries_up_to(std::span<const Entry> entries, uint32_t near, Offset offset) {
  for (uint32_t probe = 0; probe < max_probes; ++probe) {
    if (near < entries.size() && entries[near].offset <= offset) {
      ++near;
    } else if (near > 0 && entries[near - 1].offset > offset) {
      --near;
    } else {
      return near;
    }
  }
  return static_cast<uint32_t>(std::ranges::upper_bound(entries, offset, {}, &Entry::offset) - entries.begin());
}

}  // namespace

Utf16OffsetTable::Utf16OffsetTable(std::string_view source, uint32_t utf16_length)
    : source_length_(static_cast<Offset>(source.size())), first_non_ascii_(source_length_) {
  if (utf16_length == source_length_) return;

  for (size_t at = 0; at < source.size();) {
    while (source.size() - at >= chunk_size && is_ascii_chunk(source.data() + at)) at += chunk_size;
    for (const size_t chunk_end = std::min(at + chunk_size, source.size()); at < chunk_end;) {
      const auto byte = static_cast<uint8_t>(source[at]);
      at += is_ascii(byte) ? 1 : add_character(at, byte);
    }
  }
}

// Returns the character's width in bytes.
size_t Utf16OffsetTable::add_character(size_t at, uint8_t lead) {
  first_non_ascii_ = std::min(first_non_ascii_, static_cast<Offset>(at));
  const Width width = width_of(lead);
  const uint32_t delta = entries_.empty() ? 0 : entries_.back().delta;
  for (uint32_t surplus = 1; surplus <= width.bytes - width.utf16_units && at + surplus <= source_length_; ++surplus) {
    entries_.push_back({static_cast<Offset>(at + surplus), delta + surplus});
  }
  return width.bytes;
}

Utf16Cursor::Stretch Utf16Cursor::find_stretch(const Utf16OffsetTable& table, uint32_t near_index, Offset offset) {
  const std::span<const Entry> entries = table.entries();
  const uint32_t index = count_entries_up_to(entries, near_index, offset);
  const Entry before = index > 0 ? entries[index - 1] : Entry{0, 0};
  const Offset last = index < entries.size() ? entries[index].offset - 1 : table.source_length();
  return {.first = before.offset, .last = last, .delta = before.delta, .index = index};
}

}  // namespace kiv
