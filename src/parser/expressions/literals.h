// Literals that are one token, templates and property keys.
#pragma once

#include "parser/parser.h"

namespace kiv {

// At a number or a BigInt.
Parsed parse_numeric_literal(Parser& p);
// Any token but a string is a hard error.
Parsed parse_string_literal(Parser& p);
Parsed parse_boolean_literal(Parser& p);
// At `/` or `/=`.
Parsed parse_regexp_literal(Parser& p);

constexpr bool is_template_start(TokenKind kind) {
  return is_any(kind, TokenKind::NoSubstitutionTemplate, TokenKind::TemplateHead);
}

// After a tag, a chunk may hold escapes that mean nothing.
enum class TemplateUse : uint8_t { Untagged, Tagged };

// With or without substitutions.
Parsed parse_template_literal(Parser& p, TemplateUse use);

struct TemplateRuns {
  NodeRun quasis;
  NodeRun substitutions;
};

// At a TemplateHead: the chunks, and between them whatever `parse_substitution` reads.
Result<TemplateRuns> parse_template_parts(Parser& p, TemplateUse use, Parsed (*parse_substitution)(Parser&),
                                          const Message& unclosed_substitution);

// Whether the key is that of an object literal or of a member of a type. Only the messages differ.
enum class KeyOwner : uint8_t { Property, Signature };

// Gives the expression itself for a computed key.
Parsed parse_property_key(Parser& p, KeyOwner owner);

inline constexpr Message unclosed_computed_key{"Expected ']' after computed property key"};

}  // namespace kiv
