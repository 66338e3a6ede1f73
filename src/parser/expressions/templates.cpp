/*
 * Turns a template's text chunks and substitutions into two separate runs of nodes. The chunks are
 * cooked one at a time from the current token, so each must be handled before the parser advances.
 * How a substitution is parsed and what is said when it is unclosed are passed in, which lets
 * other kinds of template share the loop. A template without substitutions takes a shorter path.
 */
#include "lexer/token_value.h"
#include "parser/expressions/expressions.h"
#include "parser/expressions/literals.h"

namespace kiv {
namespace {

constexpr Message bad_escape{"Bad escape sequence in untagged template literal"};
constexpr Message unclosed_template_expression{"Expected '}' to close template expression",
                                               "Template expressions must be closed with '}'"};

// Appends the element for the chunk that is the current token.
NodeId cook_template_element(Parser& p, TemplateUse use) {
  const Token& chunk = p.token;
  const Span text = template_text_span(chunk);
  const StringRef raw = template_raw_value(p.lexer, p.ast.strings, chunk);
  if (chunk.invalid_escape() && use == TemplateUse::Untagged) push_diagnostic(p, text, bad_escape);
  // A tagged template may hold a bad escape: its cooked value is then marked absent, while the raw
  // text is kept.
  const StringRef cooked = chunk.invalid_escape() ? StringRef{} : template_cooked_value(p.lexer, p.ast.strings, chunk);
  return p.ast.push(text, TemplateElement{.cooked = cooked,
                                          .tail = at(p, TokenKind::NoSubstitutionTemplate, TokenKind::TemplateTail),
                                          .cooked_absent = chunk.invalid_escape(),
                                          .record = record<TemplateElement>(p, {raw})});
}

NodeRun push_every_other(Ast& ast, std::span<const NodeId> nodes) {
  const uint32_t start = ast.extra_data.size();
  // The caller chooses between even and odd positions by where its span begins.
  for (size_t i = 0; i < nodes.size(); i += 2) ast.extra_data.push(nodes[i]);
  return {start, ast.extra_data.size()};
}

}  // namespace

Result<TemplateRuns> parse_template_parts(Parser& p, TemplateUse use, Parsed (*parse_substitution)(Parser&),
                                          const Message& unclosed_substitution) {
  // Chunks and substitutions alternate here, and are parted at the end.
  ListBuilder parts(p);
  // The current token must be a template head here, not a template without substitutions, for the
  // loop ends only at a tail.
  parts.push(cook_template_element(p, use));
  while (!at(p, TokenKind::TemplateTail)) {
    TRY(advance_token(p));
    TRY(parts.push(parse_substitution(p)));
    if (!at(p, TokenKind::RightBrace)) return fail_expected(p, unclosed_substitution);
    // The `}` was read as an ordinary brace, so the lexer reads again from it to get the next
    // chunk.
    if (const LexerError error = rescan_template_continuation(p.lexer, p.token); failed(error)) {
      return fail(p, p.token.span(), lexer_error_message(error));
    }
    parts.push(cook_template_element(p, use));
  }
  TRY(advance_token(p));
  // For `a${x}b${y}c` the parts are a, x, b, y, c: positions 0, 2 and 4 are the chunks, 1 and 3
  // the substitutions.
  return TemplateRuns{.quasis = push_every_other(p.ast, parts.items()),
                      .substitutions = push_every_other(p.ast, parts.items().subspan(1))};
}

Parsed parse_template_literal(Parser& p, TemplateUse use) {
  const Offset start = p.token.start;
  if (at(p, TokenKind::NoSubstitutionTemplate)) {
    const NodeId element = cook_template_element(p, use);
    TRY(advance_token(p));
    return finish(p, start, TemplateLiteral{.quasis = p.ast.push_run({&element, 1})});
  }
  // Holds for all the substitutions, and ends when the literal is done.
  const ContextScope scope(p, p.context | inside_brackets);
  TRY_LET(runs, parse_template_parts(p, use, parse_expression, unclosed_template_expression));
  return finish(p, start, TemplateLiteral{.quasis = runs.quasis, .expressions = runs.substitutions});
}

}  // namespace kiv
