#include "driver/parse_sync.h"

#include <iterator>
#include <utility>

#include "memory/failure.h"
#include "memory/huge_pages.h"
#include "output/ffi_ast.h"
#include "parser/parse.h"
#include "semantic/analyze.h"

namespace kiv {

ParseResult parse_and_analyze(Arena& arena, std::string_view source, ParseOptions options) {
  if (!std::in_range<Offset>(source.size())) {
    throw SizeLimitError("the source is too large to parse: it takes 4 GiB or more");
  }
  ParseResult result = parse_program(arena, source, options.parser);
  if (options.semantic) {
    Diagnostics found = analyze_semantics(arena, result);
    if (result.diagnostics.empty()) {
      result.diagnostics = std::move(found);
    } else {
      result.diagnostics.insert(result.diagnostics.end(), std::move_iterator(found.begin()),
                                std::move_iterator(found.end()));
    }
  }
  return result;
}

void parse_sync(std::string_view source, uint32_t source_length_utf16, ParseOptions options,
                const CreateOutput& create_output) {
  Arena arena;
  const ParseResult result = parse_and_analyze(arena, source, options);
  const std::span<std::byte> output = create_output(ffi_ast_size(result));
  if (output.size() >= huge_page_block_size) advise_huge_pages(output.data(), output.size());
  write_ffi_ast(result, source_length_utf16, output);
}

}  // namespace kiv
