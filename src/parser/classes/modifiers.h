// The words before the key of a class member. Each is a modifier only if more of the member follows it: `static() {}`
// is a method of that name.
#pragma once

#include "parser/parser.h"

namespace kiv {

struct MemberModifiers {
  MethodKind kind = MethodKind::Method;
  Accessibility accessibility = Accessibility::None;
  bool is_async = false;
  bool is_static = false;
  bool is_accessor = false;
  bool is_declare = false;
  bool is_abstract = false;
  bool is_override = false;
  bool is_readonly = false;
  bool has_modifier = false;     // Also one that was reported as invalid.
  bool at_static_block = false;  // The current token is the `static` of `static {`.
};

MemberModifiers parse_member_modifiers(Parser& p);

// For `public`, `private` or `protected`.
constexpr Accessibility accessibility_of(TokenKind word) {
  if (word == TokenKind::Public) return Accessibility::Public;
  return word == TokenKind::Private ? Accessibility::Private : Accessibility::Protected;
}

}  // namespace kiv
