// Where a numeric literal ends and which kind it is. Its value is computed later, in numeric_value.cpp.
#include "lexer/scanners.h"

namespace kiv {
namespace {

// Walks one literal with a cursor of its own and gathers its kind, so the lexer stays untouched
// until `scan_number` passes the result on. Call `scan` once, before `kind` and `position`, which
// only report what it left behind.
class NumberScanner {
 public:
  NumberScanner(std::string_view source, size_t start) : cursor_{source, start} {}

  LexerError scan() {
    if (const LexerError error = scan_literal(); failed(error)) return error;
    // A name may not start right after a number, so `3in` fails here instead of becoming `3` and
    // `in`. The backslash counts because a name can start with an escape.
    const bool touches_name = is_ascii_identifier_start(cursor_.peek()) || cursor_.peek() == '\\';
    return touches_name ? LexerError::IdentifierAfterNumber : LexerError::None;
  }

  TokenKind kind() const { return kind_; }
  // The end of the literal, or the place of the error.
  size_t position() const { return cursor_.at; }

 private:
  LexerError scan_literal() {
    if (cursor_.eat('0')) {
      if (is_digit(cursor_.peek())) return scan_after_leading_zero();
      if (eat_letter('x')) return scan_radix<is_hex_digit>(TokenKind::Hex, LexerError::MissingHexDigits);
      if (eat_letter('o')) return scan_radix<is_octal_digit>(TokenKind::Octal, LexerError::MissingOctalDigits);
      if (eat_letter('b')) return scan_radix<is_binary_digit>(TokenKind::Binary, LexerError::MissingBinaryDigits);
    } else if (const LexerError error = scan_digits<is_digit>(); failed(error)) {
      return error;
    }

    const size_t integer_end = cursor_.at;
    if (const LexerError error = scan_fraction_and_exponent(); failed(error)) return error;
    // Only a fraction or an exponent moves the cursor past `integer_end`: `1n` goes on to the
    // suffix, but `1.5n` and `1e3n` fail at the `n`.
    if (cursor_.at != integer_end && cursor_.peek() == 'n') return LexerError::InvalidBigInt;
    scan_bigint_suffix();
    return LexerError::None;
  }

  // `017` is octal and `019` is decimal. Neither takes separators or the BigInt suffix.
  LexerError scan_after_leading_zero() {
    bool octal = true;
    // `octal` turns false at the first 8 or 9 and stays so, yet the loop takes the whole run.
    // `019.5` goes on to its fraction, while `017.5` ends before the dot.
    for (; is_digit(cursor_.peek()); ++cursor_.at) octal = octal && is_octal_digit(cursor_.peek());
    if (!octal) return scan_fraction_and_exponent();
    kind_ = TokenKind::Octal;
    return LexerError::None;
  }

  template <bool is_radix_digit(char)>
  LexerError scan_radix(TokenKind kind, LexerError without_digits) {
    if (const LexerError error = scan_digits<is_radix_digit>(without_digits); failed(error)) return error;
    // Set before the suffix is looked for, so that `0x1Fn` ends as BigInt and not as Hex.
    kind_ = kind;
    scan_bigint_suffix();
    return LexerError::None;
  }

  LexerError scan_fraction_and_exponent() {
    if (cursor_.eat('.')) {
      if (const LexerError error = scan_digits<is_digit>(); failed(error)) return error;
    }
    if (!eat_letter('e')) return LexerError::None;
    if (!cursor_.eat('+')) cursor_.eat('-');
    return scan_digits<is_digit>(LexerError::MissingExponent);
  }

  // A run of digits, in which a single `_` may stand between two of them.
  template <bool is_radix_digit(char)>
  LexerError scan_digits(LexerError without_digits = LexerError::None) {
    // Tested ahead of the digits because a run may follow a prefix or a dot: `0x_1` and `1._5`
    // fail at the `_`.
    if (cursor_.peek() == '_') return LexerError::MisplacedSeparator;
    if (!is_radix_digit(cursor_.peek())) return without_digits;
    for (;;) {
      while (is_radix_digit(cursor_.peek())) ++cursor_.at;
      if (cursor_.peek() != '_') return LexerError::None;
      // `1_` and `1_x` stop at the `_`. Two in a row pass this test, so that `1__2` gets its own
      // error, placed at the second.
      if (cursor_.peek(1) != '_' && !is_radix_digit(cursor_.peek(1))) return LexerError::MisplacedSeparator;
      ++cursor_.at;
      if (cursor_.peek() == '_') return LexerError::ConsecutiveSeparators;
    }
  }

  void scan_bigint_suffix() {
    if (cursor_.eat('n')) kind_ = TokenKind::BigInt;
  }

  // In either case.
  bool eat_letter(char lower_case) {
    if (to_lower_case(cursor_.peek()) != lower_case) return false;
    ++cursor_.at;
    return true;
  }

  Cursor cursor_;
  TokenKind kind_ = TokenKind::Decimal;
};

}  // namespace

LexerError scan_number(Lexer& lexer, Token& token, size_t start, TokenFlags flags) {
  NumberScanner number(lexer.source, start);
  if (const LexerError error = number.scan(); failed(error)) return fail(lexer, error, number.position());
  return emit(lexer, token, number.kind(), flags, start, number.position());
}

}  // namespace kiv
