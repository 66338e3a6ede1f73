// The operands that begin with `new` or `import`: constructor calls, dynamic imports and meta properties.
#include "parser/expressions/chains.h"
#include "parser/expressions/operands.h"
#include "parser/identifiers.h"

namespace kiv {
namespace {

constexpr Message missing_meta_name{"Expected an identifier name after '.'"};
constexpr Message invalid_new_meta{"The only valid meta property for 'new' is 'new.target'"};
constexpr Message new_super{
    "'super' cannot be used as the target of 'new'",
    "Call the parent constructor with 'super()', or construct a parent member with 'new super.prop()'."};
constexpr Message new_import{"Dynamic import cannot be used as the target of 'new'",
                             "Parenthesize the import call if its result should be constructed"};
constexpr Message unclosed_constructor_arguments{"Expected ')' after constructor arguments",
                                                 "Constructor calls must end with ')'."};
constexpr Message misplaced_import{"'import' keyword is not allowed here"};
constexpr Message invalid_import_meta{
    "Expected 'import.meta', 'import.source()', 'import.defer()', or 'import.sync()'"};
constexpr Message import_meta_outside_module{"'import.meta' is only valid in module code"};
constexpr Message missing_import_arguments{"Expected '(' after import"};
constexpr Message unclosed_import_call{"Expected ')' after import()", "Dynamic import call must end with ')'"};

// Letter for letter, so never with escapes.
bool at_text(const Parser& p, std::string_view text) { return source_slice(p.lexer.source, p.token.span()) == text; }

// Both tokens are passed in because they have been consumed by now; the node begins at `meta`, the
// keyword before the dot.
NodeId make_meta_property(Parser& p, const Token& meta, const Token& property) {
  return finish(p, meta.start,
                MetaProperty{push_name<IdentifierName>(p, meta), push_name<IdentifierName>(p, property)});
}

// After `new.` or `import.`.
Parsed parse_meta_property(Parser& p, const Token& meta) {
  // Without a word there is nothing to name the property, so this fails, whereas a wrong word is
  // only reported by the callers.
  if (!at_word(p)) return fail_expected(p, missing_meta_name);
  const Token property = p.token;
  TRY(advance_token(p));
  return make_meta_property(p, meta, property);
}

// Entered at the dot, with `keyword` being the `new` before it. Both checks look at the word after
// the dot and so must run before parse_meta_property consumes it. A wrong word still yields a
// MetaProperty node.
[[gnu::noinline]] Parsed parse_new_target(Parser& p, Token keyword) {
  TRY(advance_token(p));
  if (!at_text(p, "target")) {
    push_diagnostic(p, p.token.span(), invalid_new_meta);
  } else if (!p.context.has(ContextFlag::NewTargetAllowed)) {
    report_outside_function_error(p, OutsideFunctionKind::NewTarget, {keyword.start, p.token.end});
  }
  return parse_meta_property(p, keyword);
}

// Follows the left edge of the callee down to its innermost operand. For `import("a").b.c` it
// steps through two member expressions and ends at the ImportExpression. For `import.meta.b` it
// ends at a MetaProperty, which is no call, and gives false.
bool begins_with_import_call(const Ast& ast, NodeId callee) {
  while (true) {
    switch (ast.kind(callee)) {
      case NodeKind::MemberExpression: callee = ast.get<MemberExpression>(callee).object; break;
      case NodeKind::TaggedTemplateExpression: callee = ast.get<TaggedTemplateExpression>(callee).tag; break;
      case NodeKind::TsNonNullExpression: callee = ast.get<TsNonNullExpression>(callee).expression; break;
      default: return ast.is<ImportExpression>(callee);
    }
  }
}

// `import.sync(…)` gives the module itself, and every other form of the call a promise of it.
enum class Loading : bool { Asynchronous, Synchronous };

// ( AssignmentExpression , AssignmentExpression , ), where all but the source may be left out
Parsed parse_import_call(Parser& p, Offset start, ImportPhase phase, Loading loading) {
  TRY(advance_token(p));
  const ContextScope scope(p, p.context | inside_brackets);
  TRY_LET(source, parse_assignment_expression(p));
  TRY_LET(comma, eat(p, TokenKind::Comma));
  OptionalNodeId options;
  // In `import(a,)` the comma is a trailing one, so `options` stays absent. In `import(a, b,)` the
  // second `eat` takes the trailing comma, and a third argument would then fail at the check for
  // `)`.
  if (comma && !at(p, TokenKind::RightParen)) {
    TRY_SET(options, parse_assignment_expression(p));
    TRY(eat(p, TokenKind::Comma));
  }
  TRY(expect(p, TokenKind::RightParen, unclosed_import_call));
  return finish(p, start,
                ImportExpression{.source = source,
                                 .options = options,
                                 .sync = loading == Loading::Synchronous,
                                 .record = record<ImportExpression>(p, {phase})});
}

// At the word after `import.`.
Parsed parse_phased_import(Parser& p, const Token& keyword, ImportPhase phase) {
  // Kept because it becomes the property name if no `(` follows.
  const Token word = p.token;
  TRY(bump_token(p));
  if (at(p, TokenKind::LeftParen)) {
    // `import.sync` has no phase of its own.
    const Loading loading = phase == ImportPhase::None ? Loading::Synchronous : Loading::Asynchronous;
    return parse_import_call(p, keyword.start, phase, loading);
  }
  // This is not fatal: `import.defer` alone is reported and becomes a MetaProperty, with the token
  // after it left unread.
  report_expected_but_found(p, missing_import_arguments);
  return make_meta_property(p, keyword, word);
}

}  // namespace

// new MemberExpression Arguments?
[[gnu::noinline]] Parsed parse_new_expression(Parser& p) {
  const Token keyword = p.token;
  TRY(bump_token(p));
  if (at(p, TokenKind::Dot)) return parse_new_target(p, keyword);

  // Noted before the head is consumed, because parentheses make the difference: `new
  // (import("a"))` begins with `(` and is accepted, while `new import("a")` is an error.
  const bool at_import = at(p, TokenKind::Import);
  TRY_LET(head, parse_left_hand_side_head(p));
  // The chain has to leave the argument list alone: for `new a.b(c)` the callee is `a.b`, and the
  // `(` is still the current token below.
  TRY_LET(callee, parse_new_callee_chain(p, head));
  // Only a bare `super` is wrong. In `new super.prop()` the callee is a member expression and
  // passes.
  if (p.ast.is<Super>(callee.expression)) push_diagnostic(p, p.ast.span(callee.expression), new_super);
  if (at_import && begins_with_import_call(p.ast, callee.expression)) {
    push_diagnostic(p, p.ast.span(callee.expression), new_import);
  }
  // Keeps its default for `new A`, where the argument list is left out.
  NodeRun arguments;
  if (at(p, TokenKind::LeftParen)) TRY_SET(arguments, parse_arguments(p, unclosed_constructor_arguments));
  return finish(
      p, keyword.start,
      NewExpression{.arguments = arguments, .callee = callee.expression, .type_arguments = callee.type_arguments});
}

[[gnu::noinline]] Parsed parse_import_expression(Parser& p) {
  const Token keyword = p.token;
  TRY(bump_token(p));
  if (at(p, TokenKind::LeftParen)) {
    // The phase is None here as it is for `import.sync(…)`, so the loading argument is what tells
    // the two apart in the tree.
    return parse_import_call(p, keyword.start, ImportPhase::None, Loading::Asynchronous);
  }
  // As an operand, `import` must be followed by `(` or a dot; anything else ends parsing with an
  // error.
  if (!at(p, TokenKind::Dot)) return fail(p, p.token.span(), misplaced_import);
  TRY(advance_token(p));

  // `source` and `defer` have token kinds of their own, while `sync` and `meta` are recognized by
  // their text.
  if (at(p, TokenKind::Source)) return parse_phased_import(p, keyword, ImportPhase::Source);
  if (at(p, TokenKind::Defer)) return parse_phased_import(p, keyword, ImportPhase::Defer);
  if (at_text(p, "sync")) return parse_phased_import(p, keyword, ImportPhase::None);
  if (at_text(p, "meta")) {
    // The commit comes first, so that the test of `source_type` sees whatever goal the parser has
    // after it.
    commit_module_goal(p);
    if (p.source_type != SourceType::Module) {
      push_goal_diagnostic(p, {keyword.start, p.token.end}, import_meta_outside_module);
    }
  } else {
    // An unknown word, as in `import.foo`, is reported and then read as a meta property like
    // `meta` itself.
    push_diagnostic(p, p.token.span(), invalid_import_meta);
  }
  return parse_meta_property(p, keyword);
}

}  // namespace kiv
