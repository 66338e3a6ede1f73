// The parser's one entry point: source bytes in, a tree and its diagnostics out.
#pragma once

#include <string_view>

#include "ast/dialect.h"
#include "ast/parse_result.h"
#include "memory/arena.h"

namespace kiv {

struct ParserOptions {
  bool preserve_parens = true;
  bool collect_comments = true;
  SourceType source_type = SourceType::Module;
  Lang lang = Lang::Js;

  constexpr bool operator==(const ParserOptions&) const = default;
};

// Any bytes give a result with a Program root; the diagnostics are sorted by start offset. The result borrows the
// source, whose length must fit an Offset. Throws SizeLimitError when the tree outgrows its tables.
ParseResult parse_program(Arena& arena, std::string_view source, ParserOptions options);

}  // namespace kiv
