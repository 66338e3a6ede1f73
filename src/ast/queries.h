// Questions about the finished tree that the parser and the semantic pass both ask, so that each is answered once.
#pragma once

#include "ast/ast.h"
#include "memory/flags.h"

namespace kiv {

// Nodes that hold one expression and leave its value at run time as it is.
enum class Wrapper : uint8_t {
  Parentheses = 1 << 0,
  Cast = 1 << 1,           // `a as T` and `a satisfies T`
  NonNull = 1 << 2,        // `a!`
  TypeAssertion = 1 << 3,  // `<T>a`
};
constexpr bool is_flag_enum(Wrapper) { return true; }

inline constexpr Flags<Wrapper> every_wrapper =
    Wrapper::Parentheses | Wrapper::Cast | Wrapper::NonNull | Wrapper::TypeAssertion;

// What `node` stands for under any number of the given wrappers. Inline, so that a fixed set costs no test of its own.
[[gnu::always_inline]] inline NodeId without(const Ast& ast, NodeId node, Flags<Wrapper> wrappers) {
  for (;;) {
    if (wrappers.has(Wrapper::Parentheses) && ast.is<ParenthesizedExpression>(node)) {
      node = ast.get<ParenthesizedExpression>(node).expression;
    } else if (wrappers.has(Wrapper::Cast) && ast.is<TsAsExpression, TsSatisfiesExpression>(node)) {
      node = ast.get_like<TsAsExpression>(node).expression;
    } else if (wrappers.has(Wrapper::NonNull) && ast.is<TsNonNullExpression>(node)) {
      node = ast.get<TsNonNullExpression>(node).expression;
    } else if (wrappers.has(Wrapper::TypeAssertion) && ast.is<TsTypeAssertion>(node)) {
      node = ast.get<TsTypeAssertion>(node).expression;
    } else {
      return node;
    }
  }
}

inline NodeId without_parentheses(const Ast& ast, NodeId node) { return without(ast, node, Wrapper::Parentheses); }

// Whether a declaration is written with `declare`, and so has nothing behind it at run time.
bool has_declare(const Ast& ast, NodeId declaration);

}  // namespace kiv
