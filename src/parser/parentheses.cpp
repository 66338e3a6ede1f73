#include "parser/parentheses.h"

#include "memory/hash_table.h"

namespace kiv {
namespace {

// Going from the comments to the parentheses, and not the other way, keeps a long row of comments from being walked
// once for each pair of parentheses after it.
class AnchorMoves {
 public:
  explicit AnchorMoves(Arena& arena) : leading_(ArenaAllocator<char>(arena)), trailing_(ArenaAllocator<char>(arena)) {}

  void add(Span outer, Span inner) {
    leading_.emplace(outer.start, inner.start);
    trailing_.emplace(outer.end, inner.end);
  }

  void apply(Comment& comment) const {
    const auto& moves = comment.placement == CommentPlacement::Leading ? leading_ : trailing_;
    if (const auto move = moves.find(comment.anchor); move != moves.end()) comment.anchor = move->second;
  }

 private:
  ArenaMap<Offset, Offset> leading_;
  ArenaMap<Offset, Offset> trailing_;
};

OptionalNodeId inside_parentheses(const Ast& ast, NodeId node) {
  if (const auto parenthesized = ast.get_if<ParenthesizedExpression>(node)) return parenthesized->expression;
  if (const auto parenthesized = ast.get_if<TsParenthesizedType>(node)) return parenthesized->type;
  return {};
}

}  // namespace

void strip_parentheses(Ast& ast, ArenaVec<Comment>& comments) {
  AnchorMoves moves(comments.arena());
  // Children come first, so the inner pair of `((a))` is gone by the time the outer one is met.
  for (uint32_t index = 0; index < ast.nodes.size(); ++index) {
    const NodeId node{index};
    const OptionalNodeId inner = inside_parentheses(ast, node);
    if (!inner) continue;
    if (!comments.empty()) moves.add(ast.span(node), ast.span(*inner));
    ast.nodes.overwrite_with_copy(node, *inner);
  }
  for (Comment& comment : comments) moves.apply(comment);
}

}  // namespace kiv
