// Each early error has a switch. A rule that is off only silences its check: the tables come out the same.
#pragma once

#include <bit>
#include <cstdint>

#include "memory/flags.h"

// Name and bit. A new rule takes the bit after the last. A reserved bit belongs to no rule, so that the rules after it
// keep the bits they have always had.
// clang-format off
#define KIV_EARLY_ERROR_RULES(RULE, RESERVED) \
  RULE(StringEscapes, 0) \
  RULE(LegacyNumbers, 1) \
  RULE(RegexLiterals, 2) \
  RULE(StrictReservedWords, 3) \
  RULE(ArgumentsInClassInitializer, 4) \
  RULE(EvalArgumentsBinding, 5) \
  RULE(LexicalLet, 6) \
  RULE(Redeclarations, 7) \
  RULE(UndeclaredPrivateNames, 8) \
  RULE(DeleteIdentifier, 9) \
  RULE(DeletePrivateMember, 10) \
  RULE(EvalArgumentsAssignment, 11) \
  RULE(DuplicateProto, 12) \
  RULE(SuperProperty, 13) \
  RULE(SuperCall, 14) \
  RULE(AwaitPlacement, 15) \
  RULE(YieldPlacement, 16) \
  RESERVED(17) \
  RESERVED(18) \
  RULE(UsingPlacement, 19) \
  RULE(DuplicateDefaultClause, 20) \
  RULE(ForInOfDeclaration, 21) \
  RULE(ForAwaitPlacement, 22) \
  RULE(BreakTargets, 23) \
  RULE(ContinueTargets, 24) \
  RULE(DuplicateLabels, 25) \
  RULE(StrictWith, 26) \
  RULE(FunctionPlacement, 27) \
  RULE(UseStrictParameters, 28) \
  RULE(DuplicateConstructor, 29) \
  RULE(DuplicatePrivateNames, 30) \
  RULE(UndefinedExports, 31) \
  RULE(ModuleItemPlacement, 32) \
  RULE(DuplicateImportAttributes, 33) \
  RULE(DuplicateExports, 34) \
  RULE(AbstractMethodBody, 35) \
  RULE(TupleRest, 36) \
  RULE(LabeledTupleOptional, 37) \
  RULE(NamespacePlacement, 38) \
  RULE(GlobalAugmentation, 39) \
  RULE(NonLocalExports, 40) \
  RULE(RedeclaredExports, 41) \
  RULE(ConflictingExports, 42) \
  RULE(AliasRedeclarations, 43) \
  RULE(TypeOnlyImportAlias, 44) \
  RULE(AmbientExportAssignment, 45) \
  RULE(AwaitIdentifier, 46) \
  RULE(ParameterProperties, 47) \
  RULE(StaticPrototype, 48)
// clang-format on

namespace kiv::semantic {

#define KIV_NO_RULE(bit)

enum class Rule : uint64_t {
#define KIV_RULE(name, bit) name = 1ULL << (bit),
  KIV_EARLY_ERROR_RULES(KIV_RULE, KIV_NO_RULE)
#undef KIV_RULE
};
constexpr bool is_flag_enum(Rule) { return true; }

using EarlyErrorRules = Flags<Rule>;

#define KIV_ANY_RULE(name, bit) | Rule::name
inline constexpr EarlyErrorRules all_early_error_rules =
    (EarlyErrorRules() KIV_EARLY_ERROR_RULES(KIV_ANY_RULE, KIV_NO_RULE));
#undef KIV_ANY_RULE

#define KIV_COUNT_RULE(name, bit) +1
static_assert(std::popcount(all_early_error_rules.bits()) == 0 KIV_EARLY_ERROR_RULES(KIV_COUNT_RULE, KIV_NO_RULE),
              "two rules share a bit");
#undef KIV_COUNT_RULE

#undef KIV_NO_RULE
#undef KIV_EARLY_ERROR_RULES

}  // namespace kiv::semantic
