// What the constructs around the current token allow and forbid.
#pragma once

#include <cstdint>

#include "memory/flags.h"

namespace kiv {

enum class ContextFlag : uint16_t {
  AwaitDecidesGoal = 1 << 0,  // At the top level of an unambiguous source, `await x` makes it a module.
  DeferGoalErrors = 1 << 1,   // A top-level `return` or `new.target` is an error only if it turns out to be a module.
  NewTargetAllowed = 1 << 2,
  AsyncArrowCover = 1 << 3,  // Inside `async (…)`, which may yet be the head of an arrow function.

  AllowIn = 1 << 4,
  Yield = 1 << 5,
  Await = 1 << 6,
  ReturnAllowed = 1 << 7,

  Ambient = 1 << 8,  // A declaration file, or under `declare`.
  NoConditionalTypes = 1 << 9,
  ArrowReturnTypeAllowed = 1 << 10,  // Cleared between `?` and `:`, where a colon may be the conditional's.
  InTsModuleBlock = 1 << 11,         // The body of a namespace, a module or an enum.
  SignatureParameter = 1 << 12,      // The binding of a parameter in a type.
};
constexpr bool is_flag_enum(ContextFlag) { return true; }
using ParserContext = Flags<ContextFlag>;

inline constexpr ParserContext goal_flags = ContextFlag::AwaitDecidesGoal | ContextFlag::DeferGoalErrors |
                                            ContextFlag::NewTargetAllowed | ContextFlag::AsyncArrowCover;

// Brackets of any kind lift the restrictions of the expression around them.
inline constexpr ParserContext inside_brackets = ContextFlag::AllowIn | ContextFlag::ArrowReturnTypeAllowed;

// Nothing of the top level's goal reaches into a function, a field initializer or a static block.
constexpr ParserContext inside_function(ParserContext outer) {
  return outer.without(goal_flags).with(ContextFlag::NewTargetAllowed);
}

// Nor into the body of a namespace or an enum, which unlike a function doesn't decide about `new.target`.
constexpr ParserContext inside_ts_block(ParserContext outer) {
  const ParserContext top_level_only = goal_flags.without(ContextFlag::NewTargetAllowed);
  return outer.without(top_level_only | ContextFlag::Await).with(ContextFlag::InTsModuleBlock);
}

// What the body of a function may use of `await` and `yield`.
enum class FunctionKind : uint8_t { Normal, Async, Generator, AsyncGenerator };

constexpr FunctionKind function_kind(bool async, bool generator) {
  if (generator) return async ? FunctionKind::AsyncGenerator : FunctionKind::Generator;
  return async ? FunctionKind::Async : FunctionKind::Normal;
}

constexpr ParserContext with_function_kind(ParserContext outer, FunctionKind kind) {
  const bool async = kind == FunctionKind::Async || kind == FunctionKind::AsyncGenerator;
  const bool generator = kind == FunctionKind::Generator || kind == FunctionKind::AsyncGenerator;
  return outer.with(ContextFlag::Await, async).with(ContextFlag::Yield, generator);
}

enum class StatementContext : uint8_t {
  Block,           // Also a case clause, a function body and the top level of a script.
  ModuleTopLevel,  // Also the body of a namespace.
  SingleStatement,
  Labelled,
};

constexpr bool allows_declarations(StatementContext context) { return context <= StatementContext::ModuleTopLevel; }

}  // namespace kiv
