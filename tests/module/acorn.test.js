'use strict';

// JavaScript trees and comments agree with those of acorn, field by field.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const acorn = require('acorn');
const { parse } = require('../support');
const { corpusFiles } = require('../support/corpus');
const { toEstree, differences, assertAgreement } = require('../support/estree');

const VALID_PROGRAMS = path.join(path.dirname(require.resolve('test262-parser-tests/package.json')), 'pass');

// That suite is older than much of the language.
const NEWER_SYNTAX = String.raw`#!/usr/bin/env node
import a, * as b from 'm' with { type: 'json' };
import { 'a-b' as c, default as d } from 'm';
export * as 'e' from 'm';
export { c as 'c-d', d };
export default async function* () { for await (const a of b) yield* await a; }
class A extends B { #a = 1; static b; static { new.target; } get #c() { return #a in this; } async *[d]() {} }
a?.b?.[c]?.(d).e, (a?.b).c, a ?? b, a **= b, a ||= b, a &&= b, a ??= b;
0xFFn, 1_000n, 1_0.0_1e1_0, /(?<é>[\p{L}--a])/dv, '\ud800\u{1F600}😀', import.meta, import(a, { with: {} });
({ ...a, async *b() {} }), ({ a = 1, ...b } = c), async ({ a, ...b }, [c = 1, ...d] = [],) => await a;
try {} catch {}
{ using a = b; await using c = d; }
` + 'tag`\\unicode${a}\r\n`;';

const PATTERN_FIELDS = new Set(['elements', 'properties', 'value', 'left', 'argument']);
const NAME_FIELDS = new Set(['key', 'property', 'meta', 'imported', 'exported']);

function isBinding(parent, field) {
  if (field === 'local') return parent.type !== 'ExportSpecifier';
  return field === 'id' || field === 'param' || field === 'params' || (parent?.isBinding && PATTERN_FIELDS.has(field));
}

// ESTree has one kind of identifier where we have four. Its place tells which one it has to be.
function roleOf(identifier, parent, field) {
  if (field === 'label') return 'LabelIdentifier';
  if (identifier.isBinding) return 'BindingIdentifier';
  return (NAME_FIELDS.has(field) && !parent.computed) || field === 'local' ? 'IdentifierName' : 'IdentifierReference';
}

const withoutParentheses = (node) =>
  (node?.type === 'ParenthesizedExpression' ? withoutParentheses(node.expression) : node);

// Every difference of convention is here.
function reconcile(ours, theirs, parent, field) {
  theirs.isBinding = isBinding(parent, field);
  if (theirs.type === 'Identifier') theirs.role = roleOf(theirs, parent, field);

  // acorn knows nothing of `import type` and `export type`.
  if ('importKind' in ours) theirs.importKind = 'value';
  if ('exportKind' in ours) theirs.exportKind = 'value';

  // We never keep the parentheses around an assignment target: `(a) = 1`, `(a)++`, `[(a)] = b`, `for ((a) of b);`.
  if (/^(Assignment|ForIn|ForOf)/.test(theirs.type)) theirs.left = withoutParentheses(theirs.left);
  if (/^(Update|Rest)/.test(theirs.type)) theirs.argument = withoutParentheses(theirs.argument);
  if (theirs.type === 'ArrayPattern') theirs.elements = theirs.elements.map(withoutParentheses);
  if (parent?.type === 'ObjectPattern') theirs.value = withoutParentheses(theirs.value);
}

function compareWithAcorn({ bytes, options }) {
  const text = bytes.toString();
  const { program, comments, diagnostics, sourceType } = parse(bytes, options);
  if (diagnostics.length > 0) return diagnostics.map(({ message, start }) => `${message}, at ${start}`);

  const theirComments = [];
  const { preserveParens = true } = options;
  const theirs = acorn.parse(text, { ecmaVersion: 'latest', sourceType, preserveParens, onComment: theirComments });

  // To acorn a hashbang is a comment.
  const spanOf = ({ start, end }) => `${start}-${end}`;
  assert.deepEqual([program.hashbang ?? [], comments].flat().map(spanOf), theirComments.map(spanOf));
  assert.deepEqual(
    comments.map(({ byteStart, byteEnd }) => bytes.toString('utf8', byteStart, byteEnd)),
    comments.map(({ start, end }) => text.slice(start, end)),
  );
  return differences(text, toEstree(program), theirs, reconcile);
}

for (const preserveParens of [true, false]) {
  test(`the valid programs of test262-parser-tests, parentheses ${preserveParens ? 'kept' : 'dropped'}`, () => {
    const files = fs.readdirSync(VALID_PROGRAMS).map((name) => ({
      name,
      bytes: fs.readFileSync(path.join(VALID_PROGRAMS, name)),
      options: { sourceType: name.endsWith('.module.js') ? 'module' : 'script', preserveParens },
    }));
    assertAgreement(files, compareWithAcorn);
  });
}

test('newer syntax', () => {
  assertAgreement([{ name: 'sample', bytes: Buffer.from(NEWER_SYNTAX), options: {} }], compareWithAcorn);
});

test('the JavaScript of the corpus', () => {
  assertAgreement(corpusFiles(/\.js$/), compareWithAcorn);
});
