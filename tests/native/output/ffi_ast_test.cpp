/*
 * Builds small parse results by hand, lays each out as one byte buffer and compares its bytes or
 * its size with what the test works out. ffi_ast_size fixes the buffer's length, then
 * write_ffi_ast fills it. Spans turn from UTF-8 bytes into UTF-16 units on the way, while the
 * lengths of texts stay in bytes.
 */
#include "output/ffi_ast.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace kiv {
namespace {

using namespace std::string_literals;

constexpr uint32_t absent = 0xFFFF'FFFF;

// Puts the lowest byte first whatever the host's byte order, so 11 gives 0B 00 00 00.
std::string words(std::initializer_list<uint32_t> values) {
  std::string bytes;
  for (const uint32_t value : values) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
  }
  return bytes;
}

ParseResult empty_result(Arena& arena, std::string_view source) {
  return {.ast = Ast(arena, source),
          .root = {},
          .comments = ArenaVec<Comment>(arena),
          .source_type = SourceType::CommonJs,
          .lang = Lang::Tsx,
          .diagnostics = {}};
}

void add_program(ParseResult& result) {
  const Span all{0, static_cast<Offset>(result.ast.source().size())};
  result.root = result.ast.push(all, Program{.record = result.ast.push_record(Program::Record{})});
}

// Starts from bytes that no field holds, so one that the writer skips shows.
std::string serialise(const ParseResult& result, uint32_t source_length_utf16) {
  std::string bytes(ffi_ast_size(result), '\xAA');
  write_ffi_ast(result, source_length_utf16, std::as_writable_bytes(std::span(bytes)));
  return bytes;
}

TEST(FfiAst, WritesEverySection) {
  Arena arena;
  ParseResult result = empty_result(arena, "aé/*€*/;");
  result.ast.push({0, 3}, IdentifierReference{StringRef::of_source({0, 3})});
  add_program(result);
  result.ast.strings.intern("hello");
  result.comments.push({.span = {3, 10}, .anchor = 3, .kind = CommentKind::Block});
  result.diagnostics.emplace_back(Span{10, 11}, Message{"plain"});
  result.diagnostics.push_back(Diagnostic::formatted({1, 3}, Message{"'{}'", "help"}, "é")
                                   .with_label({3, 11}, "first")
                                   .with_label({0, 0}, "second"s));

  const std::string header = words({2, 2, 5, 11, 1, 0, 2, 1, 2 + 4 * 3, 1});
  const std::string spans = words({0, 2, 0, 8});
  // One byte for each of the two nodes, then zeros up to a multiple of 8. Without the s suffix the
  // literal would end at its first zero.
  const std::string kinds = "\x0B\0\0\0\0\0\0\0"s;
  const std::string data = words({0, 3, 0, 0}) + words({0, 0, absent, 0});
  const std::string extra_data = words({0, 0});
  const std::string pool = "hello\0\0\0"s;
  // Bytes 3 to 10 become units 2 to 7, as é takes two bytes and € three, but one unit each.
  const std::string comments = words({2, 7, 3, 10});
  const std::string plain = "\0"s + words({7, 8, 5}) + "plain" + "\0"s + words({0});
  const std::string full = "\0"s + words({1, 2, 4}) + "'é'" + "\1" + words({4}) + "help" + words({2}) +
                           words({2, 8, 5}) + "first" + words({0, 0, 6}) + "second";
  EXPECT_EQ(serialise(result, 8), header + spans + kinds + data + extra_data + pool + comments + plain + full);
}

TEST(FfiAst, PadsOnlyWhereASectionEndsOutOfLine) {
  const struct {
    uint32_t nodes, pool, padded_kinds, padded_pool;
  } rows[] = {{1, 0, 8, 0}, {13, 5, 16, 8}, {16, 8, 16, 8}, {17, 3, 24, 4}};
  for (const auto& row : rows) {
    Arena arena;
    ParseResult result = empty_result(arena, "");
    while (result.ast.nodes.size() < row.nodes - 1) result.ast.push({}, EmptyStatement{});
    add_program(result);
    result.ast.strings.intern(std::string(row.pool, 'x'));

    const std::string bytes = serialise(result, 0);
    // The header takes 40 bytes, each node 8 for its span and 16 for its data, and the program's
    // record 8. Kinds are padded to a multiple of 8 but the pool to one of 4: 17 kinds take 24
    // bytes, 3 characters take 4.
    EXPECT_EQ(bytes.size(), 40 + 24 * row.nodes + row.padded_kinds + 8 + row.padded_pool) << row.nodes;
    EXPECT_EQ(bytes.find('\xAA'), std::string::npos) << row.nodes;
  }
}

TEST(FfiAst, RefusesASizeBeyond32Bits) {
  Arena arena;
  ParseResult result = empty_result(arena, "");
  add_program(result);
  const std::string mebibyte(1 << 20, 'x');
  result.diagnostics.assign(4095, Diagnostic({}, Message{mebibyte}));
  // Without diagnostics the size is 40 + 24 + 8 + 8 = 80, and each adds 18 bytes to its text. The
  // sum, 4,293,992,510, is 974,786 short of 2^32, so one more mebibyte goes over.
  EXPECT_EQ(ffi_ast_size(result), 80 + 4095 * (18 + mebibyte.size()));

  result.diagnostics.emplace_back(Span{}, Message{mebibyte});
  EXPECT_THROW(ffi_ast_size(result), SizeLimitError);
}

}  // namespace
}  // namespace kiv
