'use strict';

// Compares our tree with the ESTree tree of another parser, for the differential tests.
//
// `toEstree` renames and regroups our nodes as ESTree and its TypeScript and JSX extensions have them. It moves no span
// beyond what regrouping takes: where an oracle follows another convention, its test says so and why.

const assert = require('node:assert/strict');
const { inspect } = require('node:util');
const { layoutsByKind } = require('./layouts');

const MAX_SHOWN = 30;

const RENAMED_KINDS = {
  BindingProperty: 'Property',
  BindingRestElement: 'RestElement',
  ObjectProperty: 'Property',
};

const RENAMED_FIELDS = {
  methodKind: 'kind',
  propertyKind: 'kind',
  type: 'typeAnnotation',
  variableKind: 'kind',
};

const MAPPED_TYPE_MODIFIERS = { '?': true, '+?': '+', '-?': '-', 'readonly': true, '+readonly': '+', '-readonly': '-' };

const spanOf = ({ start, end }) => ({ start, end });
const literal = (node, fields) => ({ type: 'Literal', ...spanOf(node), ...fields });
const identifier = (node) => ({ type: 'Identifier', ...spanOf(node), name: node.name, role: node.kind });
const withRest = (items, rest) => (rest ? [...items, rest] : items);
const withDirectives = ({ directives, body, hashbang, ...node }) => ({ ...node, body: [...directives, ...body] });
const withKind = (field) => ({ typeOnly, ...node }) => ({ ...node, [field]: typeOnly ? 'type' : 'value' });

// ESTree hangs a binding's annotation on the binding itself.
function annotated(binding, typeAnnotation) {
  return typeAnnotation ? { ...binding, end: typeAnnotation.end, typeAnnotation } : binding;
}

function withParams({ thisParameter, parameters, ...node }) {
  return { ...node, params: withRest([thisParameter ?? [], parameters.items].flat(), parameters.rest) };
}

function parameter({ start, end, decorators, pattern, optional, typeAnnotation, init }) {
  const left = { ...annotated(pattern, typeAnnotation), optional };
  return init ? { type: 'AssignmentPattern', start, end, decorators, left, right: init } : { ...left, end, decorators };
}

function method({ abstract, ...node }) {
  const value = node.value.body ? node.value : { ...node.value, type: 'TSEmptyBodyFunctionExpression' };
  return { ...node, type: abstract ? 'TSAbstractMethodDefinition' : 'MethodDefinition', value };
}

// Each takes a node whose children are converted and whose names follow the general rule.
const CONVERSIONS = {
  Program: withDirectives,
  Directive: ({ raw, ...node }) => ({ ...node, type: 'ExpressionStatement', directive: raw }),
  FunctionBody: (node) => ({ ...withDirectives(node), type: 'BlockStatement' }),

  StringLiteral: (node) => literal(node, { value: node.value, raw: node.raw }),
  NumericLiteral: (node) => literal(node, { value: node.value, raw: node.raw }),
  BigIntLiteral: (node) => literal(node, { value: BigInt(node.digits.replaceAll('_', '')) }),
  BooleanLiteral: (node) => literal(node, { raw: String(node.value) }),
  NullLiteral: (node) => literal(node, { raw: 'null' }),
  RegExpLiteral: (node) => literal(node, { regex: { pattern: node.pattern, flags: node.flags } }),
  TemplateElement: ({ cooked, raw, cookedAbsent, ...node }) =>
    ({ ...node, value: { raw, cooked: cookedAbsent ? null : cooked } }),

  ArrayPattern: ({ rest, ...node }) => ({ ...node, elements: withRest(node.elements, rest) }),
  ObjectPattern: ({ rest, ...node }) => ({ ...node, properties: withRest(node.properties, rest) }),
  VariableDeclarator: ({ typeAnnotation, ...node }) => ({ ...node, id: annotated(node.id, typeAnnotation) }),
  CatchClause: ({ parameter, typeAnnotation, ...node }) => ({ ...node, param: annotated(parameter, typeAnnotation) }),

  Function: ({ expression, ...node }) =>
    ({ ...withParams(node), type: expression ? 'FunctionExpression' : 'FunctionDeclaration' }),
  ArrowFunctionExpression: withParams,
  FormalParameter: parameter,
  FormalParameterRest: (node) => ({ ...node, type: 'RestElement' }),
  Class: ({ expression, ...node }) => ({ ...node, type: expression ? 'ClassExpression' : 'ClassDeclaration' }),
  MethodDefinition: method,
  PropertyDefinition: ({ abstract, accessor, ...node }) =>
    ({ ...node, type: (abstract ? 'TSAbstract' : '') + (accessor ? 'AccessorProperty' : 'PropertyDefinition') }),

  ImportDeclaration: withKind('importKind'),
  ImportSpecifier: withKind('importKind'),
  ExportNamedDeclaration: withKind('exportKind'),
  ExportAllDeclaration: withKind('exportKind'),
  ExportSpecifier: withKind('exportKind'),

  TsFunction: (node) => ({ ...withParams(node), type: 'TSDeclareFunction' }),
  TsMethodDefinition: method,
  TsFunctionType: withParams,
  TsConstructorType: withParams,
  TsMethodSignature: withParams,
  TsCallSignatureDeclaration: withParams,
  TsConstructSignatureDeclaration: withParams,
  TsThisParameter: (node) => ({ ...node, type: 'Identifier', name: 'this' }),
  TsIndexSignatureParameter: (node) => annotated(node.name, node.typeAnnotation),
  TsMappedType: (node) =>
    ({ ...node, optional: MAPPED_TYPE_MODIFIERS[node.optional], readonly: MAPPED_TYPE_MODIFIERS[node.readonly] }),
  TsModuleDeclaration: ({ keyword, ...node }) => ({ ...node, kind: keyword }),
  TsGlobalDeclaration: (node) => ({ ...node, type: 'TSModuleDeclaration', kind: 'global' }),
  TsModuleBlock: withDirectives,
  TsImportEqualsDeclaration: withKind('importKind'),
  JsxText: ({ text, ...node }) => ({ ...node, raw: text }),
};

