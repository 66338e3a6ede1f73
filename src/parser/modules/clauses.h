// The clauses that imports and exports are made of.
#pragma once

#include "parser/parser.h"

namespace kiv {

// A word, reserved or not, or a string.
Parsed parse_module_export_name(Parser& p);

// An entry between the braces of an import or an export: `first as last`, or one name that is both.
struct SpecifierNames {
  NodeId first{};
  NodeId last{};
  Token last_token{};
  bool type_only = false;

  bool aliased() const { return first != last; }
};

Result<SpecifierNames> parse_module_specifier(Parser& p);

struct ModuleRequest {
  NodeId source{};
  NodeRun attributes{};
};

// The string that names a module, and the attributes after it.
Result<ModuleRequest> parse_module_request(Parser& p);

// After `import`. Gives an ImportDeclaration or a TsImportEqualsDeclaration.
Parsed parse_import_declaration(Parser& p, Offset start);

// At `*` and at `{`.
Parsed parse_export_all(Parser& p, Offset start, ImportOrExportKind export_kind);
Parsed parse_export_specifiers(Parser& p, Offset start, ImportOrExportKind export_kind);

}  // namespace kiv
