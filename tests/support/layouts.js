'use strict';

// The node layouts of docs/buffer-format.md as a table. It is written from that document and shares nothing with the
// C++ structs on purpose: a slip on either side shows as a failing test.
//
// Kinds stand in the order of their numbers, fields in the order of the source text. A field is "type place":
//   node, node?    a child; the second may be absent (null)
//   list, list?    a run of children in two words; the second may have holes (null)
//   text, f64      a string reference or a double, in two words
//   flag           a byte that is 0 or 1
//   SomeName       a byte that holds a member of that enumeration
// The place is a word (w0-w3) or byte (b0-b15) of the node's data, or a word (r0...) of the record that w3 names.

// A member that is null means "none". Members are listed by code, from 0.
const ENUMERATIONS = {
  BinaryOperator: '== != === !== < <= > >= + - * / % ** | ^ & << >> >>> in instanceof'.split(' '),
  LogicalOperator: ['&&', '||', '??'],
  UnaryOperator: ['-', '+', '!', '~', 'typeof', 'void', 'delete'],
  UpdateOperator: ['++', '--'],
  AssignmentOperator: '= += -= *= /= %= **= <<= >>= >>>= |= ^= &= ||= &&= ??='.split(' '),
  VariableKind: ['var', 'let', 'const', 'using', 'await using'],
  MethodKind: ['constructor', 'method', 'get', 'set'],
  PropertyKind: ['init', 'get', 'set'],
  SignatureKind: ['method', 'get', 'set'],
  Accessibility: [null, 'public', 'private', 'protected'],
  ParameterListKind: ['function', 'method', 'arrow', 'signature'],
  TypeOperatorKind: ['keyof', 'unique', 'readonly'],
  OptionalModifier: [null, '?', '+?', '-?'],
  ReadonlyModifier: [null, 'readonly', '+readonly', '-readonly'],
  ImportPhase: { 0: 'source', 1: 'defer', 255: null },
  ModuleKeyword: ['namespace', 'module'],
};

const name = { name: 'text w0' };
const expression = { expression: 'node w0' };
const argument = { argument: 'node w0' };
const type = { type: 'node w0' };
const heritage = { expression: 'node w0', typeArguments: 'node? w1' };
const directivesAndBody = { directives: 'list w0', body: 'list w2' };
const signatureRecord = { thisParameter: 'node? r0', parameters: 'node r1', returnType: 'node? r2' };
const method = {
  decorators: 'list r0', accessibility: 'Accessibility b10', static: 'flag b6', abstract: 'flag b9',
  override: 'flag b7', methodKind: 'MethodKind b4', computed: 'flag b5', key: 'node w0', optional: 'flag b8',
  value: 'node r2',
};

