// Import and export statements.
#pragma once

#include "parser/parser.h"

namespace kiv {

// At `import`: a declaration, or an expression statement that begins with `import(` or `import.`.
Parsed parse_import_statement(Parser& p);

// At the declared name in `import name = …`.
Parsed parse_import_equals_declaration(Parser& p, Offset start, bool type_only);

Parsed parse_export(Parser& p);

// After `export` or `export default`, with the decorators that stood before `export`.
Parsed parse_export_with_decorators(Parser& p, Offset start, bool is_default, NodeRun earlier_decorators);

}  // namespace kiv
