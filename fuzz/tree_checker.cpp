/*
 * Ends the process at the first broken rule of a parse result. The kind of a node picks a layout,
 * the layout is rebuilt from the node's raw bytes, and the type of each field picks the
 * `check_field` overload that judges it. Records in `extra_data` take the same path, held to the
 * node that refers to them. Once the nodes have passed, the comments, the options and the
 * diagnostics are checked against the same result.
 */
#include "tree_checker.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

#include "memory/failure.h"

namespace kiv {
namespace {

using Bytes = std::span<const std::byte>;

// Converts to any type, and so learns the type of the field that it initialises.
template <typename Visitor>
struct FieldProbe {
  Visitor& visitor;
  // A reference, because the probes are copied freely: all copies must move one shared cursor, or
  // each would read the first field again.
  Bytes& rest;

  template <typename Field>
  operator Field() const {
    Field field;
    std::memcpy(static_cast<void*>(&field), rest.data(), sizeof field);
    rest = rest.subspan(sizeof field);
    visitor.check_field(field);
    return field;
  }
};

// Layouts have no hidden padding, so initialising one from as many probes as it has fields reads each field in turn.
// That way the checker needs no list of fields of its own.
template <typename Layout, typename Probe, typename... Probes>
void probe_fields(Probe probe, Probes... probes) {
  // Tries one probe more until the layout takes no more. `MetaProperty` accepts two but not three,
  // so it is read with two. A `NodeRun` or an `Unused` counts as one field, since a probe converts
  // to it whole.
  if constexpr (requires { Layout{probe, probes..., probe}; }) {
    probe_fields<Layout>(probe, probes..., probe);
  } else {
    // Braces evaluate their elements from left to right, which keeps the cursor in step with the
    // order of the fields. The value itself is dropped; the checks happen inside the conversions.
    static_cast<void>(Layout{probe, probes...});
  }
}

// `end` may equal the size, so an empty span at the very end of the source passes.
bool lies_in_source(const Ast& ast, Span span) { return span.start <= span.end && span.end <= ast.source().size(); }

class NodeChecker {
 public:
  NodeChecker(const Ast& ast, NodeId id) : ast_(ast), id_(id) {}

  void check_node() const {
    require(lies_in_source(ast_, ast_.span(id_)), "span out of range");
    const Bytes data = std::as_bytes(std::span(ast_.nodes.data(id_).words));
    switch (ast_.kind(id_)) {
#define KIV_CHECK_KIND(name) \
  case NodeKind::name: return check_fields<name>(data);
      KIV_NODE_KINDS(KIV_CHECK_KIND)
#undef KIV_CHECK_KIND
    }
    // Reached only when the stored kind matches no name in the list, as each generated case
    // returns.
    fatal("unknown node kind");
  }

  // Also keeps the child within the node array and rules out cycles. `array_hole` is the largest
  // index, so it fails here unless the caller lets it through.
  void check_field(NodeId child) const { require(child < id_, "child not before its parent"); }

  void check_field(OptionalNodeId child) const {
    if (child) check_field(*child);
  }

  void check_field(NodeRun run) const {
    // Must come before `items`, which slices `extra_data` with these bounds.
    require(run.start <= run.end && run.end <= ast_.extra_data.size(), "run out of range");
    for (const NodeId child : ast_.items(run)) {
      // Holes pass in the two array kinds only; in a run of another kind a hole is judged as a
      // child and fails.
      if (child != array_hole || !ast_.is<ArrayExpression, ArrayPattern>(id_)) check_field(child);
    }
  }

  template <typename Record>
  void check_field(RecordIndex<Record> record) const {
    // Summed in 64 bits, so that a huge index can't wrap round: 0xFFFFFFFF plus 3 words would come
    // out as 2 in 32 bits and pass.
    const uint64_t end = uint64_t{record.index} + sizeof(Record) / sizeof(NodeId);
    require(end <= ast_.extra_data.size(), "record out of range");
    check_fields<Record>(std::as_bytes(ast_.extra_data.slice(record.index, static_cast<uint32_t>(end))));
  }

