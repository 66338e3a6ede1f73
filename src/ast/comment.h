// A comment as the lexer found it, and the token it belongs to.
#pragma once

#include <cstdint>

#include "ast/span.h"

namespace kiv {

enum class CommentKind : uint16_t { Line, Block };

// Whether a comment belongs to the token after it or to the token before it.
enum class CommentPlacement : uint16_t { Leading, Trailing };

struct Comment {
  Span span;
  // The start of the next token for a leading comment, the end of the previous one for a trailing comment.
  Offset anchor = 0;
  CommentKind kind = CommentKind::Line;
  CommentPlacement placement = CommentPlacement::Leading;

  constexpr bool operator==(const Comment&) const = default;
};

}  // namespace kiv
