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
  if (exponent < 0) return "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  const size_t whole_digits = static_cast<size_t>(exponent) + 1;
  if (digits.size() > whole_digits) return digits.insert(whole_digits, 1, '.');
  return digits.append(whole_digits - digits.size(), '0');
}

}  // namespace kiv::semantic
