// Type parameters: `<const in out T extends Constraint = Default, …>`.
#include "parser/typescript/angle_brackets.h"
#include "parser/typescript/type_grammar.h"

namespace kiv {
namespace {

constexpr Message empty_type_parameters{"A type parameter list cannot be empty"};
constexpr Message unclosed_type_parameters{"Expected '>' to close a type parameter list", unclosed_angle_help};
constexpr Message duplicate_modifier{"Duplicate '{}' modifier on type parameter"};
constexpr Message in_after_out{"'in' modifier must precede 'out' modifier."};

// Without a name after it, the word is the name.
bool at_type_parameter_modifier(Parser& p) {
  // Trace of `<in out>`: `in` is followed by a word and is a modifier, then `out` is followed by
  // `>` and is the name.
  if (!at(p, TokenKind::Const, TokenKind::In, TokenKind::Out)) return false;
  const Token next = peek_next_token(p);
  return is_identifier_name(next.kind) && !next.newline_before();
}

// Takes the modifier's text from the current token, so it must run before that token is passed.
[[gnu::cold, gnu::noinline]] void report_duplicate_modifier(Parser& p) {
  push_diagnostic(p, Diagnostic::formatted(p.token.span(), duplicate_modifier, token_text(p.lexer.source, p.token)));
}

Status parse_type_parameter_modifiers(Parser& p, TsTypeParameter& parameter) {
  while (at_type_parameter_modifier(p)) {
    const bool is_in = at(p, TokenKind::In);
    // A reference into the node: the flag is the parsed result and also the record of what was
    // seen before.
    bool& seen = is_in ? parameter.is_in : at(p, TokenKind::Out) ? parameter.is_out : parameter.is_const;
    if (seen) report_duplicate_modifier(p);
    // Independent of the duplicate test, so the second `in` of `in out in T` gets both messages.
    // Neither stops the parse.
    if (is_in && parameter.is_out) push_diagnostic(p, p.token.span(), in_after_out);
    seen = true;
    TRY(bump_token(p));
  }
  return success;
}

Parsed parse_type_parameter(Parser& p, IdentifierRole role) {
  const Offset start = p.token.start;
  TsTypeParameter parameter{};
  // The order of these steps is the grammar's: modifiers, name, constraint, default. A default
  // written before `extends` is therefore not accepted as one.
  TRY(parse_type_parameter_modifiers(p, parameter));
  TRY_SET(parameter.name, parse_identifier<BindingIdentifier>(p, role));
  TRY_SET(parameter.constraint, parse_type_after(p, TokenKind::Extends));
  TRY_SET(parameter.default_type, parse_type_after(p, TokenKind::Assign));
  return finish(p, start, parameter);
}

}  // namespace

Parsed parse_type_parameters(Parser& p, IdentifierRole role) {
  const Offset start = p.token.start;
  ListBuilder parameters(p);
  // The list parser calls back with the parser alone, so the lambda carries the role in which each
  // name is checked.
  TRY(parse_angle_list_items(p, parameters, empty_type_parameters,
                             [role](Parser& p) { return parse_type_parameter(p, role); }));
  TRY(parse_closing_angle_bracket(p, unclosed_type_parameters));
  return finish(p, start, TsTypeParameterDeclaration{parameters.copy_to_extra()});
}

}  // namespace kiv
