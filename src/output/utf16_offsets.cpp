#include "output/utf16_offsets.h"

#include <algorithm>
#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "unicode/byte_block.h"
#include "unicode/utf8.h"

namespace kiv {
namespace {

using Entry = Utf16OffsetTable::Entry;

constexpr size_t chunk_size = 128;

// How many entries a cursor steps over before it resorts to a binary search.
constexpr uint32_t max_probes = 8;

struct Width {
  uint32_t bytes;
  uint32_t utf16_units;
};

// A byte that leads no character counts as one unit, and only a character of the greatest width needs two.
Width width_of(uint8_t lead) {
  const uint32_t bytes = std::max(utf8_width(lead), uint32_t{1});
  return {bytes, bytes == max_utf8_width ? 2u : 1u};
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
    at = skip_ascii_chunks<chunk_size>(source, at);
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

#ifdef __SSE2__
// The test and the subtraction, written out: on lib.dom.d.ts the writer takes 18% fewer instructions than with what
// the compiler makes of the loops below. There is no unsigned comparison, so both of its sides are moved down by 2^31.
bool Utf16Cursor::convert_batch_in_stretch(const std::byte* from, std::byte* to) const {
  constexpr size_t vectors = batch_size * sizeof(Offset) / sizeof(__m128i);
  const auto repeated = [](uint32_t value) { return _mm_set1_epi32(static_cast<int>(value)); };
  const __m128i first = repeated(stretch_.first);
  const __m128i sign = repeated(0x8000'0000);
  const __m128i last = repeated((stretch_.last - stretch_.first) ^ 0x8000'0000);
  __m128i offsets[vectors];
  __m128i outside = _mm_setzero_si128();
  for (size_t i = 0; i < vectors; ++i) {
    offsets[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from) + i);
    outside = _mm_or_si128(outside, _mm_cmpgt_epi32(_mm_xor_si128(_mm_sub_epi32(offsets[i], first), sign), last));
  }
  if (_mm_movemask_epi8(outside) != 0) return false;
  const __m128i delta = repeated(stretch_.delta);
  for (size_t i = 0; i < vectors; ++i) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to) + i, _mm_sub_epi32(offsets[i], delta));
  }
  return true;
}
#else
bool Utf16Cursor::convert_batch_in_stretch(const std::byte* from, std::byte* to) const {
  std::array<Offset, batch_size> offsets;
  std::memcpy(offsets.data(), from, sizeof offsets);
  uint32_t strays = 0;
  for (const Offset offset : offsets) strays += is_outside_stretch(offset);
  if (strays != 0) return false;
  for (Offset& offset : offsets) offset -= stretch_.delta;
  std::memcpy(to, offsets.data(), sizeof offsets);
  return true;
}
#endif

void Utf16Cursor::convert_batch(const std::byte* from, std::byte* to) {
  if (convert_batch_in_stretch(from, to)) [[likely]]
    return;
  std::array<Offset, batch_size> offsets;
  std::memcpy(offsets.data(), from, sizeof offsets);
  for (Offset& offset : offsets) offset = utf16_offset(offset);
  std::memcpy(to, offsets.data(), sizeof offsets);
}

Utf16Cursor::Stretch Utf16Cursor::find_stretch(const Utf16OffsetTable& table, uint32_t near_index, Offset offset) {
  const std::span<const Entry> entries = table.entries();
  const uint32_t index = count_entries_up_to(entries, near_index, offset);
  const Entry before = index > 0 ? entries[index - 1] : Entry{0, 0};
  const Offset last = index < entries.size() ? entries[index].offset - 1 : table.source_length();
  return {.first = before.offset, .last = last, .delta = before.delta, .index = index};
}

}  // namespace kiv