const IDENTIFIER_KINDS = new Set(['IdentifierReference', 'BindingIdentifier', 'IdentifierName', 'LabelIdentifier']);
const ESTREE_TYPES = Object.fromEntries(Object.keys(layoutsByKind).map((kind) =>
  [kind, RENAMED_KINDS[kind] ?? kind.replace(/^Ts/, 'TS').replace(/^Jsx/, 'JSX')]));

// An Identifier also gets a `role`: which of our four kinds of identifier it was.
function toEstree(value) {
  if (Array.isArray(value)) return value.map(toEstree);
  if (value?.kind === undefined) return value;
  if (IDENTIFIER_KINDS.has(value.kind)) return identifier(value);

  const node = { type: ESTREE_TYPES[value.kind], start: value.start, end: value.end };
  for (const { name } of layoutsByKind[value.kind].fields) node[RENAMED_FIELDS[name] ?? name] = toEstree(value[name]);
  return CONVERSIONS[value.kind]?.(node) ?? node;
}

const isObject = (value) => typeof value === 'object' && value !== null;
const holdsNodes = (value) => (Array.isArray(value) ? value.some(holdsNodes) : value?.type !== undefined);
const isNothing = (value) => value === undefined || value === null || value === false || value.length === 0;
const describe = (value) => (Array.isArray(value) ? `${value.length} items` : value?.type ?? inspect(value));

// Lists where the two trees differ. Every field of ours must be in theirs, and every child of theirs in ours; an
// absent field counts as null, false or empty. `reconcile(ours, theirs, parent, field)` is called for each pair of
// nodes before they are compared, and may edit both; `parent` and `field` tell where theirs stands.
function differences(source, ourRoot, theirRoot, reconcile) {
  const found = [];

  function compare(ours, theirs, parent, field) {
    if (Array.isArray(ours) && ours.length === theirs?.length) {
      ours.forEach((item, i) => compare(item, theirs[i], parent, field));
    } else if (isObject(ours) && isObject(theirs) && !Array.isArray(ours)) {
      compareObjects(ours, theirs, parent, field);
    } else if (!Object.is(ours, theirs) && (typeof ours === 'string' || !isNothing(ours) || !isNothing(theirs))) {
      const excerpt = JSON.stringify(source.slice(parent.start, Math.min(parent.end, parent.start + 60)));
      found.push(`${parent.type}.${field} is ${describe(ours)}, not ${describe(theirs)}, in ${excerpt}`);
    }
  }

  function compareObjects(ours, theirs, parent, field) {
    const isNode = ours.type !== undefined;
    if (isNode) reconcile(ours, theirs, parent, field);
    for (const name in ours) compare(ours[name], theirs[name], isNode ? theirs : parent, name);
    for (const name in theirs) {
      if (!(name in ours) && holdsNodes(theirs[name])) compare(undefined, theirs[name], theirs, name);
    }
  }

  compareObjects(ourRoot, theirRoot, null, null);
  return found;
}

// `compareFile` returns the differences of one file, or throws.
function assertAgreement(files, compareFile) {
  const problems = files.flatMap((file) => {
    try {
      return compareFile(file).map((difference) => `${file.name}: ${difference}`);
    } catch (error) {
      return `${file.name}: ${error.message}`;
    }
  });
  assert.ok(problems.length === 0, [`${problems.length} differences`, ...problems.slice(0, MAX_SHOWN)].join('\n'));
}

module.exports = { toEstree, differences, assertAgreement };