const LAYOUTS = {
  Program: { hashbang: 'node? w2', directives: 'list w0', body: 'list r0' },
  Super: {},
  ThisExpression: {},
  StringLiteral: { value: 'text w0', raw: 'text w2' },
  NumericLiteral: { value: 'f64 w0', raw: 'text w2' },
  BigIntLiteral: { digits: 'text w0' },
  BooleanLiteral: { value: 'flag b0' },
  NullLiteral: {},
  RegExpLiteral: { pattern: 'text w0', flags: 'text w2' },
  TemplateLiteral: { quasis: 'list w0', expressions: 'list w2' },
  TemplateElement: { cooked: 'text w0', raw: 'text r0', tail: 'flag b8', cookedAbsent: 'flag b9' },
  IdentifierReference: name,
  PrivateIdentifier: name,
  BindingIdentifier: name,
  IdentifierName: name,
  LabelIdentifier: name,
  AssignmentPattern: { left: 'node w0', right: 'node w1' },
  BindingRestElement: argument,
  ArrayPattern: { elements: 'list? w0', rest: 'node? w2' },
  ObjectPattern: { properties: 'list w0', rest: 'node? w2' },
  BindingProperty: { shorthand: 'flag b8', computed: 'flag b9', key: 'node w0', value: 'node w1' },
  BinaryExpression: { left: 'node w0', operator: 'BinaryOperator b8', right: 'node w1' },
  LogicalExpression: { left: 'node w0', operator: 'LogicalOperator b8', right: 'node w1' },
  ConditionalExpression: { test: 'node w0', consequent: 'node w1', alternate: 'node w2' },
  UnaryExpression: { operator: 'UnaryOperator b4', argument: 'node w0' },
  UpdateExpression: { prefix: 'flag b5', operator: 'UpdateOperator b4', argument: 'node w0' },
  AssignmentExpression: { left: 'node w0', operator: 'AssignmentOperator b8', right: 'node w1' },
  VariableDeclaration: { declare: 'flag b9', variableKind: 'VariableKind b8', declarations: 'list w0' },
  VariableDeclarator: { id: 'node w0', definite: 'flag b12', typeAnnotation: 'node? w1', init: 'node? w2' },
  IfStatement: { test: 'node w0', consequent: 'node w1', alternate: 'node? w2' },
  SwitchStatement: { discriminant: 'node w2', cases: 'list w0' },
  SwitchCase: { test: 'node? w2', consequent: 'list w0' },
  ForStatement: { init: 'node? w0', test: 'node? w1', update: 'node? w2', body: 'node w3' },
  ForInStatement: { left: 'node w0', right: 'node w1', body: 'node w2' },
  ForOfStatement: { await: 'flag b12', left: 'node w0', right: 'node w1', body: 'node w2' },
  TryStatement: { block: 'node w0', handler: 'node? w1', finalizer: 'node? w2' },
  CatchClause: { parameter: 'node? w0', typeAnnotation: 'node? w1', body: 'node w2' },
  BreakStatement: { label: 'node? w0' },
  ContinueStatement: { label: 'node? w0' },
  LabeledStatement: { label: 'node w0', body: 'node w1' },
  ExpressionStatement: expression,
  ReturnStatement: { argument: 'node? w0' },
  ThrowStatement: argument,
  DebuggerStatement: {},
  EmptyStatement: {},
  Directive: { raw: 'text w0', expression: 'node w2' },
  Decorator: expression,
  Class: {
    decorators: 'list r0', expression: 'flag b8', declare: 'flag b10', abstract: 'flag b9', id: 'node? w0',
    typeParameters: 'node? w1', superClass: 'node? r2', superTypeArguments: 'node? r3', implements: 'list r4',
    body: 'node r6',
  },
  ClassBody: { body: 'list w0' },
  MethodDefinition: method,
  PropertyDefinition: {
    decorators: 'list r0', declare: 'flag b3', accessibility: 'Accessibility b9', static: 'flag b1',
    abstract: 'flag b8', override: 'flag b4', readonly: 'flag b7', accessor: 'flag b2', computed: 'flag b0',
    key: 'node r2', optional: 'flag b5', definite: 'flag b6', typeAnnotation: 'node? r3', value: 'node? r4',
  },
  StaticBlock: { body: 'list w0' },
  Function: {
    expression: 'flag b8', async: 'flag b10', generator: 'flag b9', id: 'node? w0', typeParameters: 'node? w1',
    ...signatureRecord, body: 'node r3',
  },
  FunctionBody: directivesAndBody,
  BlockStatement: { body: 'list w0' },
  WhileStatement: { test: 'node w0', body: 'node w1' },
  DoWhileStatement: { body: 'node w0', test: 'node w1' },
  WithStatement: { object: 'node w0', body: 'node w1' },
  FormalParameters: { listKind: 'ParameterListKind b12', items: 'list w0', rest: 'node? w2' },
  FormalParameter: {
    decorators: 'list r0', pattern: 'node w0', optional: 'flag b8', typeAnnotation: 'node? w1', init: 'node? r2',
  },
  FormalParameterRest: { decorators: 'list w0', argument: 'node w2', typeAnnotation: 'node? w3' },
  ArrayExpression: { elements: 'list? w0' },
  ObjectExpression: { properties: 'list w0' },
  SpreadElement: argument,
  ObjectProperty: {
    propertyKind: 'PropertyKind b8', method: 'flag b9', shorthand: 'flag b10', computed: 'flag b11', key: 'node w0',
    value: 'node w1',
  },
  ParenthesizedExpression: expression,
  ArrowFunctionExpression: {
    async: 'flag b9', typeParameters: 'node? w0', parameters: 'node w1', returnType: 'node? r0',
    expression: 'flag b8', body: 'node r1',
  },
  SequenceExpression: { expressions: 'list w0' },
  MemberExpression: { object: 'node w0', optional: 'flag b9', computed: 'flag b8', property: 'node w1' },
  CallExpression: { callee: 'node w0', optional: 'flag b8', typeArguments: 'node? w1', arguments: 'list r0' },
  ChainExpression: expression,
  TaggedTemplateExpression: { tag: 'node w0', typeArguments: 'node? w1', quasi: 'node w2' },
  NewExpression: { callee: 'node w2', typeArguments: 'node? w3', arguments: 'list w0' },
  AwaitExpression: argument,
  YieldExpression: { delegate: 'flag b4', argument: 'node? w0' },
  MetaProperty: { meta: 'node w0', property: 'node w1' },
  ImportExpression: { sync: 'flag b8', phase: 'ImportPhase r0', source: 'node w0', options: 'node? w1' },
  ImportDeclaration: {
    typeOnly: 'flag b8', phase: 'ImportPhase r3', specifiers: 'list w0', source: 'node r0', attributes: 'list r1',
  },
  ImportSpecifier: { typeOnly: 'flag b8', imported: 'node w0', local: 'node w1' },
  ImportDefaultSpecifier: { local: 'node w0' },
  ImportNamespaceSpecifier: { local: 'node w0' },
  ImportAttribute: { key: 'node w0', value: 'node w1' },
  ExportNamedDeclaration: {
    typeOnly: 'flag b8', declaration: 'node? w0', specifiers: 'list r0', source: 'node? w1', attributes: 'list r2',
  },
  ExportDefaultDeclaration: { declaration: 'node w0' },
  ExportAllDeclaration: { typeOnly: 'flag b8', exported: 'node? w0', source: 'node w1', attributes: 'list r0' },
  ExportSpecifier: { typeOnly: 'flag b8', local: 'node w0', exported: 'node w1' },
  Hashbang: { text: 'text w0' },
  TsFunction: {
    declare: 'flag b10', async: 'flag b9', generator: 'flag b8', id: 'node? w0', typeParameters: 'node? w1',
    ...signatureRecord,
  },
  TsMethodDefinition: method,
  TsTypeAnnotation: type,
  TsAnyKeyword: {},
  TsUnknownKeyword: {},
  TsNeverKeyword: {},
  TsVoidKeyword: {},
  TsNullKeyword: {},
  TsUndefinedKeyword: {},
  TsStringKeyword: {},
  TsNumberKeyword: {},
  TsBigIntKeyword: {},
  TsBooleanKeyword: {},
  TsSymbolKeyword: {},
  TsObjectKeyword: {},
  TsIntrinsicKeyword: {},
  TsThisType: {},
  TsTypeReference: { typeName: 'node w0', typeArguments: 'node? w1' },
  TsQualifiedName: { left: 'node w0', right: 'node w1' },
  TsTypeQuery: { exprName: 'node w0', typeArguments: 'node? w1' },
  TsImportType: { source: 'node w0', options: 'node? w1', qualifier: 'node? w2', typeArguments: 'node? w3' },
  TsTypeParameter: {
    const: 'flag b14', in: 'flag b12', out: 'flag b13', name: 'node w0', constraint: 'node? w1', default: 'node? w2',
  },
  TsTypeParameterDeclaration: { params: 'list w0' },
  TsTypeParameterInstantiation: { params: 'list w0' },
  TsLiteralType: { literal: 'node w0' },
  TsTemplateLiteralType: { quasis: 'list w0', types: 'list w2' },
  TsArrayType: { elementType: 'node w0' },
  TsIndexedAccessType: { objectType: 'node w0', indexType: 'node w1' },
  TsTupleType: { elementTypes: 'list w0' },
  TsNamedTupleMember: { label: 'node w0', optional: 'flag b8', elementType: 'node w1' },
  TsOptionalType: type,
  TsRestType: type,
  TsJsDocNullableType: { type: 'node w0', postfix: 'flag b4' },
  TsJsDocNonNullableType: { type: 'node w0', postfix: 'flag b4' },
  TsJsDocUnknownType: {},
  TsUnionType: { types: 'list w0' },
  TsIntersectionType: { types: 'list w0' },
  TsConditionalType: { checkType: 'node w0', extendsType: 'node w1', trueType: 'node w2', falseType: 'node w3' },
  TsInferType: { typeParameter: 'node w0' },
  TsTypeOperator: { operator: 'TypeOperatorKind b4', type: 'node w0' },
  TsParenthesizedType: type,
  TsFunctionType: {
    typeParameters: 'node? w0', thisParameter: 'node? w1', parameters: 'node w2', returnType: 'node w3',
  },
  TsConstructorType: { abstract: 'flag b12', typeParameters: 'node? w0', parameters: 'node w1', returnType: 'node w2' },
  TsTypePredicate: { asserts: 'flag b8', parameterName: 'node w0', typeAnnotation: 'node? w1' },
  TsTypeLiteral: { members: 'list w0' },
  TsMappedType: {
    readonly: 'ReadonlyModifier b9', key: 'node w0', constraint: 'node w1', nameType: 'node? r0',
    optional: 'OptionalModifier b8', type: 'node? r1',
  },
  TsPropertySignature: {
    readonly: 'flag b10', computed: 'flag b8', key: 'node w0', optional: 'flag b9', typeAnnotation: 'node? w1',
  },
  TsMethodSignature: {
    methodKind: 'SignatureKind b8', computed: 'flag b9', key: 'node w0', optional: 'flag b10',
    typeParameters: 'node? w1', ...signatureRecord,
  },
  TsCallSignatureDeclaration: {
    typeParameters: 'node? w0', thisParameter: 'node? w1', parameters: 'node w2', returnType: 'node? w3',
  },
  TsConstructSignatureDeclaration: { typeParameters: 'node? w0', parameters: 'node w1', returnType: 'node? w2' },
  TsIndexSignature: { static: 'flag b13', readonly: 'flag b12', parameters: 'list w0', typeAnnotation: 'node w2' },
  TsTypeAliasDeclaration: { declare: 'flag b12', id: 'node w0', typeParameters: 'node? w1', type: 'node w2' },
  TsInterfaceDeclaration: {
    declare: 'flag b8', id: 'node w0', typeParameters: 'node? w1', extends: 'list r0', body: 'node r2',
  },
  TsInterfaceBody: { body: 'list w0' },
  TsInterfaceHeritage: heritage,
  TsClassImplements: heritage,
  TsEnumDeclaration: { declare: 'flag b9', const: 'flag b8', id: 'node w0', body: 'node w1' },
  TsEnumBody: { members: 'list w0' },
  TsEnumMember: { computed: 'flag b8', id: 'node w0', initializer: 'node? w1' },
  TsModuleDeclaration: {
    declare: 'flag b13', keyword: 'ModuleKeyword b12', id: 'node w0', attributes: 'node? w1', body: 'node? w2',
  },
  TsModuleBlock: directivesAndBody,
  TsGlobalDeclaration: { declare: 'flag b8', id: 'node w0', body: 'node w1' },
  TsParameterProperty: {
    decorators: 'list w0', accessibility: 'Accessibility b14', override: 'flag b12', readonly: 'flag b13',
    parameter: 'node w2',
  },
  TsThisParameter: { typeAnnotation: 'node? w0' },
  TsAsExpression: { expression: 'node w0', type: 'node w1' },
  TsSatisfiesExpression: { expression: 'node w0', type: 'node w1' },
  TsTypeAssertion: { type: 'node w0', expression: 'node w1' },
  TsNonNullExpression: expression,
  TsInstantiationExpression: { expression: 'node w0', typeArguments: 'node w1' },
  TsExportAssignment: expression,
  TsNamespaceExportDeclaration: { id: 'node w0' },
  TsImportEqualsDeclaration: { typeOnly: 'flag b8', id: 'node w0', moduleReference: 'node w1' },
  TsExternalModuleReference: expression,
  TsIndexSignatureParameter: { name: 'node w0', typeAnnotation: 'node w1' },
  JsxElement: { openingElement: 'node w2', children: 'list w0', closingElement: 'node? w3' },
  JsxOpeningElement: { name: 'node w0', typeArguments: 'node? w1', attributes: 'list r0', selfClosing: 'flag b8' },
  JsxClosingElement: { name: 'node w0' },
  JsxFragment: { openingFragment: 'node w2', children: 'list w0', closingFragment: 'node w3' },
  JsxOpeningFragment: {},
  JsxClosingFragment: {},
  JsxIdentifier: name,
  JsxNamespacedName: { namespace: 'node w0', name: 'node w1' },
  JsxMemberExpression: { object: 'node w0', property: 'node w1' },
  JsxAttribute: { name: 'node w0', value: 'node? w1' },
  JsxSpreadAttribute: argument,
  JsxExpressionContainer: expression,
  JsxEmptyExpression: {},
  JsxText: { text: 'text w0' },
  JsxSpreadChild: expression,
};

