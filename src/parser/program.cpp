// The top level: one pass over the source, or two when it may be a module or a script.
#include <algorithm>

#include "parser/expressions/cover_names.h"
#include "parser/parentheses.h"
#include "parser/parse.h"
#include "parser/statements/statements.h"

namespace kiv {
namespace {

constexpr Message invalid_statement{"Invalid statement"};
constexpr Message nesting_too_deep{"Nesting is too deep"};
constexpr Message html_comment_in_module{"Legacy comments cannot be used in module code"};

// Complete means that the end of the source was reached, perhaps with soft errors on the way.
// Failed means that a hard error stopped the parse, and TooDeep that NestingTooDeep was thrown.
enum class Outcome : uint8_t { Complete, Failed, TooDeep };

// The runs are empty unless the outcome is Complete, so after a hard error the program has no
// statements, even if some were parsed.
struct ProgramBody {
  Outcome outcome;
  BodyRuns runs{};
};

// Short sources are denser in nodes than long ones, which have more comments and indentation.
size_t estimate_node_count(size_t length) {
  // 1,000 bytes would give 250 and are raised to 256; 9,000 give 3,000 and 60,000 give 10,000.
  if (length < 4'000) return std::max<size_t>(length / 4, 256);
  if (length < 10'000) return length / 3;
  return length < 100'000 ? length / 6 : length / 8;
}

void reserve_tree(Ast& ast) {
  const size_t estimate = estimate_node_count(ast.source().size());
  // A source of 60,000 bytes reserves 15,000 nodes and 6,666 entries of extra data. The second
  // figure is capped so that the estimate alone can't ask for more than the table may hold.
  ast.nodes.reserve(estimate + estimate / 2);
  ast.extra_data.reserve(std::min<size_t>(2 * estimate / 3, ast.extra_data.max_capacity));
}

// `reading` is the type this pass assumes, while the options hold what the caller asked for. They
// differ only for an unambiguous source, which is read as a module and then perhaps as a script.
// ReturnAllowed is therefore off in both of those passes, and goal errors are deferred in them,
// except in a declaration file.
ParserContext top_level_context(ParserOptions options, SourceType reading) {
  const bool declaration_file = options.lang == Lang::Dts;
  const bool goal_is_open = options.source_type == SourceType::Unambiguous;
  const bool module = reading == SourceType::Module;
  return inside_brackets.with(ContextFlag::Ambient, declaration_file)
      .with(ContextFlag::Await, module)
      .with(ContextFlag::ReturnAllowed | ContextFlag::NewTargetAllowed, reading == SourceType::CommonJs)
      .with(ContextFlag::AwaitDecidesGoal, goal_is_open && module)
      .with(ContextFlag::DeferGoalErrors, goal_is_open && !declaration_file);
}

// `import a = require("m")` makes the source a module, but `import a = b.c` only gives a name to
// something and doesn't.
bool is_module_syntax(const Ast& ast, NodeId statement) {
  if (const auto import_equals = ast.get_if<TsImportEqualsDeclaration>(statement)) {
    return ast.is<TsExternalModuleReference>(import_equals->module_reference);
  }
  return ast.is<ImportDeclaration, ExportNamedDeclaration, ExportDefaultDeclaration, ExportAllDeclaration,
                TsExportAssignment>(statement);
}

// Undoes the journal back to its beginning before clearing the tables. It runs after each
// top-level item, so an empty journal returns at once.
void close_cover_tables(Parser& p) {
  if (p.cover.journal_mark() == 0) return;
  pop_cover_names(p, 0);
  p.cover.clear();
}

Result<BodyRuns> parse_top_level_items(Parser& p) {
  // An error in the very first token leaves an empty program.
  if (advance_token(p).failed()) p.token = {TokenKind::Eof};
  BodyBuilder body(p);
  while (!at(p, TokenKind::Eof)) {
    TRY_LET(item, body.parse_statement_list_item());
    // Runs once per finished item, so the goal is committed only after the whole declaration has
    // been read.
    if (is_module_syntax(p.ast, item)) commit_module_goal(p);
    close_cover_tables(p);
  }
  return body.copy_to_extra();
}

ProgramBody parse_program_body(Parser& p) {
  reserve_tree(p.ast);
  try {
    const Result<BodyRuns> runs = parse_top_level_items(p);
    // Needed for a failed parse: the error leaves the loop in the middle of an item, before that
    // item's own call.
    close_cover_tables(p);
    return {runs.failed() ? Outcome::Failed : Outcome::Complete, runs.value()};
  } catch (const NestingTooDeep& limit) {
    // The throw has skipped every rule on the way out, so the error is recorded here, at the token
    // where the limit was met. No runs are kept.
    push_diagnostic(p, limit.token, nesting_too_deep);
    return {Outcome::TooDeep};
  }
}

// Moves the entries out of the parser, so it can be called only once for each parse.
Diagnostics take_sorted_diagnostics(Parser& p) {
  Diagnostics diagnostics;
  if (p.diagnostics.empty()) return diagnostics;
  for (ParserDiagnostic& entry : p.diagnostics) diagnostics.push_back(std::move(entry.diagnostic));
  // Most come in order. Sorting would take a buffer as large as the list.
  const auto by_start = [](const Diagnostic& a, const Diagnostic& b) { return a.span.start < b.span.start; };
  if (!std::is_sorted(diagnostics.begin(), diagnostics.end(), by_start)) {
    // Stable, so errors that start at the same offset stay in the order they were reported.
    std::stable_sort(diagnostics.begin(), diagnostics.end(), by_start);
  }
  return diagnostics;
}

ParseResult finish_program(Parser& p, const ProgramBody& body, SourceType source_type, bool preserve_parens) {
  // Whether HTML-like comments are errors depends on the final source type. The lexer only
  // collects their spans when the type is open, and they are reported here once the source is
  // known to be a module.
  if (source_type == SourceType::Module) {
    commit_module_goal(p);
    for (const Span comment : p.lexer.html_comments) push_diagnostic(p, comment, html_comment_in_module);
  }
  // A lookahead that met text it couldn't lex fails without a word.
  if (body.outcome == Outcome::Failed && p.diagnostics.empty()) push_diagnostic(p, p.token.span(), invalid_statement);

  OptionalNodeId hashbang;
  if (const std::optional<Span> text = p.lexer.hashbang) {
    hashbang = p.ast.push({0, text->end}, Hashbang{StringRef::of_source(*text)});
  }
  // The root is pushed after all other nodes and ends at the current token, which after a hard
  // error is the one where the parse stopped.
  const NodeId root = p.ast.push({0, p.token.end}, Program{.directives = body.runs.directives,
                                                           .hashbang = hashbang,
                                                           .record = record<Program>(p, {body.runs.statements})});
  // Must run while the tree and the comments are still in the parser, because the return below
  // moves both out.
  if (!preserve_parens) strip_parentheses(p.ast, p.lexer.comments);
  return {std::move(p.ast), root, std::move(p.lexer.comments), source_type, p.lang, take_sorted_diagnostics(p)};
}

// A top-level `return` or `new.target` is what tells CommonJS from a script.
SourceType non_module_type(const Goal& goal) {
  return goal.has_pending_error() ? SourceType::CommonJs : SourceType::Script;
}

// Reads the source as a module first and keeps that tree if possible, even when the answer is
// script or CommonJS. A second pass is made only if the first had errors or asked for a retry. If
// that pass doesn't settle the matter either, the module reading is returned with its own
// diagnostics.
ParseResult parse_unambiguous(Arena& arena, std::string_view source, ParserOptions options) {
  Parser module(arena, source, options, SourceType::Module);
  const ProgramBody module_body = parse_program_body(module);
  // Module syntax rules out the other types. A source nested too deeply is not read again.
  const bool settled = module.goal.state == GoalState::ModuleSyntaxSeen || module_body.outcome == Outcome::TooDeep;
  if (settled) return finish_program(module, module_body, SourceType::Module, options.preserve_parens);
  // With no errors and nothing that a script would read differently, the module tree serves as it
  // is and only its type is chosen.
  if (!module.goal.retry_as_script && is_error_free_since(module, 0)) {
    return finish_program(module, module_body, non_module_type(module.goal), options.preserve_parens);
  }

  // The first parser stays alive beside this one, because its tree is the fallback.
  Parser script(arena, source, options, SourceType::Script);
  const ProgramBody script_body = parse_program_body(script);
  // All three conditions are needed: a script reading that stopped early, reported an error or met
  // module syntax is discarded.
  if (script_body.outcome == Outcome::Complete && is_error_free_since(script, 0) &&
      script.goal.state != GoalState::ModuleSyntaxSeen) {
    return finish_program(script, script_body, non_module_type(script.goal), options.preserve_parens);
  }
  return finish_program(module, module_body, SourceType::Module, options.preserve_parens);
}

}  // namespace

// HTML-like comments are allowed by the requested type, not by `reading`, so the module pass over
// an unambiguous source accepts them too. The stack position taken here is the origin from which
// check_nesting measures, so the parser should be constructed close to the frame that starts the
// parse.
Parser::Parser(Arena& arena, std::string_view source, ParserOptions options, SourceType reading)
    : lexer(arena, source,
            {.html_comments_allowed = options.source_type != SourceType::Module,
             .collect_comments = options.collect_comments}),
      ast(arena, source),
      scratch(arena),
      context(top_level_context(options, reading)),
      statement_context(reading == SourceType::Module ? StatementContext::ModuleTopLevel : StatementContext::Block),
      lang(options.lang),
      typescript(is_typescript(options.lang)),
      source_type(reading),
      unchecked_levels(unchecked_nesting_depth),
      stack_start(stack_position()),
      goal{.state = options.source_type == SourceType::Unambiguous ? GoalState::Undecided : GoalState::Decided},
      cover(arena),
      failed_speculations(ArenaAllocator<char>(arena)),
      memos(arena) {
  constexpr size_t typical_open_children = 64;
  scratch.reserve(typical_open_children);
  // Only a placeholder: the first real token is read by parse_top_level_items.
  token = initial_token(lexer);
}

ParseResult parse_program(Arena& arena, std::string_view source, ParserOptions options) {
  if (options.source_type == SourceType::Unambiguous) return parse_unambiguous(arena, source, options);
  Parser p(arena, source, options, options.source_type);
  // With a fixed source type one pass is enough, and its result stands whatever errors it has.
  return finish_program(p, parse_program_body(p), options.source_type, options.preserve_parens);
}

}  // namespace kiv
