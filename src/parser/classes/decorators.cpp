/*
 * Reads runs of `@` expressions and the class statement that may follow them. The nodes are
 * collected in a list and copied out as one run, which is handed on to the class or export parser,
 * so the decorators end up on the class and not on a statement of their own.
 */
#include "parser/classes/classes.h"
#include "parser/expressions/chains.h"
#include "parser/expressions/expressions.h"
#include "parser/modules/modules.h"

namespace kiv {
namespace {

constexpr Message missing_at_sign{"Expected '@' to start a decorator"};

Parsed parse_decorator(Parser& p) {
  const Offset start = p.token.start;
  TRY(expect(p, TokenKind::At, missing_at_sign));
  TRY_LET(head, parse_left_hand_side_head(p));
  TRY_LET(expression, parse_decorator_chain(p, head));
  return finish(p, start, Decorator{expression});
}

}  // namespace

Status parse_decorators_into(Parser& p, ListBuilder& decorators) {
  while (at(p, TokenKind::At)) TRY(decorators.push(parse_decorator(p)));
  return success;
}

Result<NodeRun> parse_decorators(Parser& p) {
  if (!at(p, TokenKind::At)) [[likely]]
    return NodeRun{};
  ListBuilder decorators(p);
  TRY(parse_decorators_into(p, decorators));
  return decorators.copy_to_extra();
}

Parsed parse_decorated_statement(Parser& p) {
  const Offset start = p.token.start;
  TRY_LET(decorators, parse_decorators(p));
  if (!at(p, TokenKind::Export)) return parse_class(p, start, {}, decorators);

  // Only an export at the top level of the file settles that it is a module; one inside a
  // TypeScript module block doesn't.
  if (p.statement_context == StatementContext::ModuleTopLevel && !p.context.has(ContextFlag::InTsModuleBlock)) {
    commit_module_goal(p);
  }
  // An exported class starts at `export`, while one without it starts at its first `@`.
  const Offset export_start = p.token.start;
  TRY(bump_token(p));
  TRY_LET(is_default, eat(p, TokenKind::Default));
  return parse_export_with_decorators(p, export_start, is_default ? ExportForm::Default : ExportForm::Named,
                                      decorators);
}

}  // namespace kiv
