'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { accepts, diagnoses, parse, readMarks } = require('../../support');
const { ts, tsScript, redeclared, only } = require('./rows');

const notDefined = (name) => only(`Export '${name}' is not defined`);
const nonLocal = (name) => only(`Cannot export '${name}'. Only local declarations can be exported from a module`);
const exportLabels = { labels: ['the existing export is declared here', 'this export conflicts with it'] };
const conflict = only("Export declaration conflicts with exported declaration of 'a'", exportLabels);

test('an export specifier names a local declaration', () => {
  diagnoses(ts, [
    ['export { «a as b» }', notDefined('a')],
    ['let a; export { a as b, «b as c» }', notDefined('b')],
    ['namespace N { export { «a as b», «b as a» } }', notDefined('a'), notDefined('b')],
  ]);
  diagnoses(tsScript, [
    ['var a; declare namespace N { export { «a» } }', nonLocal('a')],
    ['var a; namespace N { export { «a as b», «b as c» } }', nonLocal('a'), nonLocal('b')],
  ]);
  accepts(ts, [
    'export type { a }; export { type b }',
    'export { a, b, c }; import type a from "m"; interface b {} export default class c {}',
    'declare global { var a } export { a }',
    'namespace N { export { c as d, b as c, a as b }; let a }',
    'namespace A { export let a } declare namespace A.B { export { a } }',
    'declare module "m" { export { a } } declare global { export { b } }',
  ]);
});

test('an exported name is published once for each meaning', () => {
  diagnoses(ts, [
    ['let b; export { ‹b as a›, «‹b as a›» }', only("Export 'a' has already been declared", exportLabels)],
    ['export let ‹a›; export { «‹a›» }', conflict],
    ['export type ‹a› = 1; class b {} export { «‹b as a›» }', conflict],
    ['export import ‹a› = require("m"); type b = 1; export { «‹b as a›» }', conflict],
    ['enum E {} import b = E; import c = b; export let ‹a›; export { «‹c as a›» }', conflict],
    // `b` is both a member and what a specifier publishes, and the type among the two conflicts.
    ['namespace N { export let b; type c = 1; export type ‹a› = 1; export { c as b, «‹b as a›» } }', conflict],
  ]);
  accepts(ts, [
    'export type a = 1; let b; export { b as a }',
    'export let a; import b from "m"; export { b as a }',
    'namespace N { export let b; export type a = 1; export { b as a } }',
  ]);
});

test('an import alias does not go through a type-only export', () => {
  const typeOnly = only("An import alias cannot reference a declaration that was exported using 'export type'", {
    labels: ['the declaration was exported as type-only here', 'this import alias references it here'],
  });
  const library = 'declare namespace N { namespace T { class C {} } export type { ‹T› } }';
  diagnoses(ts, [
    [`${library} import a = «‹N.T›»`, typeOnly],
    [`${library} import a = «‹b.T.C›»; import b = c; import c = N`, typeOnly],
    ['namespace N { class T {} export { ‹type T as U›, U as V } } import a = «‹N.V›»', typeOnly],
  ]);
  accepts(ts, ['declare namespace N { class T {} export { T } } import a = N.T']);
});

test('an import alias conflicts with a namesake that has one of its meanings', () => {
  const library = 'namespace N { export let value; export type type = 1; export import alias = N.type }';
  const variable = redeclared('a', 'a variable');
  const unrelated = Array.from({ length: 20 }, (_, i) => `import b${i} = c${i};`).join(' ');
  diagnoses(ts, [
    [`${library} let ‹a›; import «‹a›» = N.value`, variable],
    [`${library} export let ‹a›; import «‹a›» = N.value`, variable],
    [`${library} let a; interface ‹a› {} import «‹a›» = N.alias`, redeclared('a', 'an interface')],
    [`let ‹a›; import «‹a›» = b.value; import b = c; import c = N; ${library}`, variable],
    // Resolved on the way to the alias before it, which then waits on it.
    [`import b = a.c; ${library} let ‹a›; import «‹a›» = N.value`, variable],
    [`import b = a.c; ${library} let a; interface ‹a› {} import «‹a›» = N.alias`, redeclared('a', 'an interface')],
    // The search for `N` passes over what is no namespace.
    [`${library} namespace M { class N {} let ‹a›; import «‹a›» = N.value }`, variable],
    // Among many aliases, each looks up its own first name.
    [`${library} let ‹a›; import «‹a›» = N.value; ${unrelated}`, variable],
    [`${unrelated} ${library} let ‹a›; import «‹a›» = N.value`, variable],
    // A namespace that is an alias too has the members of both.
    [
      `${library} namespace ‹M› {} import «‹M›» = N; let ‹a›; import «‹a›» = M.value`,
      redeclared('M', 'a namespace'),
      redeclared('a', 'a variable', [2, 3]),
    ],
  ]);
  accepts(ts, [
    `${library} interface a {} import a = N.value`,
    `${library} let a; import a = N.alias`,
    `${library} let a; import a = N.missing`,
    'let a; import a = a.b',
    'let a; import a = b; import b = c; import c = b',
  ]);
});

test('the known members of functions and classes are values', () => {
  const source = (members, name = 'x') => `${members}; namespace f {} let ‹a›; import «‹a›» = f.${name}`;
  diagnoses(
    ts,
    [
      source('function f() {} f.x = 1'),
      source('function f() {} { (f)["x"] = 1 }'),
      source('function f() {} f[`x`] = 1'),
      source('function f() {} namespace f { export function g() {} export namespace g {} } f.g.x = 1', 'g.x'),
      source('class f { static x() {} }'),
      source('class f {}', 'prototype'),
    ].map((marked) => [marked, redeclared('a', 'a variable')]),
  );
  accepts(
    ts,
    [
      source('function f() {} f.y = 1; f.x += 1; f[x] = 1'),
      source('function f() {} () => { f.x = 1 }'),
      source('function f() {} namespace f { export type x = 1 } f.x = 1'),
      source('class f { x() {} } f.x = 1'),
    ].map((marked) => readMarks(marked).source),
  );
});

test('chains and cycles of 100,000 aliases are resolved', () => {
  const count = 100_000;
  const repeat = (link) => Array.from({ length: count }, (_, i) => link(`a${i}`, `a${i + 1}`)).join('\n');
  const messages = (source) => parse(source, ts).diagnostics.map(({ message }) => message);
  const taken = ["Identifier 'a0' has already been declared"];

  const imports = `let a0; ${repeat((from, to) => `import ${from} = ${to}`)};`;
  assert.deepEqual(messages(`${imports} enum a${count} {}`), taken);
  assert.deepEqual(messages(`${imports} import a${count} = a1`), []);

  const exports = repeat((from, to) => `export { ${to} as ${from} }`);
  assert.deepEqual(messages(`namespace N { ${exports}; let a${count} } let a0; import a0 = N.a0`), taken);

  const namespaces = `let a0; ${repeat((from, to) => `declare namespace ${from} { export { ${to} } }`)}`;
  assert.deepEqual(messages(`${namespaces} class a${count} {}`), taken);
  assert.deepEqual(messages(`${namespaces} interface a${count} {}`), []);
});
