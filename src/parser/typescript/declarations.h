// The declarations that only TypeScript has, and `declare` before those it shares with JavaScript.
#pragma once

#include "memory/flags.h"
#include "parser/parser.h"
#include "parser/statements/statements.h"

namespace kiv {

// At a word that may begin a declaration, or may be the name that begins an expression.
Result<bool> peek_ts_declaration(Parser& p);

// Nothing is consumed.
inline Result<bool> is_ts_declaration_start(Parser& p) {
  if (!p.typescript) return false;
  switch (p.token.id()) {
    case TokenId::Abstract:
    case TokenId::Declare:
    case TokenId::Enum:
    case TokenId::Global:
    case TokenId::Interface:
    case TokenId::Module:
    case TokenId::Namespace:
    case TokenId::Type: return peek_ts_declaration(p);
    default: return false;
  }
}

// Only where `is_ts_declaration_start` said yes.
Parsed parse_ts_declaration(Parser& p);

// The words that may stand before `enum`.
enum class EnumModifier : uint8_t { Const = 1 << 0, Declare = 1 << 1 };
constexpr bool is_flag_enum(EnumModifier) { return true; }
using EnumModifiers = Flags<EnumModifier>;

// Each at its keyword; `start` may be that of a word before it.
Parsed parse_enum_declaration(Parser& p, Offset start, EnumModifiers modifiers);
Parsed parse_interface_declaration(Parser& p, Offset start, DeclareKeyword declare);
Parsed parse_module_declaration(Parser& p, Offset start, ModuleKeyword keyword, bool declare);
Parsed parse_global_declaration(Parser& p, Offset start, bool declare);

// After `implements`.
Result<NodeRun> parse_class_implements(Parser& p);

}  // namespace kiv
