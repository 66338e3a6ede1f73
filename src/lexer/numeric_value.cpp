// The value of a numeric literal: its exact value, rounded once to the nearest double, ties to even.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "lexer/characters.h"
#include "lexer/token_value.h"

namespace kiv {
namespace {

// Most literals are integers that fit 64 bits, whose conversion rounds as it should.
std::optional<uint64_t> short_integer_value(std::string_view text) {
  if (text.size() > std::numeric_limits<uint64_t>::digits10) return std::nullopt;
  uint64_t value = 0;
  for (const char byte : text) {
    if (!is_digit(byte)) return std::nullopt;
    value = value * 10 + digit_value(byte);
  }
  return value;
}

// Saturates where no number of digits before the exponent could make up for it.
int64_t exponent_value(std::string_view exponent) {
  constexpr int64_t limit = int64_t{1} << 40;
  int64_t value = 0;
  for (const char byte : exponent) {
    if (is_digit(byte)) value = std::min(limit, value * 10 + digit_value(byte));
  }
  return exponent.find('-') == std::string_view::npos ? value : -value;
}

// Whether a literal that no double holds is too large, not too small. The place of its first significant digit tells.
bool is_too_large(std::string_view text) {
  const std::string_view digits = text.substr(0, text.find_first_of("eE"));
  const auto point = static_cast<int64_t>(std::min(digits.find('.'), digits.size()));
  const auto first_significant = static_cast<int64_t>(digits.find_first_not_of("0."));
  return point - first_significant + exponent_value(text.substr(digits.size())) > 0;
}

double unseparated_decimal_to_f64(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  check(end == text.data() + text.size(), "the lexer only produces valid decimal numeric literals");
  if (error == std::errc::result_out_of_range) return is_too_large(text) ? std::numeric_limits<double>::infinity() : 0;
  return value;
}

[[gnu::noinline]] double decimal_digits_to_f64(std::string_view text) {
  if (text.find('_') == std::string_view::npos) return unseparated_decimal_to_f64(text);
  std::string unseparated(text);
  std::erase(unseparated, '_');
  return unseparated_decimal_to_f64(unseparated);
}

// The same for the other radixes, whose digits are each a number of bits.
std::optional<uint64_t> short_radix_value(std::string_view digits, int bits_per_digit) {
  if (digits.size() * static_cast<size_t>(bits_per_digit) > std::numeric_limits<uint64_t>::digits) return std::nullopt;
  uint64_t value = 0;
  for (const char digit : digits) {
    if (digit == '_') return std::nullopt;
    value = value << bits_per_digit | digit_value(digit);
  }
  return value;
}

// Keeps the first 61 to 64 significant bits. That is more than a double has, so all that rounding needs to know of the
// rest is whether any is set, and the lowest kept bit can stand for that.
[[gnu::noinline]] double radix_digits_to_f64(std::string_view digits, int bits_per_digit) {
  uint64_t kept = 0;
  int dropped_bits = 0;
  for (const char digit : digits) {
    if (digit == '_') continue;
    if (kept >> (64 - bits_per_digit) == 0) {
      kept = kept << bits_per_digit | digit_value(digit);
    } else {
      if (digit != '0') kept |= 1;
      dropped_bits = std::min(dropped_bits + bits_per_digit, std::numeric_limits<double>::max_exponent);
    }
  }
  const auto rounded = static_cast<double>(kept);
  return dropped_bits == 0 ? rounded : std::ldexp(rounded, dropped_bits);
}

}  // namespace

double numeric_value(std::string_view source, const Token& token) {
  const std::string_view text = source_slice(source, token.span());
  if (token.kind == TokenKind::Decimal) [[likely]] {
    const auto integer = short_integer_value(text);
    return integer ? static_cast<double>(*integer) : decimal_digits_to_f64(text);
  }
  // A legacy octal literal has no letter after its `0`.
  const std::string_view digits = text.substr(is_digit(text[1]) ? 1 : 2);
  const int bits_per_digit = token.kind == TokenKind::Hex ? 4 : token.kind == TokenKind::Octal ? 3 : 1;
  const auto integer = short_radix_value(digits, bits_per_digit);
  return integer ? static_cast<double>(*integer) : radix_digits_to_f64(digits, bits_per_digit);
}

}  // namespace kiv
