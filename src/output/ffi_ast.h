// The serialised tree that `parseSync` returns: a header, then the spans, kinds and data of the nodes, the extra data,
// the string pool, the comments and the diagnostics. Spans are converted to UTF-16 offsets; all else is copied as it
// lies, so the text references inside node data stay byte offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "ast/parse_result.h"

namespace kiv {

// The exact number of bytes. Throws SizeLimitError when it doesn't fit 32 bits.
uint32_t ffi_ast_size(const ParseResult& result);

// Writes every one of `bytes`, padding included, so they need not be initialised. There are `ffi_ast_size` of them.
void write_ffi_ast(const ParseResult& result, uint32_t source_length_utf16, std::span<std::byte> bytes);

}  // namespace kiv
