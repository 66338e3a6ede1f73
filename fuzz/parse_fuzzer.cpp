// The libFuzzer target: one whole call, with everything that `parseSync` takes read from the input.
//
//   bytes 0-1  the options word, low byte first
//   byte 2     how much the UTF-16 length falls short of the byte length
//   the rest   the source
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "driver/options_word.h"
#include "driver/parse_sync.h"
#include "memory/failure.h"
#include "output/ffi_ast.h"
#include "tree_checker.h"

namespace kiv {
namespace {

constexpr size_t prefix_size = 3;

std::vector<std::byte> serialise_over(std::byte filling, const ParseResult& result, uint32_t source_length_utf16) {
  std::vector<std::byte> bytes(ffi_ast_size(result), filling);
  write_ffi_ast(result, source_length_utf16, bytes);
  return bytes;
}

void run(std::span<const uint8_t> input) {
  if (input.size() < prefix_size) return;
  const std::optional<ParseOptions> options = decode_options_word(input[0] | input[1] << 8);
  if (!options) return;
  // A block of its own, so that a read just outside the source is caught at either end.
  const std::vector<char> source(input.begin() + prefix_size, input.end());
  const auto source_length_utf16 = static_cast<uint32_t>(source.size() - input[2]);

  Arena arena;
  const ParseResult result = parse_and_analyze(arena, {source.data(), source.size()}, *options);
  check_tree(result, options->parser);
  check(serialise_over(std::byte{0x00}, result, source_length_utf16) ==
            serialise_over(std::byte{0xFF}, result, source_length_utf16),
        "the writer skipped a byte");
}

}  // namespace
}  // namespace kiv

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kiv::run({data, size});
  return 0;
}
