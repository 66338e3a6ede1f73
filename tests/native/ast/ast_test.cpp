/*
 * Pins down how a syntax tree is stored: nodes in columns of span, kind and four data words, lists
 * and records in shared extra data, and strings in a pool whose offsets continue after the
 * source's. Nodes go in through typed pushes and are compared as raw words too, so a changed field
 * order shows here. Each test has its own arena for the tree or pool to allocate from.
 */
#include "ast/ast.h"

#include <gmock/gmock.h>

#include <array>
#include <string>

namespace kiv {
namespace {

using testing::ElementsAre;

// The word of a node field that was left unset.
constexpr uint32_t absent = 0xFFFF'FFFF;

TEST(NodeStore, KeepsAllThreeColumnsWhileGrowing) {
  Arena arena;
  Ast ast(arena, "");
  constexpr uint32_t count = 1000;
  for (uint32_t i = 0; i < count; ++i) {
    const Span span{i, i + 1};
    const NodeId id = i % 2 == 0 ? ast.push(span, ThrowStatement{NodeId{i}}) : ast.push(span, SpreadElement{NodeId{i}});
    ASSERT_EQ(id, NodeId{i});
  }
  for (uint32_t i = 0; i < count; ++i) {
    ASSERT_EQ(ast.span(NodeId{i}), (Span{i, i + 1}));
    ASSERT_EQ(ast.kind(NodeId{i}), i % 2 == 0 ? NodeKind::ThrowStatement : NodeKind::SpreadElement);
    ASSERT_THAT(ast.nodes.data(NodeId{i}).words, ElementsAre(i, 0, 0, 0));
  }
}

TEST(NodeStore, LeavesNothingOfATruncatedNode) {
  Arena arena;
  Ast ast(arena, "");
  ast.push({}, ForStatement{.body = NodeId{9}});
  EXPECT_THAT(ast.nodes.data(NodeId{0}).words, ElementsAre(absent, absent, absent, 9));

  ast.nodes.truncate(0);
  // The loop node left a 9 in the last word of this slot, so a push has to write all four words,
  // not just those its type uses.
  ast.push({}, YieldExpression{.delegate = true});
  EXPECT_THAT(ast.nodes.data(NodeId{0}).words, ElementsAre(absent, 1, 0, 0));
}

// When the estimate falls short, the store grows to what its density so far projects for the whole source, with a
// quarter more, and by two to eight times.
TEST(NodeStore, GrowsByTheDensityOfTheNodesSoFar) {
  const std::string source(1000, ' ');
  struct Case {
    Offset reached;  // Where the first 100 nodes end.
    uint32_t capacity;
  };
  // Reaching 400 of 1000 bytes projects 100 * 1000 / 400 = 250 nodes, and a quarter more makes
  // 312. At 900 the result, 138, is less than double, so 200 it is; at 50 it is 2500, cut to eight
  // times, 800. Nodes that end at 0 give no density to divide by, and the capacity doubles.
  for (const auto [reached, capacity] : {Case{400, 312}, Case{900, 200}, Case{50, 800}, Case{0, 200}}) {
    Arena arena;
    Ast ast(arena, source);
    ast.nodes.reserve(100);
    // The 101st push outgrows the reserve.
    for (uint32_t i = 0; i <= 100; ++i) ast.push({0, reached}, ThrowStatement{});
    EXPECT_EQ(ast.nodes.capacity(), capacity) << "nodes up to " << reached;
  }
}

TEST(NodeStore, ClampsAnEstimateBeyondItsLimit) {
  Arena arena;
  NodeStore nodes(arena);
  nodes.reserve(100);
  EXPECT_EQ(nodes.capacity(), 100u);
  nodes.reserve(SIZE_MAX);
  EXPECT_EQ(nodes.capacity(), NodeStore::max_capacity);
}

TEST(Ast, KeepsRunsAndRecordsInTheExtraData) {
  Arena arena;
  Ast ast(arena, "");
  const NodeRun arguments = ast.push_run(std::array{NodeId{5}, NodeId{6}});
  const NodeId id = ast.push(
      {}, CallExpression{
              .callee = NodeId{4}, .optional = true, .record = ast.push_record(CallExpression::Record{arguments})});

  EXPECT_THAT(ast.nodes.data(id).words, ElementsAre(4, absent, 1, 2));
  // The run's two ids come first, and the record follows at index 2 with the run's bounds, 0 and
  // 2.
  EXPECT_THAT(ast.items({0, 4}), ElementsAre(NodeId{5}, NodeId{6}, NodeId{0}, NodeId{2}));
  EXPECT_THAT(ast.items(ast.get(ast.get<CallExpression>(id).record).arguments), ElementsAre(NodeId{5}, NodeId{6}));
}

TEST(StringPool, StoresEachTextOnceBehindTheSource) {
  Arena arena;
  StringPool pool(arena, "0123456abc");
  EXPECT_EQ(pool.intern(""), (StringRef{0, 0}));
  // The source has this text at 7, but interning doesn't look there: new text starts at 10, the
  // source's length.
  EXPECT_EQ(pool.intern("ab"), (StringRef{10, 12}));
  EXPECT_EQ(pool.intern("cd"), (StringRef{12, 14}));
  EXPECT_EQ(pool.intern("ab"), (StringRef{10, 12}));
  EXPECT_EQ(pool.extra(), "abcd");

  EXPECT_EQ(pool.string_ref_bytes({8, 10}), "bc");
  EXPECT_EQ(pool.string_ref_bytes({10, 12}), "ab");
  EXPECT_EQ(pool.string_ref_bytes({10, 10}), "");
}

TEST(StringPool, FindsTextsAgainAfterGrowing) {
  Arena arena;
  StringPool pool(arena, "");
  std::vector<StringRef> refs;
  for (int i = 0; i < 2000; ++i) refs.push_back(pool.intern(std::to_string(i)));
  for (int i = 0; i < 2000; ++i) {
    ASSERT_EQ(pool.intern(std::to_string(i)), refs[i]);
    ASSERT_EQ(pool.string_ref_bytes(refs[i]), std::to_string(i));
  }
}

TEST(StringPool, ThrowsWhenOffsetsRunOut) {
  Arena arena;
  // Interning reads only the length of the source.
  StringPool pool(arena, std::string_view(std::string_view("").data(), 0xFFFF'FFFD));
  EXPECT_EQ(pool.intern("ab"), (StringRef{0xFFFF'FFFD, 0xFFFF'FFFF}));
  // One more byte would end at 2^32, which a 32-bit offset can't hold.
  EXPECT_THROW(pool.intern("c"), SizeLimitError);
}

}  // namespace
}  // namespace kiv
