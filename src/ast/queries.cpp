/*
 * Answers from the stored flag whether a declaration carries `declare`.
 */
#include "ast/queries.h"

namespace kiv {

bool has_declare(const Ast& ast, NodeId declaration) {
  // The kind has to be known first, as each layout keeps the flag in its own place.
  switch (ast.kind(declaration)) {
    case NodeKind::VariableDeclaration: return ast.get<VariableDeclaration>(declaration).declare;
    case NodeKind::Class: return ast.get<Class>(declaration).declare;
    case NodeKind::TsFunction: return ast.get<TsFunction>(declaration).declare;
    case NodeKind::TsTypeAliasDeclaration: return ast.get<TsTypeAliasDeclaration>(declaration).declare;
    case NodeKind::TsInterfaceDeclaration: return ast.get<TsInterfaceDeclaration>(declaration).declare;
    case NodeKind::TsEnumDeclaration: return ast.get<TsEnumDeclaration>(declaration).declare;
    case NodeKind::TsModuleDeclaration: return ast.get<TsModuleDeclaration>(declaration).declare;
    case NodeKind::TsGlobalDeclaration: return ast.get<TsGlobalDeclaration>(declaration).declare;
    // Kinds not listed answer false, so a new declaration with the flag needs a case above.
    default: return false;
  }
}

}  // namespace kiv
