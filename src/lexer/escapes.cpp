#include "lexer/escapes.h"

#include <algorithm>

#include "unicode/utf8.h"

namespace kiv {
namespace {

std::optional<char32_t> parse_hex_digits(Cursor& cursor, size_t count) {
  char32_t value = 0;
  for (; count > 0; --count, ++cursor.at) {
    if (!is_hex_digit(cursor.peek())) return std::nullopt;
    value = value * 16 + digit_value(cursor.peek());
  }
  return value;
}

// Any number of leading zeros is allowed.
std::optional<char32_t> parse_braced_digits(Cursor& cursor) {
  char32_t value = 0;
  do {
    const auto digit = parse_hex_digits(cursor, 1);
    if (!digit) return std::nullopt;
    value = value * 16 + *digit;
    if (value > max_code_point) return std::nullopt;
  } while (!cursor.eat('}'));
  return value;
}

// Reads `xHH`. When the escape is malformed the cursor stays where it was.
std::optional<char32_t> parse_hex_escape(Cursor& cursor) {
  Cursor ahead = cursor;
  const auto value = ahead.eat('x') ? parse_hex_digits(ahead, 2) : std::nullopt;
  if (value) cursor.at = ahead.at;
  return value;
}

// Up to three digits, as long as the value fits a byte.
char32_t parse_legacy_octal_escape(Cursor& cursor) {
  const size_t end = cursor.at + (cursor.peek() <= '3' ? 3 : 2);
  char32_t value = 0;
  for (; cursor.at < end && is_octal_digit(cursor.peek()); ++cursor.at) value = value * 8 + digit_value(cursor.peek());
  return value;
}

// The two halves of a surrogate pair are validated together.
LexerError validate_unicode_escape(Cursor& cursor) {
  const auto first = parse_unicode_escape(cursor);
  if (!first) return LexerError::InvalidUnicodeEscape;
  if (is_high_surrogate(*first) && cursor.rest().starts_with("\\u")) {
    ++cursor.at;
    const auto second = parse_unicode_escape(cursor);
    if (!second) return LexerError::InvalidUnicodeEscape;
    if (is_low_surrogate(*second)) return LexerError::None;
  }
  if (is_surrogate(*first)) cursor.flags |= TokenFlag::LoneSurrogate;
  return LexerError::None;
}

constexpr char single_character_escape(char letter) {
  switch (letter) {
    case 'b': return '\b';
    case 't': return '\t';
    case 'n': return '\n';
    case 'v': return '\v';
    case 'f': return '\f';
    case 'r': return '\r';
    default: return letter;
  }
}

// Cooked text under way. No escape is shorter than what it stands for, so room for the source text is enough.
class CookedText {
 public:
  explicit CookedText(char* room) : begin_(room), end_(room) {}

  std::string_view view() const { return {begin_, static_cast<size_t>(end_ - begin_)}; }

  void append(std::string_view bytes) { end_ = std::copy(bytes.begin(), bytes.end(), end_); }
  void push_byte(char byte) { *end_++ = byte; }

  // A low surrogate joins a high one right before it, however the two were spelled.
  void push_code_point(char32_t code_point) {
    if (is_low_surrogate(code_point)) {
      if (const auto high = pop_high_surrogate()) code_point = combine_surrogates(*high, code_point);
    }
    end_ = encode_utf8(code_point, end_);
  }

 private:
  std::optional<char32_t> pop_high_surrogate() {
    const auto high = high_surrogate_at_end(view());
    if (high) end_ -= surrogate_width;
    return high;
  }

  char* begin_;
  char* end_;
};

// The cursor is past the backslash.
void decode_escape(Cursor& cursor, CookedText& cooked) {
  if (cursor.at_end()) return;
  if (const size_t line_continuation = line_terminator_length(cursor.rest())) {
    cursor.at += line_continuation;
  } else if (is_octal_digit(cursor.peek())) {
    cooked.push_code_point(parse_legacy_octal_escape(cursor));
  } else if (const auto code_point = cursor.peek() == 'x' ? parse_hex_escape(cursor) : parse_unicode_escape(cursor)) {
    cooked.push_code_point(*code_point);
  } else {
    // The other bytes of a longer character follow as plain text.
    cooked.push_byte(single_character_escape(cursor.peek()));
    ++cursor.at;
  }
}

}  // namespace

std::optional<char32_t> parse_unicode_escape(Cursor& cursor) {
  Cursor ahead = cursor;
  if (!ahead.eat('u')) return std::nullopt;
  const auto value = ahead.eat('{') ? parse_braced_digits(ahead) : parse_hex_digits(ahead, 4);
  if (value) cursor.at = ahead.at;
  return value;
}

LexerError validate_escape(Cursor& cursor, EscapeContext context) {
  cursor.flags |= TokenFlag::Escaped;
  ++cursor.at;
  if (cursor.at_end()) return LexerError::UnterminatedString;

  const char first = cursor.peek();
  if (first == 'u') return validate_unicode_escape(cursor);
  if (first == 'x') return parse_hex_escape(cursor) ? LexerError::None : LexerError::InvalidHexEscape;
  if (context == EscapeContext::Template && is_digit(first) && (first != '0' || is_digit(cursor.peek(1)))) {
    return LexerError::InvalidOctalEscape;
  }
  cursor.at += cursor.rest().starts_with("\r\n") ? 2 : 1;
  return LexerError::None;
}

std::string_view decode_escapes(std::string_view text, ArenaVec<char>& buffer) {
  buffer.clear();
  CookedText cooked(buffer.extend(text.size()));
  for (Cursor cursor{text, 0};;) {
    const size_t stop = find_any_of<'\\', '\r'>(text, cursor.at);
    cooked.append(cursor.rest().substr(0, stop - cursor.at));
    cursor.at = stop;
    if (cursor.at_end()) return cooked.view();
    if (cursor.eat('\\')) {
      decode_escape(cursor, cooked);
    } else {
      cooked.push_byte('\n');
      cursor.at += line_terminator_length(cursor.rest());
    }
  }
}

}  // namespace kiv
