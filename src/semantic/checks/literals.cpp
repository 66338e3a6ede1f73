// Early errors of string, number, regular-expression and object literals.
#include "regex/validator.h"
#include "semantic/checks/checks.h"
#include "semantic/diagnostics.h"

namespace kiv::semantic {
namespace {

// Checks literals on their source text, because the old octal forms can't be seen in the resulting
// value. The string and number checks apply only in strict code outside types, while the
// regular-expression and `__proto__` checks apply in any mode. Each check reports at most once for
// a literal, except the one for `__proto__`, which reports every repeated property.
constexpr std::string_view escape_help = "Use \\xHH (hex) or \\uHHHH (unicode) escape instead";
constexpr Message octal_escape{"Octal escape sequences are not allowed in strict mode.", escape_help};
constexpr Message decimal_escape{"\\8 and \\9 are not allowed in strict mode.", escape_help};
constexpr Message leading_zero{"Decimals with leading zeros are not allowed in strict mode",
                               "Remove the leading zero, or use 0o for octal, 0x for hex, or 0b for binary notation"};
constexpr Message legacy_octal{"Octal literals are not allowed in strict mode",
                               "Use the 0o prefix for octal literals (e.g., 0o77), or a decimal equivalent"};
constexpr Message invalid_regex{"Invalid regular expression literal"};
constexpr Message duplicate_proto{"Duplicate '__proto__' property in object literal"};

// An index past the end counts as no digit, so callers may look ahead without testing the length.
bool is_digit_at(std::string_view text, size_t index) {
  return index < text.size() && text[index] >= '0' && text[index] <= '9';
}

bool in_strict_code(const SemanticBuilder& b) { return b.strict() && b.base_context.kind != ContextKind::Type; }

// The last of them decides the message.
[[gnu::noinline]] void check_legacy_escapes(SemanticBuilder& b, NodeId node, std::string_view raw) {
  const Message* message = nullptr;
  // Moves on by two to pass the escaped character as well. Otherwise the second backslash of an
  // escaped backslash, as in `\\1`, would seem to start an octal escape.
  for (size_t at = raw.find('\\'); at != std::string_view::npos; at = raw.find('\\', at + 2)) {
    if (!is_digit_at(raw, at + 1)) continue;
    const char digit = raw[at + 1];
    // The digits 8 and 9 are not octal, so `\8` gets its own message. `\0` alone is the null
    // character and is allowed, but with a digit after it, as in `\01` or `\08`, it is a legacy
    // octal escape.
    if (digit >= '8') {
      message = &decimal_escape;
    } else if (digit != '0' || is_digit_at(raw, at + 2)) {
      message = &octal_escape;
    }
  }
  if (message != nullptr) push_semantic_diagnostic(b, node, *message);
}

// Only the forms `__proto__: v` and `"__proto__": v` set the prototype. A method, an accessor, a
// shorthand or a computed key defines an ordinary property of that name, which may be repeated.
bool sets_prototype(const Ast& ast, NodeId node) {
  constexpr std::string_view proto = "__proto__";
  const auto property = ast.get_if<ObjectProperty>(node);
  if (!property || !ast.is<IdentifierName, StringLiteral>(property->key)) return false;
  // A string's value lies where an identifier's name does.
  const StringRef key = ast.get_like<IdentifierName>(property->key).name;
  return key.size() == proto.size() && ast.text(key) == proto && property->property_kind == PropertyKind::Init &&
         !property->method && !property->shorthand && !property->computed;
}

}  // namespace

void check_string_escapes(SemanticBuilder& b, NodeId node) {
  // For a plain string whose opening quote is at offset 10, the value starts at 11 and the scan is
  // skipped.
  const auto literal = b.ast.get_if<StringLiteral>(node);
  // Without escapes, the value is the source between the quotes.
  if (!literal || literal->value.start == literal->raw.start + 1) return;
  if (in_strict_code(b) && b.rules.has(Rule::StringEscapes)) check_legacy_escapes(b, node, b.ast.text(literal->raw));
}

void check_numeric_literal(SemanticBuilder& b, NodeId node) {
  const std::string_view raw = b.ast.text(b.ast.get<NumericLiteral>(node).raw);
  // The digit test comes first and also proves that the text is not empty before `front` is
  // called. It lets `0`, `0.5` and `0x1F` pass, since no digit follows their first character.
  if (!is_digit_at(raw, 1) || raw.front() != '0' || !in_strict_code(b) || !b.rules.has(Rule::LegacyNumbers)) return;
  // `077` has only octal digits and is called an octal literal; `089` can't be octal and is called
  // a decimal with a leading zero.
  push_semantic_diagnostic(b, node, raw.find_first_of("89") == std::string_view::npos ? legacy_octal : leading_zero);
}

[[gnu::noinline]] void validate_regex_literal(SemanticBuilder& b, NodeId node) {
  const auto literal = b.ast.get<RegExpLiteral>(node);
  // The flags go in together with the pattern because `u` and `v` change the grammar that the
  // pattern must follow.
  if (b.rules.has(Rule::RegexLiterals) &&
      !regex::is_valid_literal(b.ast.text(literal.pattern), b.ast.text(literal.flags))) {
    push_semantic_diagnostic(b, node, invalid_regex);
  }
}

[[gnu::noinline]] void check_duplicate_proto(SemanticBuilder& b, NodeRun properties) {
  // A clash takes two properties, so shorter literals are not scanned.
  if (properties.size() < 2 || !b.rules.has(Rule::DuplicateProto)) return;
  OptionalNodeId first;
  for (const NodeId property : b.ast.items(properties)) {
    if (!sets_prototype(b.ast, property)) continue;
    if (first) push_semantic_diagnostic(b, property, duplicate_proto, {{"first defined here", *first}});
    // The first one is kept, so every later duplicate points back to it and not to the one just
    // before.
    first = first.value_or(property);
  }
}

}  // namespace kiv::semantic
