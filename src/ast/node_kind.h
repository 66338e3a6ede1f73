// The kinds of node. Their numbers are part of the buffer format, so a new kind goes at the end.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// clang-format off
#define KIV_NODE_KINDS(X) \
  X(Program) X(Super) X(ThisExpression) X(StringLiteral) X(NumericLiteral) X(BigIntLiteral) X(BooleanLiteral) \
  X(NullLiteral) X(RegExpLiteral) X(TemplateLiteral) X(TemplateElement) X(IdentifierReference) X(PrivateIdentifier) \
  X(BindingIdentifier) X(IdentifierName) X(LabelIdentifier) X(AssignmentPattern) X(BindingRestElement) \
  X(ArrayPattern) X(ObjectPattern) X(BindingProperty) X(BinaryExpression) X(LogicalExpression) \
  X(ConditionalExpression) X(UnaryExpression) X(UpdateExpression) X(AssignmentExpression) X(VariableDeclaration) \
  X(VariableDeclarator) X(IfStatement) X(SwitchStatement) X(SwitchCase) X(ForStatement) X(ForInStatement) \
  X(ForOfStatement) X(TryStatement) X(CatchClause) X(BreakStatement) X(ContinueStatement) X(LabeledStatement) \
  X(ExpressionStatement) X(ReturnStatement) X(ThrowStatement) X(DebuggerStatement) X(EmptyStatement) X(Directive) \
  X(Decorator) X(Class) X(ClassBody) X(MethodDefinition) X(PropertyDefinition) X(StaticBlock) X(Function) \
  X(FunctionBody) X(BlockStatement) X(WhileStatement) X(DoWhileStatement) X(WithStatement) X(FormalParameters) \
  X(FormalParameter) X(FormalParameterRest) X(ArrayExpression) X(ObjectExpression) X(SpreadElement) \
  X(ObjectProperty) X(ParenthesizedExpression) X(ArrowFunctionExpression) X(SequenceExpression) X(MemberExpression) \
  X(CallExpression) X(ChainExpression) X(TaggedTemplateExpression) X(NewExpression) X(AwaitExpression) \
  X(YieldExpression) X(MetaProperty) X(ImportExpression) X(ImportDeclaration) X(ImportSpecifier) \
  X(ImportDefaultSpecifier) X(ImportNamespaceSpecifier) X(ImportAttribute) X(ExportNamedDeclaration) \
  X(ExportDefaultDeclaration) X(ExportAllDeclaration) X(ExportSpecifier) X(Hashbang) X(TsFunction) \
  X(TsMethodDefinition) X(TsTypeAnnotation) X(TsAnyKeyword) X(TsUnknownKeyword) X(TsNeverKeyword) X(TsVoidKeyword) \
  X(TsNullKeyword) X(TsUndefinedKeyword) X(TsStringKeyword) X(TsNumberKeyword) X(TsBigIntKeyword) \
  X(TsBooleanKeyword) X(TsSymbolKeyword) X(TsObjectKeyword) X(TsIntrinsicKeyword) X(TsThisType) X(TsTypeReference) \
  X(TsQualifiedName) X(TsTypeQuery) X(TsImportType) X(TsTypeParameter) X(TsTypeParameterDeclaration) \
  X(TsTypeParameterInstantiation) X(TsLiteralType) X(TsTemplateLiteralType) X(TsArrayType) X(TsIndexedAccessType) \
  X(TsTupleType) X(TsNamedTupleMember) X(TsOptionalType) X(TsRestType) X(TsJsDocNullableType) \
  X(TsJsDocNonNullableType) X(TsJsDocUnknownType) X(TsUnionType) X(TsIntersectionType) X(TsConditionalType) \
  X(TsInferType) X(TsTypeOperator) X(TsParenthesizedType) X(TsFunctionType) X(TsConstructorType) X(TsTypePredicate) \
  X(TsTypeLiteral) X(TsMappedType) X(TsPropertySignature) X(TsMethodSignature) X(TsCallSignatureDeclaration) \
  X(TsConstructSignatureDeclaration) X(TsIndexSignature) X(TsTypeAliasDeclaration) X(TsInterfaceDeclaration) \
  X(TsInterfaceBody) X(TsInterfaceHeritage) X(TsClassImplements) X(TsEnumDeclaration) X(TsEnumBody) X(TsEnumMember) \
  X(TsModuleDeclaration) X(TsModuleBlock) X(TsGlobalDeclaration) X(TsParameterProperty) X(TsThisParameter) \
  X(TsAsExpression) X(TsSatisfiesExpression) X(TsTypeAssertion) X(TsNonNullExpression) X(TsInstantiationExpression) \
  X(TsExportAssignment) X(TsNamespaceExportDeclaration) X(TsImportEqualsDeclaration) X(TsExternalModuleReference) \
  X(TsIndexSignatureParameter) X(JsxElement) X(JsxOpeningElement) X(JsxClosingElement) X(JsxFragment) \
  X(JsxOpeningFragment) X(JsxClosingFragment) X(JsxIdentifier) X(JsxNamespacedName) X(JsxMemberExpression) \
  X(JsxAttribute) X(JsxSpreadAttribute) X(JsxExpressionContainer) X(JsxEmptyExpression) X(JsxText) X(JsxSpreadChild)
// clang-format on

namespace kiv {

// Each name in the list becomes an enumerator numbered by its position from 0: Program is 0, Super
// 1, ThisExpression 2. One byte holds 256 kinds; a list longer than that doesn't compile.
enum class NodeKind : uint8_t {
// The list calls whatever macro it is given once per name. This one keeps the bare name and adds a
// comma, and is undefined right after use so that it doesn't leak into the files that include this
// header.
#define KIV_ENUMERATOR(name) name,
  KIV_NODE_KINDS(KIV_ENUMERATOR)
#undef KIV_ENUMERATOR
};

// Built from the same list as the enum, so the entry at a kind's number is its name, and a kind
// added to the list needs no second edit. The array's length is deduced from the entries, which
// makes its size() the number of kinds; NodeKindSet relies on that.
inline constexpr std::array node_kind_names = {
#define KIV_NAME(name) std::string_view(#name),
    KIV_NODE_KINDS(KIV_NAME)
#undef KIV_NAME
};

// The index isn't checked here, so the kind has to be a real enumerator, not an arbitrary byte
// cast to NodeKind. The view points into a string literal and stays valid for the whole run.
constexpr std::string_view node_kind_name(NodeKind kind) { return node_kind_names[static_cast<uint8_t>(kind)]; }

// A constant set of kinds: `constexpr NodeKindSet loops{NodeKind::ForStatement, ...}; loops.has(kind)`.
class NodeKindSet {
 public:
  // Not explicit, so a braced list of kinds converts to a set. The order of the list doesn't
  // matter, a kind given twice just sets its entry again, and an empty list gives a set that has
  // nothing.
  constexpr NodeKindSet(std::initializer_list<NodeKind> kinds) {
    // Each kind's number is its index: {Super, NullLiteral} sets entries 1 and 7 and leaves the
    // rest false.
    for (const NodeKind kind : kinds) members_[static_cast<uint8_t>(kind)] = true;
  }
  // One array read, however many kinds the set holds, where a chain of comparisons would grow with
  // it.
  constexpr bool has(NodeKind kind) const { return members_[static_cast<uint8_t>(kind)]; }

 private:
  // One entry per kind, so the set grows with the list. The braces start every entry at false;
  // without them `has` would read indeterminate values for kinds not listed, which a constant
  // expression doesn't allow.
  std::array<bool, node_kind_names.size()> members_{};
};

}  // namespace kiv
