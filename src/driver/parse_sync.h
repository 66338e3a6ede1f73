// One whole call, without Node: parse, analyse, write. The source is borrowed, and copied only when another thread may
// change it during the call. Both functions throw SizeLimitError when the source, or what is made of it, is too large;
// problems in the source are diagnostics.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "ast/parse_result.h"
#include "driver/options_word.h"
#include "memory/arena.h"

namespace kiv {

// The tree with the parser's diagnostics, followed by those of the semantic pass if the options ask for it.
ParseResult parse_and_analyze(Arena& arena, std::string_view source, ParseOptions options);

// Whether other threads may write to the source while a call runs, as they may to a SharedArrayBuffer.
enum class SourceMemory : uint8_t { Private, Shared };

// Provides exactly `size` bytes, which need not be initialised.
using CreateOutput = std::function<std::span<std::byte>(size_t size)>;

// Writes the serialised tree into the bytes that it gets from `create_output`. Nothing else outlives the call.
void parse_sync(std::string_view source, SourceMemory memory, uint32_t source_length_utf16, ParseOptions options,
                const CreateOutput& create_output);

}  // namespace kiv
