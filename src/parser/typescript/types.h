// TypeScript's types, as the rest of the grammar meets them.
#pragma once

#include "parser/identifiers.h"
#include "parser/parser.h"

namespace kiv {

// Any type. Conditional types are allowed in it, whatever the context.
Parsed parse_annotation_type(Parser& p);

// At `:`. Both give a TsTypeAnnotation; a return type may be a type predicate.
Parsed parse_type_annotation(Parser& p);
Parsed parse_return_type_annotation(Parser& p);

inline MaybeParsed parse_optional_type_annotation(Parser& p) {
  if (!p.typescript || !at(p, TokenKind::Colon)) return absent;
  return parse_type_annotation(p);
}

inline MaybeParsed parse_optional_return_type(Parser& p) {
  if (!p.typescript || !at(p, TokenKind::Colon)) return absent;
  return parse_return_type_annotation(p);
}

// At `<` or `<<`. Their names are checked in the given role.
Parsed parse_type_parameters(Parser& p, IdentifierRole role = IdentifierRole::Binding);

inline MaybeParsed parse_optional_type_parameters(Parser& p, IdentifierRole role = IdentifierRole::Binding) {
  if (!at_opening_angle(p)) return absent;
  return parse_type_parameters(p, role);
}

// Extends the name `left` for as long as a `.` follows.
Parsed parse_qualified_name(Parser& p, NodeId left);

// At `<` or `<<` after a name that can only be followed by type arguments, such as that of a superclass or a JSX tag.
Parsed parse_type_arguments_after_name(Parser& p);

// At `<` or `<<` after an expression. Absent, with nothing consumed, when the token is an operator.
MaybeParsed try_expression_type_arguments(Parser& p);

// At `[`. Nothing is consumed.
bool is_index_signature_start(Parser& p);
struct IndexSignatureModifiers {
  bool readonly = false;
  bool is_static = false;
};
Parsed parse_index_signature(Parser& p, Offset start, IndexSignatureModifiers modifiers);

// The expression of a computed key while the lookahead for a function type runs.
Parsed parse_assignment_expression_scoped(Parser& p);

}  // namespace kiv
