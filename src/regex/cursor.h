// A position in a pattern's text. Every read of the text goes through it, and none passes the end. A rule that may have
// to go back reads ahead in a copy, and keeps the copy only when it succeeds.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "unicode/utf8.h"

namespace kiv::regex {

class Cursor {
 public:
  explicit Cursor(std::string_view text) : next_(text.data()), end_(text.data() + text.size()) {}

  const char* position() const { return next_; }
  bool at_end() const { return next_ == end_; }

  // The byte `ahead` places further on, or NUL past the end. No rule gives NUL a meaning of its own.
  char peek(size_t ahead = 0) const { return ahead < rest().size() ? next_[ahead] : '\0'; }
  bool at(char expected) const { return peek() == expected; }
  bool at(std::string_view expected) const { return rest().starts_with(expected); }

  // Steps over bytes that the caller has seen to be there.
  void skip(size_t count = 1) { next_ += count; }
  char take() { return *next_++; }

  bool eat(char expected) { return eat(std::string_view(&expected, 1)); }
  bool eat(std::string_view expected) {
    if (!at(expected)) return false;
    skip(expected.size());
    return true;
  }

  template <typename Predicate>
  std::string_view take_while(Predicate matches) {
    const char* const start = next_;
    next_ = std::find_if_not(next_, end_, matches);
    return {start, next_};
  }

  // A byte that begins no well-formed UTF-8 sequence reads as U+FFFD, as it does once the source is decoded.
  std::optional<char32_t> take_code_point() {
    if (at_end()) return std::nullopt;
    if (is_ascii(*next_)) return take();
    const auto decoded = decode_utf8_char(rest(), 0);
    skip(decoded ? decoded->width : 1);
    return decoded ? decoded->code_point : U'\uFFFD';
  }

 private:
  std::string_view rest() const { return {next_, end_}; }

  const char* next_;
  const char* end_;
};

}  // namespace kiv::regex
