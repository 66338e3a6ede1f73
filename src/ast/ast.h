// The flat syntax tree. A node is appended after its children, so every child has a smaller index than its parent.
// Some nodes end up named by no other, such as the expression that a pattern was converted from.
#pragma once

#include <cstring>
#include <optional>
#include <span>
#include <string_view>

#include "ast/layouts.h"
#include "ast/node_store.h"
#include "ast/string_pool.h"
#include "memory/arena_vec.h"

namespace kiv {

struct Ast {
  Ast(Arena& arena, std::string_view source) : nodes(arena, source.size()), extra_data(arena), strings(arena, source) {}

  NodeKind kind(NodeId id) const { return nodes.kind(id); }
  Span span(NodeId id) const { return nodes.span(id); }

  // Whether the node is of any of the given kinds.
  template <NodeLayout... Layouts>
  bool is(NodeId id) const {
    const NodeKind actual = kind(id);
    return ((actual == Layouts::kind) || ...);
  }

  template <NodeLayout Layout>
  Layout get(NodeId id) const {
    debug_check(is<Layout>(id), "node read as another kind");
    return get_like<Layout>(id);
  }

  // For a node whose kind shares its layout with `Layout`, as all kinds of name do.
  template <NodeLayout Layout>
  Layout get_like(NodeId id) const {
    return read<Layout>(&nodes.data(id));
  }

  template <NodeLayout Layout>
  std::optional<Layout> get_if(NodeId id) const {
    if (!is<Layout>(id)) return std::nullopt;
    return get<Layout>(id);
  }

  template <PlainWords Record>
  Record get(RecordIndex<Record> record) const {
    return read<Record>(extra_data.slice(record.index, record.index + word_count<Record>).data());
  }

  std::span<const NodeId> items(NodeRun run) const { return extra_data.slice(run.start, run.end); }
  std::string_view text(StringRef ref) const { return strings.string_ref_bytes(ref); }
  // The text of any kind of identifier.
  std::string_view name(NodeId id) const { return text(get_like<IdentifierName>(id).name); }
  std::string_view source() const { return strings.source(); }

  template <NodeLayout Layout>
  [[gnu::always_inline]] NodeId push(Span span, const Layout& layout) {
    return nodes.push_node(Layout::kind, span, layout);
  }

  template <PlainWords Record>
  [[gnu::always_inline]] RecordIndex<Record> push_record(const Record& record) {
    const uint32_t index = extra_data.size();
    std::memcpy(extra_data.extend(word_count<Record>), &record, sizeof record);
    return {index};
  }

  NodeRun push_run(std::span<const NodeId> children) {
    const uint32_t start = extra_data.size();
    extra_data.append(children);
    return {start, extra_data.size()};
  }

  NodeStore nodes;
  // Child lists, and the words of records.
  ArenaVec<NodeId> extra_data;
  StringPool strings;

 private:
  template <typename T>
  static constexpr uint32_t word_count = sizeof(T) / sizeof(NodeId);

  template <typename T>
  static T read(const void* words) {
    T value;
    std::memcpy(static_cast<void*>(&value), words, sizeof value);
    return value;
  }
};

}  // namespace kiv
