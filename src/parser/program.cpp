#include "parser/parse.h"

namespace kiv {

ParseResult parse_program(Arena& arena, std::string_view source, ParserOptions options) {
  ParseResult result{
      .ast = Ast(arena, source),
      .root = {},
      .comments = ArenaVec<Comment>(arena),
      .source_type = options.source_type == SourceType::Unambiguous ? SourceType::Script : options.source_type,
      .lang = options.lang,
      .diagnostics = {},
  };
  const Span all{0, static_cast<Offset>(source.size())};
  if (!source.empty()) result.diagnostics.emplace_back(all, Message{"Invalid statement"});
  result.root = result.ast.push(all, Program{.record = result.ast.push_record(Program::Record{})});
  return result;
}

}  // namespace kiv
