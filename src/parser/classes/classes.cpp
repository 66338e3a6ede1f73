/*
 * Parses a class from the modifiers before its keyword to its closing brace. `parse_class` calls
 * the helpers in source order, and each leaves the current token just after what it has read.
 * Mistakes that still leave a usable tree are pushed as diagnostics and parsing goes on, while a
 * missing keyword or brace ends the parse through `TRY`. The heritage and the body are gathered in
 * a `Class::Record`, which is stored once both are complete.
 */
#include "parser/classes/classes.h"

#include "parser/expressions/chains.h"
#include "parser/expressions/expressions.h"
#include "parser/identifiers.h"
#include "parser/typescript/declarations.h"
#include "parser/typescript/types.h"

namespace kiv {
namespace {

constexpr Message missing_class_keyword{"Expected 'class' keyword"};
constexpr Message misplaced_class{"Class declarations are not allowed in single-statement contexts",
                                  "Wrap the class declaration in a block: { class C {} }"};
constexpr Message missing_class_name{"Class declaration requires a name"};
constexpr Message comma_after_extends{"A class extends clause cannot have a trailing comma"};
constexpr Message missing_class_body{"Expected '{' to start class body",
                                     "Class body must be enclosed in braces: class Name { ... }"};
constexpr Message unclosed_class_body{
    "Expected '}' to close class body",
    "Add a closing brace '}' to complete the class, or check for unbalanced braces inside."};

// At `declare`: whether `class` or `abstract class` follows on the same line.
[[gnu::noinline]] Result<bool> at_declared_class(Parser& p) {
  Lookahead ahead(p);
  TRY_LET(next, ahead.next_or_fail());
  // Only `abstract` calls for a second token. `declare abstract class` passes when all three words
  // share a line, and a line break before `class` gives false.
  if (!is_on_same_line(next, TokenKind::Abstract)) return is_on_same_line(next, TokenKind::Class);
  TRY_LET(after_abstract, ahead.next_or_fail());
  return is_on_same_line(after_abstract, TokenKind::Class);
}

// Consumes `declare` and `abstract` where the caller couldn't, and adds them to the flags.
Status parse_class_modifiers(Parser& p, ClassFlags& flags, bool decorated) {
  // Without decorators the word is left alone here, and so is a second one once the flag is set.
  if (at(p, TokenKind::Declare) && decorated && !flags.declare && !flags.default_export) {
    TRY_SET(flags.declare, at_declared_class(p));
    if (flags.declare) {
      TRY(bump_token(p));
      // This outlives the function on purpose, as it has to cover the heritage and the body. The
      // scope opened in `parse_class` ends it.
      p.context |= ContextFlag::Ambient;
    }
  }
  // Tested after `declare`, so the two words are taken in that order only. An `abstract` without
  // `class` on its line stays unread, and the check for the keyword then reports it.
  if (at(p, TokenKind::Abstract) && !flags.abstract) {
    TRY_SET(flags.abstract, peek_is_on_same_line(p, TokenKind::Class));
    if (flags.abstract) TRY(bump_token(p));
  }
  return success;
}

// `class implements I {}` has no name, and `class implements {}` has that one.
bool at_class_name(Parser& p) {
  // `extends` counts as a word too, but here it opens the heritage of a class without a name.
  if (!at_word(p) || at(p, TokenKind::Extends)) return false;
  return !(p.typescript && at(p, TokenKind::Implements) && is_identifier_name(peek_next_token(p).kind));
}

// After `extends`.
Status parse_super_class(Parser& p, Class::Record& fields) {
  TRY_LET(head, parse_left_hand_side_head(p));
  TRY_SET(fields.super_class, parse_postfix_chain(p, head));
  if (!p.typescript) return success;

  // In `extends Base<string>` the chain may already have taken the type arguments into one
  // expression. It is split again, so that the superclass is `Base` and the arguments stand beside
  // it in either case.
  if (const auto instantiation = p.ast.get_if<TsInstantiationExpression>(*fields.super_class)) {
    fields.super_class = instantiation->expression;
    fields.super_type_arguments = instantiation->type_arguments;
  } else if (at_opening_angle(p)) {
    TRY_SET(fields.super_type_arguments, parse_type_arguments_after_name(p));
  }
  if (at(p, TokenKind::Comma)) {
    TRY_LET(next, peek_or_fail(p));
    // Only a comma with nothing more to list is skipped, as in `extends A, {`. In `extends A, B {`
    // it stays, and the missing brace is reported there instead.
    if (is_any(next.kind, TokenKind::Implements, TokenKind::LeftBrace)) {
      push_diagnostic(p, p.token.span(), comma_after_extends);
      TRY(advance_token(p));
    }
  }
  return success;
}

// The order is fixed: `extends` comes before `implements`. Outside TypeScript `implements` is not
// consumed, so the body's opening brace is then found missing.
[[gnu::noinline]] Status parse_class_heritage(Parser& p, Class::Record& fields) {
  TRY_LET(extends, eat(p, TokenKind::Extends));
  if (extends) TRY(parse_super_class(p, fields));
  if (p.typescript && at(p, TokenKind::Implements)) {
    TRY(bump_token(p));
    TRY_SET(fields.implements, parse_class_implements(p));
  }
  return success;
}

Parsed parse_class_body(Parser& p) {
  // The way from one class to the next inside it takes the stack of two other levels.
  const NestingGuard nesting(p);
  const Offset start = p.token.start;
  TRY(expect(p, TokenKind::LeftBrace, missing_class_body));
  const ContextScope scope(p, p.context.with(ContextFlag::ArrowReturnTypeAllowed));
  ListBuilder members(p);
  // The end of the file has to stop the loop as well, or an unclosed body would never end. The
  // brace expected below then reports it.
  while (!at(p, TokenKind::RightBrace, TokenKind::Eof)) {
    // A lone semicolon between members leaves no node.
    TRY(at(p, TokenKind::Semicolon) ? advance_token(p) : members.push(parse_class_member(p)));
  }
  TRY(expect(p, TokenKind::RightBrace, unclosed_class_body));
  return finish(p, start, ClassBody{members.copy_to_extra()});
}

}  // namespace

// class BindingIdentifier? TypeParameters? ClassHeritage? { ClassBody }
Parsed parse_class(Parser& p, Offset start, ClassFlags flags, NodeRun decorators) {
  // The context is unchanged at this point. The scope is there to restore it after
  // `parse_class_modifiers` has perhaps added `Ambient`.
  const ContextScope scope(p, p.context);
  if (p.typescript && !flags.expression) TRY(parse_class_modifiers(p, flags, !decorators.empty()));
  TRY(expect(p, TokenKind::Class, missing_class_keyword));
  if (!flags.expression && !allows_declarations(p.statement_context)) {
    push_diagnostic(p, {start, p.token.end}, misplaced_class);
  }

  OptionalNodeId id;
  if (at_class_name(p)) {
    TRY_SET(id, parse_binding_name(p));
  } else if (!flags.expression && !flags.default_export) {
    // The class is kept without a name, so the rest of it is still parsed.
    push_diagnostic(p, p.token.span(), missing_class_name);
  }
  TRY_LET(type_parameters, parse_optional_type_parameters(p));
  // The body is a placeholder until `parse_class_body` has succeeded, and the record is not stored
  // before that.
  Class::Record fields{.decorators = decorators, .body = {}};
  TRY(parse_class_heritage(p, fields));
  TRY_SET(fields.body, parse_class_body(p));
  return finish(p, start,
                Class{.id = id,
                      .type_parameters = type_parameters,
                      .is_expression = flags.expression,
                      .abstract = flags.abstract,
                      .declare = flags.declare,
                      .record = record<Class>(p, fields)});
}

}  // namespace kiv
