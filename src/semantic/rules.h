// Each early error has a switch. A rule that is off only silences its check: the tables come out the same.
#pragma once

#include <cstdint>

#include "memory/flags.h"

namespace kiv::semantic {

enum class Rule : uint64_t {
  StringEscapes = 1ULL << 0,
  LegacyNumbers = 1ULL << 1,
  RegexLiterals = 1ULL << 2,
  StrictReservedWords = 1ULL << 3,
  ArgumentsInClassInitializer = 1ULL << 4,
  EvalArgumentsBinding = 1ULL << 5,
  LexicalLet = 1ULL << 6,
  Redeclarations = 1ULL << 7,
  UndeclaredPrivateNames = 1ULL << 8,
  DeleteIdentifier = 1ULL << 9,
  DeletePrivateMember = 1ULL << 10,
  EvalArgumentsAssignment = 1ULL << 11,
  DuplicateProto = 1ULL << 12,
  SuperProperty = 1ULL << 13,
  SuperCall = 1ULL << 14,
  AwaitPlacement = 1ULL << 15,
  YieldPlacement = 1ULL << 16,
  UsingPlacement = 1ULL << 19,
  DuplicateDefaultClause = 1ULL << 20,
  ForInOfDeclaration = 1ULL << 21,
  ForAwaitPlacement = 1ULL << 22,
  BreakTargets = 1ULL << 23,
  ContinueTargets = 1ULL << 24,
  DuplicateLabels = 1ULL << 25,
  StrictWith = 1ULL << 26,
  FunctionPlacement = 1ULL << 27,
  UseStrictParameters = 1ULL << 28,
  DuplicateConstructor = 1ULL << 29,
  DuplicatePrivateNames = 1ULL << 30,
  UndefinedExports = 1ULL << 31,
  ModuleItemPlacement = 1ULL << 32,
  DuplicateImportAttributes = 1ULL << 33,
  DuplicateExports = 1ULL << 34,
  AbstractMethodBody = 1ULL << 35,
  TupleRest = 1ULL << 36,
  LabeledTupleOptional = 1ULL << 37,
  NamespacePlacement = 1ULL << 38,
  GlobalAugmentation = 1ULL << 39,
  NonLocalExports = 1ULL << 40,
  RedeclaredExports = 1ULL << 41,
  ConflictingExports = 1ULL << 42,
  AliasRedeclarations = 1ULL << 43,
  TypeOnlyImportAlias = 1ULL << 44,
  AmbientExportAssignment = 1ULL << 45,
  AwaitIdentifier = 1ULL << 46,
  ParameterProperties = 1ULL << 47,
  StaticPrototype = 1ULL << 48,
};
constexpr bool is_flag_enum(Rule) { return true; }

using EarlyErrorRules = Flags<Rule>;

// Every rule from `first` to `last`.
constexpr EarlyErrorRules rule_range(Rule first, Rule last) {
  return EarlyErrorRules::from_bits(2 * static_cast<uint64_t>(last) - static_cast<uint64_t>(first));
}

// A new rule takes the next bit, and the end of the last range moves to it.
inline constexpr EarlyErrorRules all_early_error_rules =
    rule_range(Rule::StringEscapes, Rule::YieldPlacement) | rule_range(Rule::UsingPlacement, Rule::StaticPrototype);

}  // namespace kiv::semantic
