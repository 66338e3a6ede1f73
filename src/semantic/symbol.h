// A symbol is what a name denotes. It gathers all declarations that merge (overloads, two interfaces, a class and its
// namespace), and its flags say what kinds of declaration those are.
#pragma once

#include <cstdint>

#include "ast/layouts/fields.h"
#include "memory/flags.h"
#include "memory/typed_index.h"
#include "semantic/name_table.h"
#include "semantic/scope.h"

namespace kiv::semantic {

enum class SymbolId : uint32_t {};
enum class DeclarationId : uint32_t {};
using OptionalSymbolId = OptionalIndex<SymbolId>;
using OptionalDeclarationId = OptionalIndex<DeclarationId>;

enum class SymbolFlag : uint32_t {
  Var = 1 << 0,  // Also set on parameters and catch parameters.
  Lexical = 1 << 1,
  Function = 1 << 2,
  Class = 1 << 3,
  Enum = 1 << 4,
  ConstEnum = 1 << 5,
  ValueNamespace = 1 << 6,
  Interface = 1 << 7,
  TypeAlias = 1 << 8,
  TypeParameter = 1 << 9,
  Namespace = 1 << 10,
  Import = 1 << 11,
  TypeImport = 1 << 12,
  Constant = 1 << 13,
  Ambient = 1 << 14,
  Parameter = 1 << 15,
  CatchParameter = 1 << 16,
  Exported = 1 << 17,
  DefaultExport = 1 << 18,
  EnumMember = 1 << 19,
  AsyncOrGenerator = 1 << 20,
  ConstEnumOnlyNamespace = 1 << 21,
  GlobalExportAlias = 1 << 22,
  ImportEquals = 1 << 23,
  FunctionExpressionName = 1 << 24,
  ClassExpressionName = 1 << 25,
  IfBodyFunction = 1 << 26,
  FunctionWithBody = 1 << 27,
};
constexpr bool is_flag_enum(SymbolFlag) { return true; }

using SymbolFlags = Flags<SymbolFlag>;

// The groups of flags that are tested together.
namespace any {
using enum SymbolFlag;
inline constexpr SymbolFlags variable = Var | Lexical;
inline constexpr SymbolFlags parameter = Parameter | CatchParameter;
inline constexpr SymbolFlags enumeration = Enum | ConstEnum;
inline constexpr SymbolFlags imported = Import | TypeImport;
inline constexpr SymbolFlags function_or_class = Function | Class;
inline constexpr SymbolFlags value = variable | function_or_class | enumeration | ValueNamespace | EnumMember;
inline constexpr SymbolFlags type = Class | enumeration | Interface | TypeAlias | TypeParameter | EnumMember;
inline constexpr SymbolFlags namespace_like = enumeration | ValueNamespace | Namespace;
// Names that are bound inside their own scope, where they yield to any other declaration of the name.
inline constexpr SymbolFlags self_bound = FunctionExpressionName | ClassExpressionName | IfBodyFunction;
}  // namespace any

// For each kind of declaration, what an earlier declaration of the same name must not be.
namespace excludes {
using enum SymbolFlag;
inline constexpr SymbolFlags lexical = any::value;
inline constexpr SymbolFlags var = any::value.without(Var);
// Outside TypeScript and the top level of a module, a function declaration is just another `var`.
inline constexpr SymbolFlags legacy_var = var.without(Function);
inline constexpr SymbolFlags parameter = var;
inline constexpr SymbolFlags catch_parameter = any::value;
inline constexpr SymbolFlags lexical_function = any::value.without(Function | ValueNamespace);
inline constexpr SymbolFlags var_function = lexical_function.without(Var);
inline constexpr SymbolFlags ts_function = lexical_function.without(Class);
inline constexpr SymbolFlags js_class = (any::value | any::type).without(ValueNamespace | Interface);
inline constexpr SymbolFlags ts_class = js_class.without(Function);
inline constexpr SymbolFlags ts_interface = any::type.without(Class | Interface);
inline constexpr SymbolFlags type_alias = any::type;
inline constexpr SymbolFlags type_parameter = any::type.without(TypeParameter);
inline constexpr SymbolFlags enum_member = any::value | any::type;
inline constexpr SymbolFlags regular_enum = enum_member.without(Enum | ValueNamespace);
inline constexpr SymbolFlags const_enum = enum_member.without(ConstEnum);
inline constexpr SymbolFlags value_namespace = any::value.without(Function | Class | Enum | ValueNamespace);
inline constexpr SymbolFlags import_binding = any::imported;
}  // namespace excludes

// The flags of a symbol after a declaration has merged into it.
constexpr SymbolFlags merge_flags(SymbolFlags existing, SymbolFlags added) {
  using enum SymbolFlag;
  const auto exists_at_run_time = [](SymbolFlags flags) {
    return flags.has(Function | Class | Enum) || (flags.has(ValueNamespace) && !flags.has(ConstEnumOnlyNamespace));
  };
  const SymbolFlags merged = (existing | added).with(Ambient, existing.has(Ambient) && added.has(Ambient));
  return exists_at_run_time(existing) || exists_at_run_time(added) ? merged.without(ConstEnumOnlyNamespace) : merged;
}

// The three name spaces of TypeScript, and what an alias may add to them.
enum class Meaning : uint8_t {
  Value = 1 << 0,
  Type = 1 << 1,
  Namespace = 1 << 2,
  UnresolvedImport = 1 << 3,
  KnownMember = 1 << 4,
  OpenMemberSet = 1 << 5,
};
constexpr bool is_flag_enum(Meaning) { return true; }

using Meanings = Flags<Meaning>;

constexpr Meanings meaning_from_flags(SymbolFlags flags) {
  return Meanings{}
      .with(Meaning::Value, flags.has(any::value))
      .with(Meaning::Type, flags.has(any::type.without(SymbolFlag::TypeParameter)))
      .with(Meaning::Namespace, flags.has(any::namespace_like));
}

// The meanings in which all declarations of a name must be exported, or none.
constexpr Meanings conflict_meaning(SymbolFlags flags) {
  if (flags.has(SymbolFlag::DefaultExport | any::imported)) return {};
  return meaning_from_flags(flags).with(Meaning::Namespace,
                                        flags.has(SymbolFlag::ValueNamespace | SymbolFlag::Namespace));
}

struct Symbol {
  DeclarationId first_declaration;
  StringRef name;
  SymbolFlags flags;
};

struct Declaration {
  SymbolId symbol;
  ScopeId scope;
  NodeId node;  // The name, or the declaration itself where it has none.
  SymbolFlags flags;
};

struct DeclarationRequest {
  ScopeId scope;
  SymbolFlags flags;
  SymbolFlags excludes{};
  StringRef name{};
  HashedName text{std::string_view()};
  NodeId node;
};

}  // namespace kiv::semantic
