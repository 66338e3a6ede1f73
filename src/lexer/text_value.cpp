// The values of words, strings and template chunks whose text doesn't stand in the source as it is.
#include "lexer/escapes.h"
#include "lexer/token_value.h"

namespace kiv {

StringRef cook_string_literal(Lexer& lexer, StringPool& pool, Span text) {
  return pool.intern(decode_escapes(source_slice(lexer.source, text), lexer.cooking_buffer));
}

StringRef template_raw_value(Lexer& lexer, StringPool& pool, const Token& chunk) {
  const Span span = template_text_span(chunk);
  const std::string_view text = source_slice(lexer.source, span);
  if (!chunk.escaped() || text.find('\r') == std::string_view::npos) return StringRef::of_source(span);

  ArenaVec<char>& raw = lexer.cooking_buffer;
  raw.clear();
  for (Cursor cursor{text, 0}; !cursor.at_end();) {
    if (cursor.eat('\r')) {
      cursor.eat('\n');
      raw.push('\n');
    } else {
      raw.push(text[cursor.at++]);
    }
  }
  return pool.intern({raw.data(), raw.size()});
}

}  // namespace kiv
