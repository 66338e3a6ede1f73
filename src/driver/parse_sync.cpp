#include "driver/parse_sync.h"

#include <cstring>
#include <iterator>
#include <utility>

#include "memory/failure.h"
#include "memory/huge_pages.h"
#include "output/ffi_ast.h"
#include "parser/parse.h"
#include "semantic/analyze.h"

namespace kiv {
namespace {

// The lexer reads some bytes twice, first to find where a literal ends and then for its value, and the parser reads
// regular expressions and JSX text again. Bytes that another thread changes in between would give a tree that
// contradicts itself, so such a source is read from one copy that holds still.
std::string_view held_still(Arena& arena, std::string_view source, SourceMemory memory) {
  // A source too large to parse is refused before anything reads it.
  if (memory == SourceMemory::Private || source.empty() || !std::in_range<Offset>(source.size())) return source;
  char* const copy = arena.allocate<char>(source.size());
  std::memcpy(copy, source.data(), source.size());
  return {copy, source.size()};
}

}  // namespace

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

void parse_sync(std::string_view source, SourceMemory memory, uint32_t source_length_utf16, ParseOptions options,
                const CreateOutput& create_output) {
  Arena arena;
  const ParseResult result = parse_and_analyze(arena, held_still(arena, source, memory), options);
  const std::span<std::byte> output = create_output(ffi_ast_size(result));
  if (output.size() >= huge_page_block_size) advise_huge_pages(output.data(), output.size());
  write_ffi_ast(result, source_length_utf16, output);
}

}  // namespace kiv
