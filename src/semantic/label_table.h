// The labelled statements that enclose the node being visited, found by name. A search of the parent stack would make
// each of many nested labels look at all those around it.
#pragma once

#include <optional>
#include <string_view>

#include "ast/layouts/fields.h"
#include "memory/hash_table.h"

namespace kiv::semantic {

struct EnclosingLabel {
  NodeId statement;
  // Of the parent stack when the statement was entered: a jump reaches the label only from the same function.
  uint32_t function_depth;
};

class LabelTable {
 public:
  explicit LabelTable(Arena& arena) : innermost_(ArenaAllocator<char>(arena)) {}

  // The innermost statement with the label, in this function or around it.
  std::optional<EnclosingLabel> find(std::string_view name) const {
    const auto entry = innermost_.find(name);
    if (entry == innermost_.end()) return {};
    return entry->second;
  }

 private:
  friend class EnteredLabel;
  ArenaMap<std::string_view, EnclosingLabel> innermost_;
};

// Keeps a label in the table, in front of any of the same name around it.
class [[nodiscard]] EnteredLabel {
 public:
  EnteredLabel(LabelTable& table, std::string_view name, EnclosingLabel label)
      : table_(table), name_(name), outer_(table.find(name)) {
    table_.innermost_.insert_or_assign(name, label);
  }
  EnteredLabel(const EnteredLabel&) = delete;
  EnteredLabel& operator=(const EnteredLabel&) = delete;
  ~EnteredLabel() {
    if (outer_) {
      table_.innermost_.insert_or_assign(name_, *outer_);
    } else {
      table_.innermost_.erase(name_);
    }
  }

 private:
  LabelTable& table_;
  std::string_view name_;
  std::optional<EnclosingLabel> outer_;
};

}  // namespace kiv::semantic
