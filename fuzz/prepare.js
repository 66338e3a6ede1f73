'use strict';

// Writes the fuzzer's dictionary and its seeds into build/fuzz: the rows of the test tables, test262-parser-tests,
// slices of the corpus, and a few sources for what none of those reach.

const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { corpusFiles } = require('../tests/support/corpus');
const { packOptions } = require('../tests/support/options');
const { SEEDS, MAX_SOURCE_SIZE, writeSeed } = require('./seeds');

const ROOT = path.join(__dirname, '..');
const RECORDER = path.join(__dirname, 'record_calls.js');
const CORPUS_STRIDE = 16 * MAX_SOURCE_SIZE;

// What the list of tokens doesn't spell out.
const FRAGMENTS = [
  '"use strict"', 'arguments', 'eval', '__proto__', 'prototype', 'new.target', 'import.meta', 'import.sync',
  '`', '${', '#!', '#a', '/*', '*/', '//', '<!--', '-->', '</', '/>', '<>', '</>', '&amp;', '\r\n',
  '0x', '0o', '0b', '1n', '1_0', '1e+', '08', '\\u0061', '\\u{10FFFF}', '\\uD83D', '\\x41', '\\0', '\\8',
  '\u00a0', '\u2028', '\ufeff', '\u200d', 'é', '𠮷',
  '/u', '/v', '(?<a>', '(?<=', '(?!', '(?i-m:', '\\k<a>', '\\p{Script=Latin}', '\\P{L}', '\\q{', '[^', '{1,2}',
];

// Each reaches a path that the other seeds miss, so that the fuzzer starts from there.
const HAND_WRITTEN = [
  [{ lang: 'ts' }, [
    "const m = import('m', { with: { type: 'json' } }); type A = import('a').B<C>; type Q = typeof import('q');",
    'type T = `a${A}b${B}`; let v = <T>w; let s = w satisfies T; f?.<T>(); new import("a")!.b(); a || b as T ?? c;',
    '@d abstract class A {} @d declare abstract class D {} abstract class B { abstract m(): void }\n' +
      'class C extends B { constructor(override x) { super() } }',
    'let x: { [a]: b } = (c: { [d]: e }) => f; g<{ [k]: T }>(h); i < ({ [k]: 1 }) > (j);',
    'class C { static 1() {} static [-2] = 0; static 1e21 = 0; static 1e-7 = 0; static 1e400; static [-1e400] }\n' +
      'function f() {} f[1.5] = 1; f[-3] = 2; f.g = function () {}; f.g.h = 1; namespace N { export import b = f.g; }',
    'namespace A { export namespace B { export const c = 1 } } import X = A.B; import Y = X.c; export import Z = A;\n' +
      'namespace M { export import Q = A.B } import R = M.Q.c; (a satisfies T) = 1; [(b satisfies T)] = c;',
    'namespace F { export function f() {} } namespace K { export class C {} } namespace E { export enum X {} }\n' +
      'namespace I { import a = F.f; export import b = F; } namespace D { export const { a = 1, ...b } = c; }\n' +
      'namespace N { export { f, C, E }; function f() {} class C {} enum E {} }\n' +
      'namespace O { export { i, a, r }; import i = F; let { a = 1, ...r } = o }',
    'let a = class { static prototype = 1 }; enum E { A = class { static prototype }.length }',
    'export default class { static s = 1 } namespace N { export import q = M.s } type F = ({ [k]: a }) => void;',
    'declare namespace N { declare var a; declare function f(): void; declare class C {} declare enum E {} }',
    "declare module 'm' { export default function f(): void; declare type T = 1; declare interface I {} }\n" +
      'declare global { class G { static prototype } } namespace P { export default interface I {} }',
  ]],
  [{ lang: 'dts' }, ['export as namespace Lib; export = Lib; declare global { var g: number }']],
  [{ lang: 'jsx' }, ['<a>{...b}</a>; <c {...d} e="&amp;">{/* f */}</c>']],
  [{ sourceType: 'script' }, [
    '/\\f\\n\\r\\v/; /[\\f-\\r]/u; /[\\n\\v]/v;',
    'function f(a) { { function a() {} } } function g(a = 1) { { function a() {} } }',
  ]],
  [{ preserveParens: false }, ['/*a*/(/*b*/ a /*c*/) /*d*/; ((b)) // e\n(c, /* f */ (d));']],
  [{ lang: 'ts', preserveParens: false }, ['type T = (/*x*/ A); let u = (/*y*/ <U>(v)) as (W);']],
];

function filesUnder(folder, pattern) {
  const names = fs.readdirSync(folder, { recursive: true }).filter((name) => pattern.test(name));
  return names.map((name) => path.join(folder, name));
}

function writeDictionary() {
  const tokenList = fs.readFileSync(path.join(ROOT, 'src/lexer/token_kind.h'), 'utf8');
  const spellings = [...tokenList.matchAll(/X\(\w+, "([^"]+)"/g)].map(([, spelling]) => spelling.replace('\\', ''));
  const entry = (word) => `"${Buffer.from(word).toString('hex').replace(/../g, '\\x$&')}"\n`;
  fs.writeFileSync(path.join(SEEDS, '..', 'dictionary'), [...spellings, ...FRAGMENTS].map(entry).join(''));
}

function seed(bytes, options) {
  writeSeed(bytes, bytes.toString().length, packOptions({ ...options, semantic: true }));
}

function seedHandWritten() {
  for (const [options, sources] of HAND_WRITTEN) {
    for (const source of sources) seed(Buffer.from(source), options);
  }
}

function seedFromTestTables() {
  const hasTables = (file) => /\b(accepts|prints|spans|diagnoses)\(/.test(fs.readFileSync(file, 'utf8'));
  const files = filesUnder(path.join(ROOT, 'tests/module'), /\.test\.js$/).filter(hasTables);
  for (const file of files) spawnSync(process.execPath, ['--require', RECORDER, file], { stdio: 'ignore' });
}

function seedFromTest262() {
  const suite = path.join(ROOT, 'node_modules/test262-parser-tests');
  for (const file of filesUnder(suite, /^(pass|fail|early)\/.*\.js$/)) {
    seed(fs.readFileSync(file), { sourceType: file.endsWith('.module.js') ? 'module' : 'script' });
  }
}

// A slice starts where a line does, which gives it a fair chance of parsing for a while.
function seedFromCorpus() {
  for (const { bytes, options } of corpusFiles(/\.[jt]sx?$/)) {
    for (let at = 0; at < bytes.length; at += CORPUS_STRIDE) {
      const start = at === 0 ? 0 : bytes.indexOf('\n', at) + 1;
      seed(bytes.subarray(start, start + MAX_SOURCE_SIZE), options);
    }
  }
}

fs.rmSync(SEEDS, { recursive: true, force: true });
fs.mkdirSync(SEEDS, { recursive: true });
writeDictionary();
seedFromTestTables();
seedFromTest262();
seedFromCorpus();
seedHandWritten();
console.log(`${fs.readdirSync(SEEDS).length} seeds`);
