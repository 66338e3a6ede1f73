'use strict';

// The short printed form of a tree, for writing expected trees by hand.
//
// A node is `Name(fields)`, or `Name` alone when it has nothing to show. The name is the kind without a final
// "Expression", "Statement" or "Keyword", or its entry in SHORT_NAMES. Fields come in source order (layouts.js), with a
// space between them: children, the items of lists (`_` for a hole), operators and other enumeration members, and the
// name of each flag that is set. Absent children, and the fields in isImplied, are left out.
//
//   a = b + 1             Assignment(a = Binary(b + 1))
//   a?.[b](...c)          Chain(Call(Member(a optional computed b) Spread(c)))
//   let [a, , b] = "s"    Var(let Declarator(ArrayPattern(a _ b) "s"))
//   async (a = 1) => {}   Arrow(async Params(Param(a 1)) Body)
//   for (; a; ) `x${y}`   For(test:a Template(`x` y ``))
//   let a: T<any>[]       Var(let Declarator(a :TsArrayType(Ref(T TypeArgs(TsAny)))))
//
// Names and literals print as themselves (strings by value, in double quotes), an expression statement as its
// expression, a type annotation as `:type`, and a program as its statements with "; " between them.

const { layoutsByKind } = require('./layouts');

const SHORT_NAMES = {
  ArrowFunctionExpression: 'Arrow',
  BindingRestElement: 'Rest',
  FormalParameter: 'Param',
  FormalParameterRest: 'RestParam',
  FormalParameters: 'Params',
  FunctionBody: 'Body',
  MethodDefinition: 'Method',
  ObjectProperty: 'Property',
  ParenthesizedExpression: 'Paren',
  PropertyDefinition: 'Field',
  SpreadElement: 'Spread',
  TsMethodDefinition: 'TsMethod',
  TsTypeParameter: 'TypeParam',
  TsTypeParameterDeclaration: 'TypeParams',
  TsTypeParameterInstantiation: 'TypeArgs',
  TsTypeReference: 'Ref',
  VariableDeclaration: 'Var',
  VariableDeclarator: 'Declarator',
};

// Optional children that could be taken for a neighbour print as `label:child`.
const LABELS = {
  Class: { superClass: 'extends' },
  ForStatement: { init: 'init', test: 'test', update: 'update' },
  SwitchCase: { test: 'test' },
  TsImportType: { options: 'options' },
  TsMappedType: { nameType: 'as' },
  TsTypeParameter: { constraint: 'extends', default: 'default' },
};

const printName = (node) => node.name;
const printTemplate = (name, quasis, substitutions) =>
  `${name}(${quasis.flatMap((quasi, i) => [quasi, substitutions[i]]).filter(Boolean).map(print).join(' ')})`;

const SPECIAL_FORMS = {
  Program: (node) => [node.hashbang ?? [], node.directives, node.body].flat().map(print).join('; '),
  ExpressionStatement: (node) => print(node.expression),
  Directive: (node) => `Directive(${node.raw})`,
  IdentifierReference: printName,
  BindingIdentifier: printName,
  IdentifierName: printName,
  LabelIdentifier: printName,
  JsxIdentifier: printName,
  PrivateIdentifier: (node) => `#${node.name}`,
  ThisExpression: () => 'this',
  Super: () => 'super',
  NullLiteral: () => 'null',
  BooleanLiteral: (node) => String(node.value),
  NumericLiteral: (node) => String(node.value),
  BigIntLiteral: (node) => `${node.digits}n`,
  StringLiteral: (node) => JSON.stringify(node.value),
  RegExpLiteral: (node) => `/${node.pattern}/${node.flags}`,
  TemplateElement: (node) => (node.cookedAbsent ? `raw\`${node.raw}\`` : `\`${node.cooked}\``),
  TemplateLiteral: (node) => printTemplate('Template', node.quasis, node.expressions),
  TsTemplateLiteralType: (node) => printTemplate('TsTemplateLiteralType', node.quasis, node.types),
  TsTypeAnnotation: (node) => `:${print(node.type)}`,
};

// What nearly every node of its kind would repeat, or what the rest of the form already shows.
function isImplied(node, field) {
  return (
    field === 'listKind' ||
    (field === 'propertyKind' && node.propertyKind === 'init') ||
    (field === 'methodKind' && node.methodKind === 'method') ||
    (field === 'expression' && node.kind === 'ArrowFunctionExpression')
  );
}

function printField(node, { name, type }) {
  const value = node[name];
  if (value === null || value === false || isImplied(node, name)) return [];
  if (type === 'flag') return name;
  if (type === 'text') return JSON.stringify(value);
  if (Array.isArray(value)) return value.map((item) => (item === null ? '_' : print(item)));
  if (typeof value === 'string') return value;
  const label = LABELS[node.kind]?.[name];
  return label ? `${label}:${print(value)}` : print(value);
}

function print(node) {
  if (node.kind in SPECIAL_FORMS) return SPECIAL_FORMS[node.kind](node);
  const name = SHORT_NAMES[node.kind] ?? node.kind.replace(/(Expression|Statement|Keyword)$/, '');
  const fields = layoutsByKind[node.kind].fields.flatMap((field) => printField(node, field));
  return fields.length > 0 ? `${name}(${fields.join(' ')})` : name;
}

module.exports = { print };
