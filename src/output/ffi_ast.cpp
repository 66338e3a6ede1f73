/*
 * Lays a parse result out as one flat run of bytes, in two passes over the same template.
 * `put_ffi_ast` names the sections in order, and the sink it is given decides whether they are
 * counted or copied, so the measured size and the written bytes can't disagree on the layout. The
 * caller asks for the size first, then passes a buffer of exactly that length to the writing pass.
 * One offset table is built per pass, and each section that holds spans walks it with a cursor of
 * its own.
 */
#include "output/ffi_ast.h"

#include <cstring>
#include <limits>
#include <string_view>

#include "memory/failure.h"
#include "output/sinks.h"
#include "output/utf16_offsets.h"

namespace kiv {
namespace {

constexpr size_t node_data_alignment = 8;
constexpr size_t comments_alignment = 4;

// Copied to the output as it lies in memory, so the order and width of these fields are the format
// itself. The sink refuses a type with padding bytes.
struct Header {
  uint32_t node_count;
  uint32_t extra_data_count;
  uint32_t pool_size;
  // In UTF-8 bytes, like `first_non_ascii`, and not in UTF-16 units.
  uint32_t source_length;
  uint32_t comment_count;
  // Holds nothing yet. Readers find the words after it at fixed offsets and check that it is 0, so a field that the
  // format gains later can take its place without moving them.
  uint32_t reserved = 0;
  uint32_t diagnostic_count;
  NodeId root;
  uint32_t dialect;
  Offset first_non_ascii;
};

struct CommentRecord {
  Span utf16;
  Span bytes;
};

// The source type takes the low two bits and the language the bits above: 1 and 2 pack to 1 | 2 <<
// 2 = 9. A source type above 3 would run into the language.
uint32_t pack_dialect(SourceType source_type, Lang lang) {
  constexpr int source_type_bits = 2;
  return static_cast<uint32_t>(source_type) | static_cast<uint32_t>(lang) << source_type_bits;
}

Header make_header(const ParseResult& result, const Utf16OffsetTable& offsets) {
  return {
      .node_count = result.ast.nodes.size(),
      .extra_data_count = result.ast.extra_data.size(),
      .pool_size = static_cast<uint32_t>(result.ast.strings.extra().size()),
      .source_length = offsets.source_length(),
      .comment_count = result.comments.size(),
      .diagnostic_count = static_cast<uint32_t>(result.diagnostics.size()),
      .root = result.program(),
      .dialect = pack_dialect(result.source_type, result.lang),
      .first_non_ascii = offsets.first_non_ascii(),
  };
}

template <typename Sink>
void put_spans(Sink& sink, std::span<const Span> spans, const Utf16OffsetTable& offsets) {
  // Without entries each offset converts to itself, so the array is copied whole.
  if (offsets.entries().empty()) return sink.put_all(spans);
  Utf16Cursor cursor(offsets);
  // A span is two offsets, so a batch of 32 offsets is 16 spans: 40 spans go as two batches, and
  // the last 8 one by one.
  constexpr size_t spans_per_batch = Utf16Cursor::batch_size * sizeof(Offset) / sizeof(Span);
  for (; spans.size() >= spans_per_batch; spans = spans.subspan(spans_per_batch)) {
    const auto* const batch = reinterpret_cast<const std::byte*>(spans.data());
    sink.put_written(spans_per_batch * sizeof(Span), [&](std::byte* to) { cursor.convert_batch(batch, to); });
  }
  sink.put_each(spans, [&](Span span) { return cursor.utf16_span(span); });
}

template <typename Sink>
void put_comments(Sink& sink, std::span<const Comment> comments, const Utf16OffsetTable& offsets) {
  Utf16Cursor cursor(offsets);
  sink.put_each(comments, [&](const Comment& comment) {
    return CommentRecord{.utf16 = cursor.utf16_span(comment.span), .bytes = comment.span};
  });
}

// The length counts bytes, and no padding follows, so whatever comes after a text may start at any
// address.
template <typename Sink>
void put_text(Sink& sink, const Text& text) {
  const std::span<const char> bytes = text.view();
  sink.put(static_cast<uint32_t>(bytes.size()));
  sink.put_all(bytes);
}

// Records vary in length, so a reader has to walk them from the first one. Help that is absent
// costs a single zero byte, with no length after it.
template <typename Sink>
void put_diagnostics(Sink& sink, const Diagnostics& diagnostics, const Utf16OffsetTable& offsets) {
  Utf16Cursor cursor(offsets);
  for (const Diagnostic& diagnostic : diagnostics) {
    sink.put(diagnostic.flag);
    sink.put(cursor.utf16_span(diagnostic.span));
    put_text(sink, diagnostic.message);

    const bool has_help = !diagnostic.help.empty();
    sink.put(static_cast<uint8_t>(has_help));
    if (has_help) put_text(sink, diagnostic.help);

    sink.put(static_cast<uint32_t>(diagnostic.labels.size()));
    for (const DiagnosticLabel& label : diagnostic.labels) {
      sink.put(cursor.utf16_span(label.span));
      put_text(sink, label.text);
    }
  }
}

// The format, stated once for both measuring and writing.
template <typename Sink>
void put_ffi_ast(Sink& sink, const ParseResult& result, uint32_t source_length_utf16) {
  const Ast& ast = result.ast;
  const Utf16OffsetTable offsets(ast.source(), source_length_utf16);

  sink.put(make_header(result, offsets));
  put_spans(sink, ast.nodes.spans(), offsets);
  sink.put_all(ast.nodes.kinds());
  // The kinds may end anywhere: after 45 bytes, three zeros bring the data to 48. The count runs
  // from the start of the output, so the data is aligned in memory only if the buffer is.
  sink.pad_to(node_data_alignment);
  sink.put_all(ast.nodes.data());
  sink.put_all(std::span<const NodeId>(ast.extra_data));
  sink.put_all(std::span<const char>(ast.strings.extra()));
  sink.pad_to(comments_alignment);
  put_comments(sink, result.comments, offsets);
  put_diagnostics(sink, result.diagnostics, offsets);
}

}  // namespace

uint32_t ffi_ast_size(const ParseResult& result) {
  // The values of the offsets don't change the size, so measure as if none needed converting.
  ByteCounter counter;
  put_ffi_ast(counter, result, static_cast<uint32_t>(result.ast.source().size()));
  // The counter has 64 bits, so an oversized tree is caught here before the cast could cut its
  // size short.
  if (counter.size() > std::numeric_limits<uint32_t>::max()) {
    throw SizeLimitError("the source is too large to parse: its serialised tree would take 4 GiB or more");
  }
  return static_cast<uint32_t>(counter.size());
}

void write_ffi_ast(const ParseResult& result, uint32_t source_length_utf16, std::span<std::byte> bytes) {
  ByteWriter writer(bytes);
  put_ffi_ast(writer, result, source_length_utf16);
  // A buffer that is too short has already failed inside the writer, so this catches only one that
  // is too long.
  check(writer.is_full(), "the output is longer than the serialised tree");
}

}  // namespace kiv
