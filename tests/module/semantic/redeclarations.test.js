'use strict';

const { test } = require('node:test');
const { accepts, diagnoses, readMarks } = require('../../support');
const { script, esModule, commonJs, ts, tsScript, dts, redeclared } = require('./rows');

// Rows of a source that declares `a` twice, and of what the first declaration is.
const clashes = (options, rows) => diagnoses(options, rows.map(([marked, first]) => [marked, redeclared('a', first)]));

test('variables, functions, classes and imports', () => {
  clashes(script, [
    ['let ‹a›; const { b: [«‹a›»] } = c', 'a variable'],
    ['let ‹a›; let «‹\\u0061›»', 'a variable'],
    ['{ { var ‹a› } var a; let «‹a›» }', 'a variable'],
    ['{ let ‹a›; { var «‹a›» } }', 'a variable'],
    ['for (let ‹a› of b) { var «‹a›» }', 'a variable'],
    ['switch (b) { case 1: let ‹a›; case 2: function «‹a›»() {} }', 'a variable'],
    ['class ‹a› {} function «‹a›»() {}', 'a class'],
    ['{ function ‹a›() {} var «‹a›» }', 'a function'],
    ['{ function* ‹a›() {} function «‹a›»() {} }', 'a function'],
    ['{ function ‹a›() {} async function «‹a›»() {} }', 'a function'],
    ['"use strict"; { function ‹a›() {} function «‹a›»() {} }', 'a function'],
  ]);
  clashes(esModule, [
    ['function ‹a›() {} function «‹a›»() {}', 'a function'],
    ['function ‹a›() {} var «‹a›»', 'a function'],
    ['import ‹a› from "m"; { var «‹a›» }', 'an import'],
    ['let ‹a›; import * as «‹a›» from "m"', 'a variable'],
  ]);
  accepts(script, [
    'var a; var a; function a() {} function* a() {}',
    '{ var a } { let a } for (let a;;) { let a }',
    '{ function a() {} function a() {} } let a; if (b) function a() {}',
    '(function a() { let a }); (class a { static { var a } })',
    '{ let a; () => { var a } }',
  ]);
  accepts(commonJs, ['function a() {} function a() {} var a']);
});

test('parameters and catch parameters', () => {
  clashes(script, [
    ['function f(‹a›) { let «‹a›» }', 'a parameter'],
    ['function f(‹a› = 1) { class «‹a›» {} }', 'a parameter'],
    ['function f(‹a›, «‹a›») { "use strict" }', 'a parameter'],
    ['function f(‹a›, «‹a›», b = 1) {}', 'a parameter'],
    ['(‹a›, «‹a›») => {}', 'a parameter'],
    ['({ m(‹a›, «‹a›») {} })', 'a parameter'],
    ['try {} catch (‹a›) { function «‹a›»() {} }', 'a catch parameter'],
    ['try {} catch ([‹a›, «‹a›»]) {}', 'a catch parameter'],
    ['try {} catch ([‹a›]) { var «‹a›» }', 'a catch parameter'],
    ['try {} catch ({ ‹a› = 1 }) { let «‹a›» }', 'a catch parameter'],
  ]);
  accepts(script, [
    'function f(a, a) { var a; function a() {} { let a } }',
    'function f(a = 1) { var a; function a() {} }',
    'try {} catch (a) { var a; { let a } }',
  ]);
});

test('declarations that merge in TypeScript, and those that do not', () => {
  clashes(ts, [
    ['type ‹a› = 1; interface «‹a›» {}', 'a type alias'],
    ['interface ‹a› {} enum «‹a›» {}', 'an interface'],
    ['enum ‹a› {} const enum «‹a›» {}', 'an enum'],
    ['namespace ‹a› { let b } let «‹a›»', 'a namespace'],
    ['function ‹a›(): void; class «‹a›» {}', 'a function'],
    ['class ‹a› {} function «‹a›»(): void', 'a class'],
    ['import type ‹a› from "m"; import «‹a›» = require("m")', 'a type import'],
    ['enum E { ‹a›, «‹"a"›» }', 'an enum member'],
    ['enum E { ‹a› } enum E { «‹a = 1›» }', 'an enum member'],
    ['namespace N { export let ‹a› } namespace N { export let «‹a›» }', 'a variable'],
    ['namespace N { export let ‹a› } namespace N.«‹a›» { let b }', 'a variable'],
    ['declare global { let ‹a› } declare global { let «‹a›» }', 'a variable'],
    ['export default class ‹a› {} let «‹a›»', 'a class'],
  ]);
  accepts(ts, [
    'class a {} interface a {} interface a {} namespace a { let b }',
    'function a(): void; function a() {} type a = 1; namespace a { let b }',
    'declare class a {} function a() {} function b() {} declare class b {}',
    'enum a { b } enum a { c = 1 } namespace a { let d }',
    'import a from "m"; let a',
    'namespace N { export let a } namespace N { let a }',
    'namespace A { export namespace B {} } namespace A.B {}',
    'export default function a(): void; export default function a() {} export default interface b {}',
  ]);
});

test('a namespace is a value only if something in it is', () => {
  const bodies = {
    values: ['let b', 'const enum b {}', '"use strict"', 'export { b }', 'export import b = c', 'namespace b { c }'],
    types: ['', 'interface b {} export { b }', 'import b = c', 'export namespace b.c { type d = 1 }', 'export {}'],
  };
  const source = (body) => `declare namespace ‹a› { ${body} } declare const b: 1; let «‹a›»`;
  clashes(ts, [
    ...bodies.values.map((body) => [source(body), 'a namespace']),
    ['declare namespace ‹a› { export { b } } type b = 1; const { c: [b] } = d; let «‹a›»', 'a namespace'],
  ]);
  accepts(ts, bodies.types.map((body) => readMarks(source(body)).source));
});

test('declarations that merge are all exported or all local', () => {
  clashes(ts, [
    ['interface ‹a› {} export interface «‹a›» {}', 'an interface'],
    ['export function ‹a›(): void; function «‹a›»() {}', 'a function'],
    ['namespace N { export var ‹a›; var «‹a›» }', 'a variable'],
    ['declare namespace N { interface ‹a› {} export interface «‹a›» {} export {} }', 'an interface'],
    ['declare global { interface ‹a› {} export interface «‹a›» {} }', 'an interface'],
  ]);
  clashes(dts, [['interface ‹a› {} export interface «‹a›» {} export {}', 'an interface']]);
  accepts(ts, ['type a = 1; export const a = 1', 'declare namespace N { interface A {} export interface A {} }']);
  accepts(tsScript, ['declare module "m" { export class A {} interface A {} }']);
  accepts(dts, ['interface a {} export interface a {}']);
});

test('type parameters and signatures', () => {
  clashes(ts, [
    ['function f<‹a›, «‹a›»>() {}', 'a type parameter'],
    ['interface I<a> {} interface I<‹a›, «‹a›»> {}', 'a type parameter'],
    ['type F = <‹a›, «‹a›»>() => 1', 'a type parameter'],
    ['function f<‹a›>() { type «‹a›» = 1 }', 'a type parameter'],
    ['interface I { m(‹a›: 1, «‹a›»: 2): 3 }', 'a parameter'],
  ]);
  accepts(ts, [
    'interface I<a> {} class I<a> { m<a>(a: a) {} }',
    'type T<a> = a extends [infer a, infer a] ? { [a in 1]: a } : a',
    'type T = A extends <b extends infer a, a>() => 1 ? 1 : 2',
  ]);
});