  // A text lies wholly in the source or wholly beyond it. With a source of 100 bytes and 20 extra
  // ones, 95 to 100 and 100 to 120 pass, but 95 to 105 crosses the border and fails.
  void check_field(StringRef text) const {
    const size_t bias = ast_.source().size();
    const size_t limit = text.start < bias ? bias : bias + ast_.strings.extra().size();
    require(text.start <= text.end && text.end <= limit, "text out of range");
  }

  template <size_t Count>
  void check_field(const Unused<Count>& unused) const {
    check_unused(std::as_bytes(std::span(&unused, 1)));
  }

  // UndefinedBehaviorSanitizer catches a flag that is neither 0 nor 1.
  template <typename Plain>
  void check_field(Plain /*field*/) const {
    // A field of class type without an overload of its own lands here and stops the build, so a
    // new type can't go unchecked unnoticed.
    static_assert(std::is_scalar_v<Plain> || std::is_same_v<Plain, Float64>, "a new type of field needs a check");
  }

 private:
  // The probes shorten this function's own copy of `bytes`, so what is left afterwards is the part
  // that the layout doesn't cover: 12 of the 16 bytes for a `BooleanLiteral`, none for a record,
  // whose slice has its exact size.
  template <typename Layout>
  void check_fields(Bytes bytes) const {
    probe_fields<Layout>(FieldProbe<const NodeChecker>{*this, bytes});
    check_unused(bytes);
  }

  void check_unused(Bytes bytes) const {
    require(std::ranges::all_of(bytes, [](std::byte byte) { return byte == std::byte{0}; }), "unused byte not zero");
  }

  void require(bool holds, const char* problem) const {
    if (!holds) fatal(fmt::format("node {} ({}): {}", index_of(id_), node_kind_name(ast_.kind(id_)), problem));
  }

  const Ast& ast_;
  NodeId id_;
};

void check_comments(const ParseResult& result) {
  Offset previous_end = 0;
  for (const Comment& comment : result.comments) {
    check(lies_in_source(result.ast, comment.span), "comment out of range");
    // Comments may touch but not overlap: after one that ends at 10, the next may start at 10 but
    // not at 9.
    check(previous_end <= comment.span.start, "comments out of order");
    previous_end = comment.span.end;
  }
}

// An option that is on permits its nodes or comments but doesn't demand them; only an option that
// is off is tested.
void check_options_hold(const ParseResult& result, ParserOptions options) {
  const auto is_parenthesized = [](NodeKind kind) {
    return kind == NodeKind::ParenthesizedExpression || kind == NodeKind::TsParenthesizedType;
  };
  check(options.preserve_parens || std::ranges::none_of(result.ast.nodes.kinds(), is_parenthesized),
        "parentheses kept against the options");
  check(options.collect_comments || result.comments.empty(), "comments collected against the options");
}

void check_diagnostic(const Ast& ast, const Diagnostic& diagnostic) {
  const auto check_span = [&](Span span) {
    if (!lies_in_source(ast, span)) fatal(fmt::format("span out of range: {}", diagnostic.message.view()));
  };
  check(!diagnostic.message.empty(), "diagnostic without a message");
  check_span(diagnostic.span);
  for (const DiagnosticLabel& label : diagnostic.labels) check_span(label.span);
}

}  // namespace

void check_tree(const ParseResult& result, ParserOptions options) {
  const Ast& ast = result.ast;
  // Adding 1 to the index, rather than taking 1 from the size, avoids wrapping round on an empty
  // tree.
  check(index_of(result.program()) + 1 == ast.nodes.size(), "the Program is not the last node");
  check(result.source_type != SourceType::Unambiguous, "the source type is not resolved");
  for (uint32_t index = 0; index < ast.nodes.size(); ++index) NodeChecker(ast, NodeId{index}).check_node();
  check_comments(result);
  check_options_hold(result, options);
  for (const Diagnostic& diagnostic : result.diagnostics) check_diagnostic(ast, diagnostic);
}

}  // namespace kiv
