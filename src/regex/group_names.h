// The names of one pattern's groups: which are defined, which are only referred to, and whether a name may be repeated.
#pragma once

#include <boost/unordered/unordered_flat_map.hpp>
#include <optional>
#include <span>
#include <string>

namespace kiv::regex {

// A disjunction whose end is still to come: where it starts in the pattern, and where its current alternative does.
struct DisjunctionFrame {
  const char* start;
  const char* alternative_start;
};

class GroupNames {
 public:
  // Records a group whose name starts at `position`, inside `frames` (the outermost first). False when an earlier group
  // of the same name can take part in one match with it.
  [[nodiscard]] bool define(std::string name, const char* position, std::span<const DisjunctionFrame> frames);
  void refer_to(std::string name);

  bool empty() const { return latest_definitions_.empty(); }
  bool all_defined() const;

 private:
  boost::unordered_flat_map<std::string, std::optional<const char*>> latest_definitions_;
};

}  // namespace kiv::regex