const NODE_DATA_SIZE = 16;
const RECORD_INDEX_OFFSET = 12;
const FIELD_SIZES = { 'node': 4, 'node?': 4, 'list': 8, 'list?': 8, 'text': 8, 'f64': 8 };

function compileField([name, description]) {
  const [type, place] = description.split(' ');
  const offset = Number(place.slice(1)) * (place[0] === 'b' ? 1 : 4);
  return { name, type, members: ENUMERATIONS[type], inRecord: place[0] === 'r', offset, size: FIELD_SIZES[type] ?? 1 };
}

function unusedOffsets(size, fields) {
  const isUsed = (byte) => fields.some((field) => byte >= field.offset && byte < field.offset + field.size);
  return [...Array(size).keys()].filter((byte) => !isUsed(byte));
}

function compileLayout([kind, descriptions]) {
  const fields = Object.entries(descriptions).map(compileField);
  const recordFields = fields.filter((field) => field.inRecord);
  const dataFields = fields.filter((field) => !field.inRecord);
  const recordSize = 4 * Math.max(0, ...recordFields.map((field) => Math.ceil((field.offset + field.size) / 4)));
  return {
    kind,
    fields,
    recordSize,
    unusedInData: unusedOffsets(recordSize > 0 ? RECORD_INDEX_OFFSET : NODE_DATA_SIZE, dataFields),
    unusedInRecord: unusedOffsets(recordSize, recordFields),
  };
}

const layoutsByNumber = Object.entries(LAYOUTS).map(compileLayout);
const layoutsByKind = Object.fromEntries(layoutsByNumber.map((layout) => [layout.kind, layout]));

module.exports = { NODE_DATA_SIZE, RECORD_INDEX_OFFSET, layoutsByNumber, layoutsByKind };
