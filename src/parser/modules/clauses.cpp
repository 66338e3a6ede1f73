/*
 * Parses the parts that import and export statements share: the names between braces with their
 * `type` modifier and `as`, and the module string with its attributes. A specifier is read left to
 * right without backing up, so `type` may be taken as a name first, and the tokens after it decide
 * whether it was a keyword. SpecifierNames carries its last token for that reason: it is checked
 * for escapes once the word proves to be a keyword.
 */
#include "parser/modules/clauses.h"

#include <algorithm>

#include "parser/expressions/literals.h"
#include "parser/identifiers.h"
#include "unicode/utf8.h"

namespace kiv {
namespace {

constexpr Message missing_export_name{"Expected identifier or string literal"};
constexpr Message lone_surrogate_in_name{"An export name cannot include a unicode lone surrogate"};
constexpr Message missing_module_specifier{
    "Expected module specifier", "Module specifiers must be string literals, e.g., './module.js' or 'package'"};

constexpr Message missing_attributes_brace{"Expected '{' after 'with' in import attributes"};
constexpr Message missing_attribute_key{"Expected identifier or string literal for attribute key"};
constexpr Message missing_attribute_colon{"Expected ':' in import attribute"};
constexpr Message attribute_value_not_string{"Import attribute value must be a string literal"};
constexpr Message unclosed_attributes{"Expected '}' to close import attributes"};

// Cooked text joins the halves of a pair, and keeps only a lone surrogate in its WTF-8 form.
bool has_lone_surrogate(std::string_view cooked) {
  // Looks at neighbouring bytes, since the first two of a surrogate's three bytes identify it:
  // 0xED, then 0xA0 or above.
  return std::adjacent_find(cooked.begin(), cooked.end(), begins_surrogate) != cooked.end();
}

bool at_export_name(const Parser& p) { return at_word(p) || at(p, TokenKind::String); }

// For a word that was read as a name, and turns out to be a keyword.
void take_as_keyword(Parser& p, const Token& word) {
  if (word.escaped()) report_escaped_keyword(p, word.span());
}

Result<SpecifierNames> parse_single_name(Parser& p) {
  // Copied first, as parsing the name moves on. One node serves as both names, which makes
  // `aliased()` false.
  const Token token = p.token;
  TRY_LET(name, parse_module_export_name(p));
  return SpecifierNames{.first = name, .last = name, .last_token = token};
}

SpecifierNames with_alias(SpecifierNames names, const SpecifierNames& alias) {
  names.last = alias.last;
  names.last_token = alias.last_token;
  return names;
}

SpecifierNames as_type_only(SpecifierNames names) {
  names.type_only = true;
  return names;
}

Result<SpecifierNames> parse_optional_alias(Parser& p, const SpecifierNames& name) {
  TRY_LET(has_alias, eat(p, TokenKind::As));
  if (!has_alias) return name;
  TRY_LET(alias, parse_single_name(p));
  return with_alias(name, alias);
}

// At the `as` in `type as …`. Either word may be a name or a keyword, and only the number of names tells.
Result<SpecifierNames> parse_specifier_after_type_as(Parser& p, const SpecifierNames& type) {
  // This takes the `as` itself as a name. `{ type as }` is a type-only `as`, while `{ type as x }`
  // renames `type` to `x`.
  TRY_LET(second, parse_single_name(p));
  if (!at_export_name(p)) {  // type as
    take_as_keyword(p, type.last_token);
    return as_type_only(second);
  }

  TRY_LET(third, parse_single_name(p));
  // In `type as as` the third word is the new name of `type`, unless one more name follows: `type
  // as as x` is a type-only `as` renamed to `x`.
  if (third.last_token.kind != TokenKind::As || !at_export_name(p)) {  // type as name
    take_as_keyword(p, second.last_token);
    return with_alias(type, third);
  }

  // type as as name
  take_as_keyword(p, type.last_token);
  take_as_keyword(p, third.last_token);
  TRY_LET(fourth, parse_single_name(p));
  return as_type_only(with_alias(second, fourth));
}

// key : "value"
Parsed parse_import_attribute(Parser& p) {
  const Offset start = p.token.start;
  if (!at_export_name(p)) return fail_expected(p, missing_attribute_key);
  TRY_LET(key, at_word(p) ? parse_name<IdentifierName>(p) : parse_string_literal(p));
  TRY(expect(p, TokenKind::Colon, missing_attribute_colon));
  if (!at(p, TokenKind::String)) return fail(p, p.token.span(), attribute_value_not_string);
  TRY_LET(value, parse_string_literal(p));
  return finish(p, start, ImportAttribute{.key = key, .value = value});
}

// At `with` or `assert`.
Result<NodeRun> parse_attribute_clause(Parser& p) {
  TRY(bump_token(p));
  TRY(expect(p, TokenKind::LeftBrace, missing_attributes_brace));
  ListBuilder attributes(p);
  // The test after each comma lets a trailing one pass, so `{}` and `{ a: "b", }` are both
  // accepted.
  while (!at(p, TokenKind::RightBrace, TokenKind::Eof)) {
    TRY(attributes.push(parse_import_attribute(p)));
    TRY_LET(more, eat(p, TokenKind::Comma));
    if (!more) break;
  }
  TRY(expect(p, TokenKind::RightBrace, unclosed_attributes));
  return attributes.copy_to_extra();
}

// An error costs the statement only its attributes: it goes on from the token at which the clause broke off.
NodeRun parse_import_attributes(Parser& p) {
  // `assert` counts only on the same line, as on a new line it can begin a statement of its own;
  // `with` counts on either.
  if (!at(p, TokenKind::With) && !is_on_same_line(p.token, TokenKind::Assert)) return {};
  const Result<NodeRun> attributes = parse_attribute_clause(p);
  return attributes.failed() ? NodeRun{} : attributes.value();
}

}  // namespace

Parsed parse_module_export_name(Parser& p) {
  if (at_word(p)) return parse_name<IdentifierName>(p);
  if (!at(p, TokenKind::String)) return fail_expected(p, missing_export_name);
  TRY_LET(name, parse_string_literal(p));
  if (has_lone_surrogate(p.ast.text(p.ast.get<StringLiteral>(name).value))) {
    push_diagnostic(p, p.ast.span(name), lone_surrogate_in_name);
  }
  return name;
}

Result<SpecifierNames> parse_module_specifier(Parser& p) {
  const bool may_be_modifier = p.typescript && at(p, TokenKind::Type);
  TRY_LET(first, parse_single_name(p));
  // `type` is a plain name when no other name follows, as in `{ type, a }`. `as` counts as a name
  // too, hence the separate case below.
  if (!may_be_modifier || !at_export_name(p)) return parse_optional_alias(p, first);
  if (at(p, TokenKind::As)) return parse_specifier_after_type_as(p, first);

  take_as_keyword(p, first.last_token);
  TRY_LET(name, parse_single_name(p));
  return parse_optional_alias(p, as_type_only(name));
}

Result<ModuleRequest> parse_module_request(Parser& p) {
  if (!at(p, TokenKind::String)) return fail_expected(p, missing_module_specifier);
  TRY_LET(source, parse_string_literal(p));
  return ModuleRequest{.source = source, .attributes = parse_import_attributes(p)};
}

}  // namespace kiv
