// The identifiers that some early error is about.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kiv::semantic {

enum class SpecialName : uint8_t { None, StrictReserved, Let, Eval, Arguments, Await };

struct SpecialWord {
  std::string_view text;
  SpecialName name;
};

inline constexpr SpecialWord special_words[] = {
    {"let", SpecialName::Let},
    {"eval", SpecialName::Eval},
    {"arguments", SpecialName::Arguments},
    {"await", SpecialName::Await},
    {"yield", SpecialName::StrictReserved},
    {"static", SpecialName::StrictReserved},
    {"public", SpecialName::StrictReserved},
    {"private", SpecialName::StrictReserved},
    {"package", SpecialName::StrictReserved},
    {"protected", SpecialName::StrictReserved},
    {"implements", SpecialName::StrictReserved},
    {"interface", SpecialName::StrictReserved},
};

// Every identifier of the program passes through here. Nearly all are turned away by their length and two letters.
inline bool may_be_special_name(std::string_view name) {
  // For each length, the letters that such words have first and second.
  struct Letters {
    uint32_t first = 0;
    uint32_t second = 0;
  };
  constexpr auto bit_of = [](char letter) { return 1U << (static_cast<uint8_t>(letter) % 32); };
  static constexpr auto by_length = [bit_of] {
    std::array<Letters, 11> table{};
    for (const SpecialWord& word : special_words) {
      table[word.text.size()].first |= bit_of(word.text[0]);
      table[word.text.size()].second |= bit_of(word.text[1]);
    }
    return table;
  }();
  if (name.size() < 3 || name.size() >= by_length.size()) return false;
  const Letters& letters = by_length[name.size()];
  return (letters.first & bit_of(name[0])) != 0 && (letters.second & bit_of(name[1])) != 0;
}

inline SpecialName classify_name(std::string_view name) {
  if (!may_be_special_name(name)) return SpecialName::None;
  for (const SpecialWord& word : special_words) {
    if (word.text == name) return word.name;
  }
  return SpecialName::None;
}

}  // namespace kiv::semantic
