// What every grammar rule needs: the parser's record, the cursor, diagnostics, guards and the ways to build a node.
//
// A rule is entered at its first token and returns with the token after its last as the current one. The order in which
// rules append nodes, runs and records is visible in the buffer.
#pragma once

#include <span>

#include "memory/scoped_value.h"
#include "parser/cursor.h"
#include "parser/diagnostics.h"
#include "parser/nesting.h"
#include "parser/result.h"
#include "parser/state.h"

namespace kiv {

// Changes the context until the end of the scope.
class [[nodiscard]] ContextScope : ScopedValue<ParserContext> {
 public:
  ContextScope(Parser& p, ParserContext context) : ScopedValue(p.context, context) {}
};

// Gathers the children of one list. Lists nest, so they share one stack, and each becomes a run when it is complete.
class ListBuilder {
 public:
  explicit ListBuilder(Parser& p) : p_(p), mark_(p.scratch.size()) {}
  ListBuilder(const ListBuilder&) = delete;
  ListBuilder& operator=(const ListBuilder&) = delete;
  ~ListBuilder() { p_.scratch.truncate(mark_); }

  void push(NodeId child) { p_.scratch.push(child); }
  Status push(Parsed child) {
    TRY(child);
    push(child.value());
    return success;
  }

  uint32_t size() const { return p_.scratch.size() - mark_; }
  std::span<const NodeId> items() const { return p_.scratch.slice(mark_, p_.scratch.size()); }
  [[gnu::always_inline]] NodeRun copy_to_extra() const {
    ArenaVec<NodeId>& extra_data = p_.ast.extra_data;
    const uint32_t start = extra_data.size();
    extra_data.append_tail(p_.scratch, mark_);
    return {start, extra_data.size()};
  }

 private:
  Parser& p_;
  uint32_t mark_;
};

// From `start` to the end of the last token consumed.
inline Span span_from(const Parser& p, Offset start) { return {start, p.lexer.previous_end}; }

// Appends a node that ends with the last token consumed.
template <NodeLayout Layout>
[[gnu::always_inline]] inline NodeId finish(Parser& p, Offset start, const Layout& layout) {
  return p.ast.push(span_from(p, start), layout);
}

// Appends the record of a node, which comes right before the node itself.
template <NodeLayout Layout>
[[gnu::always_inline]] inline auto record(Parser& p, const typename Layout::Record& fields) {
  return p.ast.push_record(fields);
}

// Consumes the current token as the whole of a node.
template <NodeLayout Layout>
[[gnu::always_inline]] inline Parsed parse_single_token(Parser& p, const Layout& layout = {}) {
  const Offset start = p.token.start;
  TRY(bump_token(p));
  return finish(p, start, layout);
}

}  // namespace kiv
