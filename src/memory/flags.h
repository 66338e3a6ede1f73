// A set of named bits. Declare the bits as an `enum class` of single-bit values and opt in with
// `constexpr bool is_flag_enum(TheEnum) { return true; }` beside it; `A | B` then gives a Flags<TheEnum>.
#pragma once

#include <type_traits>

namespace kiv {

template <typename Flag>
concept FlagEnum = std::is_enum_v<Flag> && is_flag_enum(Flag{});

template <FlagEnum Flag>
class Flags {
 public:
  using Bits = std::underlying_type_t<Flag>;

  constexpr Flags() = default;
  constexpr Flags(Flag flag) : bits_(flag) {}
  static constexpr Flags from_bits(Bits bits) { return static_cast<Flag>(bits); }

  constexpr Bits bits() const { return static_cast<Bits>(bits_); }
  constexpr bool empty() const { return bits() == 0; }
  // Whether any of `other` is set.
  constexpr bool has(Flags other) const { return (bits() & other.bits()) != 0; }
  constexpr bool has_all(Flags other) const { return (bits() & other.bits()) == other.bits(); }

  constexpr Flags without(Flags other) const { return from_bits(static_cast<Bits>(bits() & ~other.bits())); }
  constexpr Flags with(Flags other, bool on = true) const { return on ? *this | other : without(other); }

  friend constexpr Flags operator|(Flags a, Flags b) { return from_bits(static_cast<Bits>(a.bits() | b.bits())); }
  friend constexpr Flags operator&(Flags a, Flags b) { return from_bits(static_cast<Bits>(a.bits() & b.bits())); }
  constexpr Flags& operator|=(Flags other) { return *this = *this | other; }
  constexpr bool operator==(const Flags&) const = default;

 private:
  Flag bits_{};
};

template <FlagEnum Flag>
constexpr Flags<Flag> operator|(Flag a, Flag b) {
  return Flags<Flag>(a) | Flags<Flag>(b);
}

}  // namespace kiv
