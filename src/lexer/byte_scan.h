// Searches through the source. Each takes a block at a time while a whole block remains, and single bytes after that,
// so none reads past the end. `from` is at most the source's length, which is also the result when nothing is found.
#pragma once

#include <cstddef>
#include <string_view>

#include "lexer/characters.h"
#include "unicode/byte_block.h"

namespace kiv {

inline bool has_block_at(std::string_view source, size_t at) { return at + block_size <= source.size(); }

// The source from `at` on.
inline std::string_view text_at(std::string_view source, size_t at) { return {source.data() + at, source.size() - at}; }

template <char... wanted>
[[gnu::always_inline]] inline size_t find_any_of(std::string_view source, size_t from) {
  for (; has_block_at(source, from); from += block_size) {
    const ByteBlock block(&source[from]);
    if (const auto hits = (block.is(wanted) | ...); hits.any()) return from + hits.first_hit();
  }
  while (from < source.size() && ((source[from] != wanted) && ...)) ++from;
  return from;
}

template <char... skipped>
[[gnu::always_inline]] inline size_t skip_any_of(std::string_view source, size_t from) {
  for (; has_block_at(source, from); from += block_size) {
    const ByteBlock block(&source[from]);
    if (const size_t run = (block.is(skipped) | ...).first_miss(); run < block_size) return from + run;
  }
  while (from < source.size() && ((source[from] == skipped) || ...)) ++from;
  return from;
}

// After a line break, further ones change nothing, so they are skipped together with the indentation.
inline size_t skip_blank_run(std::string_view source, size_t from) {
  return skip_any_of<' ', '\t', '\n', '\r'>(source, from);
}

inline size_t skip_ascii_identifier_parts(std::string_view source, size_t from) {
  for (; has_block_at(source, from); from += block_size) {
    const ByteBlock block(&source[from]);
    const size_t run = (block.is_letter() | block.is_digit() | block.is('_') | block.is('$')).first_miss();
    if (run < block_size) return from + run;
  }
  while (from < source.size() && is_ascii_identifier_part(source[from])) ++from;
  return from;
}

// The first byte that is not plain content of a string: its closing quote, a backslash or a line break.
template <char quote>
[[gnu::always_inline]] inline size_t find_string_stop(std::string_view source, size_t from) {
  return find_any_of<quote, '\\', '\n', '\r'>(source, from);
}

// The first line terminator, or the first of `others`.
template <char... others>
[[gnu::always_inline]] inline size_t find_line_end(std::string_view source, size_t from) {
  for (;; ++from) {
    from = find_any_of<'\n', '\r', separator_lead, others...>(source, from);
    if (from == source.size() || source[from] != separator_lead) return from;
    if (starts_with_separator(text_at(source, from))) return from;
  }
}

// The star of the first `*/`.
inline size_t find_comment_close(std::string_view source, size_t from) {
  const auto closers_at = [&](size_t at) {
    return ByteBlock(&source[at]).is('*') & ByteBlock(&source[at + 1]).is('/');
  };
  // Comments are long, and two blocks a turn halve the number of tests.
  for (; has_block_at(source, from + block_size + 1); from += 2 * block_size) {
    const auto front = closers_at(from);
    const auto back = closers_at(from + block_size);
    if ((front | back).any()) return from + (front.any() ? front.first_hit() : block_size + back.first_hit());
  }
  while (from < source.size() && !text_at(source, from).starts_with("*/")) ++from;
  return from;
}

}  // namespace kiv
