#include "regex/group_names.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace kiv::regex {
namespace {

// Whether a `|` of the innermost disjunction that holds both `earlier` and the current position stands between them.
bool is_in_other_alternative(const char* earlier, std::span<const DisjunctionFrame> frames) {
  const auto opened_later = std::partition_point(frames.begin(), frames.end(),
                                                 [&](const DisjunctionFrame& frame) { return frame.start <= earlier; });
  return earlier < std::prev(opened_later)->alternative_start;
}

}  // namespace

// Looking at the latest definition is enough: a group that excludes it also excludes all that it excluded.
bool GroupNames::define(std::string name, const char* position, std::span<const DisjunctionFrame> frames) {
  const std::optional<const char*> earlier = std::exchange(latest_definitions_[std::move(name)], position);
  return !earlier || is_in_other_alternative(*earlier, frames);
}

void GroupNames::refer_to(std::string name) { latest_definitions_.try_emplace(std::move(name)); }

bool GroupNames::all_defined() const {
  return std::all_of(latest_definitions_.begin(), latest_definitions_.end(),
                     [](const auto& entry) { return entry.second.has_value(); });
}

}  // namespace kiv::regex
