// The declarations whose body is a list of statements: `namespace A.B {}`, `module "m" {}` and `global {}`.
#include "parser/expressions/literals.h"
#include "parser/statements/statements.h"
#include "parser/typescript/declarations.h"
#include "parser/typescript/type_grammar.h"

namespace kiv {
namespace {

// Turns `namespace`, `module` and `global` declarations into nodes, with one rule for the block of
// statements that they share. A quoted name after `module` marks an external module, and only that
// form may have attributes or end without a body. A bad attribute or a namespace without a body is
// reported and the node is still built, whereas a block that isn't closed is a failure.
constexpr Message missing_module_body{"Expected '{' to start a module body",
                                      "A module body is written '{ <statements> }'"};
constexpr Message unclosed_module_body{"Expected '}' to close a module body",
                                       "Each '{' in a module must be matched by a '}'"};
constexpr Message missing_attributes{"Expected '{' after 'with' in module attributes"};
constexpr Message invalid_attribute{"Invalid import attribute in module declaration"};

// { Statements }
Parsed parse_module_block(Parser& p) {
  const Offset start = p.token.start;
  TRY(expect(p, TokenKind::LeftBrace, missing_module_body));
  // Leave to `return` in the surrounding code must not reach the statements of the block. Both
  // scopes end with this function.
  const ContextScope scope(p, inside_ts_block(p.context).without(ContextFlag::ReturnAllowed));
  const ScopedValue statement_context(p.statement_context, StatementContext::ModuleTopLevel);
  BodyBuilder body(p);
  bool failed = false;
  while (!failed && !at(p, TokenKind::RightBrace, TokenKind::Eof)) failed = body.parse_statement_list_item().failed();
  // The statements before a hard error stay in the buffer.
  const BodyRuns runs = body.copy_to_extra();
  // Tested only after the copy, because leaving from inside the loop would skip it.
  if (failed) return failure;
  // The loop also stops at the end of the source, and this is where a block left open is noticed.
  TRY(expect(p, TokenKind::RightBrace, unclosed_module_body));
  return finish(p, start, TsModuleBlock{runs.directives, runs.statements});
}

// An attribute is written `key: "value"`, and nothing more.
bool is_valid_module_attribute(const Parser& p, NodeId member) {
  // The attributes were read as members of a type literal, which allows far more, such as methods.
  // Those aren't property signatures and drop out here.
  const auto property = p.ast.get_if<TsPropertySignature>(member);
  if (!property || property->readonly || property->optional || property->computed) return false;
  if (!property->type_annotation || !p.ast.is<IdentifierName, StringLiteral>(property->key)) return false;
  if (is_string_literal_text(p, property->key, "resolution-mode")) return false;
  // `type: "json"` passes. `type: string` has no literal type, and `type: 1` has one whose literal
  // isn't a string.
  const auto value = p.ast.get_if<TsLiteralType>(p.ast.get<TsTypeAnnotation>(*property->type_annotation).type);
  return value && p.ast.is<StringLiteral>(value->literal);
}

// with { Members }
Parsed parse_module_attributes(Parser& p) {
  TRY(bump_token(p));
  const Offset start = p.token.start;
  TRY(expect(p, TokenKind::LeftBrace, missing_attributes));
  TRY_LET(attributes, parse_type_literal(p, start));
  for (const NodeId member : p.ast.items(p.ast.get<TsTypeLiteral>(attributes).members)) {
    if (is_valid_module_attribute(p, member)) continue;
    push_diagnostic(p, p.ast.span(member), invalid_attribute);
    // Only the first invalid member is reported, and the attributes are kept all the same.
    break;
  }
  return attributes;
}

Parsed parse_namespace_name(Parser& p) {
  TRY_LET(first, parse_binding_name(p));
  return parse_qualified_name(p, first);
}

}  // namespace

Parsed parse_module_declaration(Parser& p, Offset start, ModuleKeyword keyword, bool declare) {
  TRY(bump_token(p));
  // A string is a name only after `module`; after `namespace` it goes to the rule for dotted
  // names.
  const bool external = keyword == ModuleKeyword::Module && at(p, TokenKind::String);
  TRY_LET(name, external ? parse_string_literal(p) : parse_namespace_name(p));
  TsModuleDeclaration declaration{.name = name, .keyword = keyword, .declare = declare};
  if (external && at(p, TokenKind::With)) TRY_SET(declaration.attributes, parse_module_attributes(p));
  if (at(p, TokenKind::LeftBrace)) {
    TRY_SET(declaration.body, parse_module_block(p));
  } else if (external) {
    // `module "m"` may stand without a body, but then the statement has to end here.
    TRY(expect_statement_end(p));
  } else {
    report_expected_but_found(p, missing_module_body);
  }
  return finish(p, start, declaration);
}

Parsed parse_global_declaration(Parser& p, Offset start, bool declare) {
  // Copied before the advance replaces `p.token`, since the word `global` itself becomes the name
  // node.
  const Token word = p.token;
  TRY(bump_token(p));
  const NodeId name = push_name<IdentifierName>(p, word);
  TRY_LET(body, parse_module_block(p));
  return finish(p, start, TsGlobalDeclaration{name, body, declare});
}

}  // namespace kiv
