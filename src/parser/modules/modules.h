// Import and export statements.
#pragma once

#include "parser/parser.h"

namespace kiv {

// At `import`: a declaration, or an expression statement that begins with `import(` or `import.`.
Parsed parse_import_statement(Parser& p);

// At the declared name in `import name = …`.
Parsed parse_import_equals_declaration(Parser& p, Offset start, ImportOrExportKind kind);

Parsed parse_export(Parser& p);

enum class ExportForm : bool { Named, Default };

// After `export` or `export default`, with the decorators that stood before `export`.
Parsed parse_export_with_decorators(Parser& p, Offset start, ExportForm form, NodeRun earlier_decorators);

}  // namespace kiv
