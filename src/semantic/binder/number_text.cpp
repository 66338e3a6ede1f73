#include "semantic/binder/number_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kiv::semantic {

std::string number_text(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return "Infinity";

  // The shortest digits that give the value back, as `d.ddde+xx`.
  char scientific[32]{};
  std::to_chars(std::begin(scientific), std::end(scientific), value, std::chars_format::scientific);
  std::string digits(scientific, std::string_view(scientific).find('e'));
  const int exponent = std::atoi(scientific + digits.size() + 1);
  if (exponent < -6 || exponent > 20) return fmt::format("{}e{:+}", digits, exponent);

  std::erase(digits, '.');
  // The digits padded on the left with the zeros after the point. Concatenating strings here makes g++ warn, wrongly,
  // of a copy of 2^64 bytes once jump threading has duplicated the paths.
  if (exponent < 0) return fmt::format("0.{:0>{}}", digits, digits.size() + static_cast<size_t>(-exponent - 1));
  const size_t whole_digits = static_cast<size_t>(exponent) + 1;
  if (digits.size() > whole_digits) return digits.insert(whole_digits, 1, '.');
  return digits.append(whole_digits - digits.size(), '0');
}

}  // namespace kiv::semantic
