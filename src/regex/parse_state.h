// What the grammar rules share during one reading of a pattern.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "memory/scoped_value.h"
#include "regex/cursor.h"
#include "regex/group_names.h"

namespace kiv::regex {

// Groups and classes, counted together, nest at most this deep. A deeper pattern is invalid.
inline constexpr uint32_t max_nesting_depth = 1024;

struct RegexOptions {
  bool unicode = false;       // The u or the v flag. Without either, the lenient grammar of Annex B applies.
  bool unicode_sets = false;  // The v flag.
  bool named_groups = false;  // `\k` begins a reference to a group, rather than standing for the letter.
};

struct RegexParseState {
  RegexParseState(std::string_view pattern, RegexOptions in_force) : cursor(pattern), options(in_force) {}

  // No group opens inside a class, so outside of classes `depth` is the number of open groups.
  std::span<const DisjunctionFrame> open_frames() const { return std::span(frames).first(depth + 1); }

  Cursor cursor;
  const RegexOptions options;
  uint32_t depth = 0;
  uint32_t capture_count = 0;
  uint32_t max_backreference = 0;
  GroupNames group_names;
  std::array<DisjunctionFrame, max_nesting_depth + 1> frames;  // By depth; uninitialised beyond it.
};

// Runs `rule` one level deeper, or fails when that is too deep. Every cycle of recursion passes through here.
template <typename Result>
Result parse_nested(RegexParseState& p, Result (&rule)(RegexParseState&)) {
  if (p.depth == max_nesting_depth) return {};
  const ScopedValue deeper(p.depth, p.depth + 1);
  return rule(p);
}

}  // namespace kiv::regex
