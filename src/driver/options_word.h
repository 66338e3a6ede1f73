// The options of `parseSync` travel as one integer. Bit 0 says that options are present; each field above it holds 0
// for its default, or one more than the index of the chosen value.
#pragma once

#include <cstdint>
#include <optional>

#include "parser/parse.h"

namespace kiv {

#define KIV_COMMENT_MODES(X) X(All, "all") X(None, "none")

#define KIV_ENUMERATOR(name, text) name,
enum class CommentMode : uint8_t { KIV_COMMENT_MODES(KIV_ENUMERATOR) };
#undef KIV_ENUMERATOR
#define KIV_ONE(name, text) +1
inline constexpr uint32_t comment_mode_count = 0 KIV_COMMENT_MODES(KIV_ONE);
#undef KIV_ONE

struct ParseOptions {
  ParserOptions parser;
  bool semantic = false;
};

// Nothing when the word is invalid. The word 0 stands for all defaults.
std::optional<ParseOptions> decode_options_word(uint32_t word);

}  // namespace kiv
