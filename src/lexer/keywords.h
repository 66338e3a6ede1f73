// Tells keywords from other words with one multiplication and, for most other words, one comparison. The table is a
// perfect hash of the words' first eight bytes, built by the compiler from the list of tokens.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lexer/token_kind.h"
#include "unicode/byte_block.h"

namespace kiv {

class KeywordTable {
 public:
  constexpr KeywordTable() {
    for (size_t length = 0; length <= block_size; ++length) {
      Padded ones{};
      std::fill_n(ones.begin(), length, '\xFF');
      head_masks_[length] = load_word(ones.data());
      tail_masks_[length] = load_word(ones.data() + head_size);
    }
    for (const auto& [kind, text] : token_spellings) {
      if (is_identifier_name(kind) && !text.empty()) add(padded(text), kind);
    }
  }

  // Null unless the word is a keyword. A whole block is readable at `word`, and `length` is from 1 to `block_size`.
  const TokenKind* find(const char* word, size_t length) const {
    const uint64_t head = load_word(word) & head_masks_[length];
    const size_t slot = slot_of(head);
    if (heads_[slot] != head) return nullptr;
    const uint64_t tail = load_word(word + head_size) & tail_masks_[length];
    return tails_[slot] == tail ? &kinds_[slot] : nullptr;
  }

  // For a word that may have nothing readable after it.
  const TokenKind* find(std::string_view word) const {
    return word.size() <= block_size ? find(padded(word).data(), word.size()) : nullptr;
  }

  constexpr bool is_perfect() const { return perfect_; }

 private:
  using Padded = std::array<char, block_size>;

  static constexpr size_t head_size = sizeof(uint64_t);
  static constexpr size_t slot_bits = 8;
  static constexpr size_t slot_count = size_t{1} << slot_bits;
  // Found by trying random odd numbers until no two keywords shared a slot.
  static constexpr uint64_t multiplier = 0x8950'29DF'6068'160B;

  static constexpr size_t slot_of(uint64_t head) { return static_cast<size_t>(head * multiplier >> (64 - slot_bits)); }

  static constexpr Padded padded(std::string_view word) {
    Padded bytes{};
    std::copy(word.begin(), word.end(), bytes.begin());
    return bytes;
  }

  constexpr void add(const Padded& keyword, TokenKind kind) {
    const uint64_t head = load_word(keyword.data());
    const size_t slot = slot_of(head);
    if (heads_[slot] != 0) perfect_ = false;
    heads_[slot] = head;
    tails_[slot] = load_word(keyword.data() + head_size);
    kinds_[slot] = kind;
  }

  // By a word's length: the bits of its head and of its tail that belong to it.
  uint64_t head_masks_[block_size + 1]{};
  uint64_t tail_masks_[block_size + 1]{};
  // By slot. An empty slot's head is 0, which no word has.
  uint64_t heads_[slot_count]{};
  uint64_t tails_[slot_count]{};
  TokenKind kinds_[slot_count]{};
  bool perfect_ = true;
};

inline constexpr KeywordTable keyword_table;
static_assert(keyword_table.is_perfect(), "two keywords share a slot: search for another multiplier");

// Identifier, unless the word is a keyword.
inline TokenKind keyword_kind(std::string_view word) {
  const TokenKind* keyword = keyword_table.find(word);
  return keyword ? *keyword : TokenKind::Identifier;
}

}  // namespace kiv
