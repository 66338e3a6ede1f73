/*
 * Checks the flags first, then reads the pattern under the options that they imply. The grammar
 * rules leave in the shared state what cannot be judged on the way, namely the capture count, the
 * largest back-reference and the group names, and these are compared after the last character. A
 * pattern without `u` or `v` may be read twice, each time from a fresh state.
 */
#include "regex/validator.h"

#include <cstdint>
#include <optional>

#include "memory/flags.h"
#include "regex/grammar.h"

namespace kiv::regex {
namespace {

enum class RegexFlag : uint8_t {
  HasIndices = 1 << 0,
  Global = 1 << 1,
  IgnoreCase = 1 << 2,
  Multiline = 1 << 3,
  DotAll = 1 << 4,
  Unicode = 1 << 5,
  UnicodeSets = 1 << 6,
  Sticky = 1 << 7,
};
constexpr bool is_flag_enum(RegexFlag) { return true; }
using RegexFlags = Flags<RegexFlag>;

constexpr RegexFlags unicode_modes = RegexFlag::Unicode | RegexFlag::UnicodeSets;

std::optional<RegexFlag> flag_of_letter(char letter) {
  switch (letter) {
    case 'd': return RegexFlag::HasIndices;
    case 'g': return RegexFlag::Global;
    case 'i': return RegexFlag::IgnoreCase;
    case 'm': return RegexFlag::Multiline;
    case 's': return RegexFlag::DotAll;
    case 'u': return RegexFlag::Unicode;
    case 'v': return RegexFlag::UnicodeSets;
    case 'y': return RegexFlag::Sticky;
    default: return std::nullopt;
  }
}

std::optional<RegexFlags> parse_flags(std::string_view letters) {
  RegexFlags flags;
  for (const char letter : letters) {
    const std::optional<RegexFlag> flag = flag_of_letter(letter);
    // A repeated letter is refused: in `gig` the second `g` finds its bit already set. No letters
    // at all give an empty set, which is valid.
    if (!flag || flags.has(*flag)) return std::nullopt;
    flags |= *flag;
  }
  if (flags.has_all(unicode_modes)) return std::nullopt;
  return flags;
}

enum class Verdict : uint8_t { Invalid, Valid, NeedsNamedGroups };

// Under `u`, `\2(a)` leaves a largest back-reference of 2 against one capture, so it is invalid.
// Without `u` or `v` the largest stays 0 and passes.
Verdict check_pattern(std::string_view pattern, RegexOptions options) {
  RegexParseState state(pattern, options);
  if (!parse_regex_pattern(state)) return Verdict::Invalid;
  // With `named_groups` off no `\k` is recorded, so a name in the table comes from a definition.
  if (!options.named_groups && !state.group_names.empty()) return Verdict::NeedsNamedGroups;

  // A reference may stand before its group, so references are judged last.
  const bool references_resolve = state.max_backreference <= state.capture_count && state.group_names.all_defined();
  return references_resolve ? Verdict::Valid : Verdict::Invalid;
}

}  // namespace

bool is_valid_literal(std::string_view pattern, std::string_view flags) {
  const std::optional<RegexFlags> parsed_flags = parse_flags(flags);
  if (!parsed_flags) return false;

  // True when either mode is set; `parse_flags` has refused the two together.
  const bool unicode = parsed_flags->has(unicode_modes);
  const bool unicode_sets = parsed_flags->has(RegexFlag::UnicodeSets);
  Verdict verdict = check_pattern(pattern, {.unicode = unicode, .unicode_sets = unicode_sets, .named_groups = unicode});
  // Under Annex B, one named group anywhere changes the meaning of every `\k`, even of those before it.
  if (verdict == Verdict::NeedsNamedGroups) verdict = check_pattern(pattern, {.named_groups = true});
  return verdict == Verdict::Valid;
}

}  // namespace kiv::regex
