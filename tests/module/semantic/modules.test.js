'use strict';

const { test } = require('node:test');
const { accepts, diagnoses } = require('../../support');
const { langFromPath, sourceTypeFromPath } = require('../../..');
const { script, esModule, commonJs, ts, tsScript, dts, only } = require('./rows');

test('imports and exports stand at the top level of a module', () => {
  const items = [
    ['import "m";', "'import' declaration", 'import statement'],
    ['export {};', "'export' declaration"],
    ['export default 1;', "'export default' declaration"],
    ['export * from "m";', "'export *' declaration"],
  ];
  for (const [item, name, outside = name] of items) {
    diagnoses(esModule, [[`{ «${item}» }`, only(`${name} may only appear at the top level`)]]);
    for (const options of [script, commonJs]) {
      diagnoses(options, [[`«${item}»`, only(`Cannot use ${outside} outside a module`)]]);
    }
  }
  accepts(tsScript, ['declare module "m" { import "n"; export * from "n" }']);
});

test('a declaration file of a CommonJS module states its exports with module syntax', () => {
  const declarations = { lang: langFromPath('a.d.cts'), sourceType: sourceTypeFromPath('a.d.cts'), semantic: true };
  const declared = 'declare const a: number; declare function f(): void;\n';
  const items = [
    ['import type { A } from "m";', 'import statement'],
    ['export declare const c: number;', "'export' declaration"],
    ['export * from "m";', "'export *' declaration"],
    ['export { a as b };', "'export' declaration"],
    ['export default f;', "'export default' declaration"],
    ['export {};', "'export' declaration"],
  ];
  accepts(declarations, [
    declared + items.map(([item]) => item).join('\n'),
    'import x = require("m");\nexport = x;',
  ]);
  for (const [item, outside] of items) {
    for (const options of [{ ...ts, sourceType: 'commonjs' }, { ...dts, sourceType: 'script' }]) {
      diagnoses(options, [[`${declared}«${item}»`, only(`Cannot use ${outside} outside a module`)]]);
    }
  }
  diagnoses(commonJs, [['«export { a as b };» let a;', only("Cannot use 'export' declaration outside a module")]]);
  diagnoses(declarations, [['{ «import "m";» }', only("'import' declaration may only appear at the top level")]]);
});

test('duplicate import attributes', () => {
  const duplicate = only("Duplicate import attribute key 'a'", { labels: [{ text: 'first used here', at: 0 }] });
  const heads = ['import "m"', 'export {} from "m"', 'export * from "m"'];
  diagnoses(
    esModule,
    heads.map((head) => [`${head} with { ‹a›: "", b: "", «"a"»: "", «a»: "" }`, duplicate, duplicate]),
  );
});

test('the exports of JavaScript are defined and distinct', () => {
  const duplicate = (name) =>
    only(`Duplicate export of '${name}'`, { labels: ['first exported here', 'exported again here'] });
  diagnoses(esModule, [
    ['export let [‹a›] = b; export { «‹a as "a"›» }', duplicate('a')],
    ['‹export default 1;› «‹export * as default from "m";›»', duplicate('default')],
    ['export { «a as b» }; { let a }', only("Export 'a' is not defined")],
  ]);
  accepts(esModule, [
    'export { a, a as b }; { var a }',
    'export { a } from "m"; export function f(b) { let c } export let b, c',
    'export default function f() {} export { f }',
  ]);
});

test('ambient export assignments name an entity', () => {
  const notName = only(
    'The expression of an export assignment must be an identifier or qualified name in an ambient context',
  );
  diagnoses(dts, [
    ['export = «f()»', notName],
    ['export default «a[b].c»', notName],
  ]);
  diagnoses(ts, [['declare module "m" { export = «1» }', notName]]);
  accepts(dts, ['export = (a).b?.c', 'export default function f(): void']);
  accepts(ts, ['export = f()']);
});

test('where namespaces, ambient modules and global augmentations stand', () => {
  const notTopLevel = only('An ambient module declaration is only allowed at the top level in a file');
  const nested = only('Ambient modules cannot be nested in other modules or namespaces');
  const notInModule = only(
    'Augmentations for the global scope can only be directly nested in external modules or ambient module declarations',
  );
  const withoutDeclare = only(
    "Augmentations for the global scope should have 'declare' modifier unless they appear in already ambient context",
  );
  diagnoses(ts, [
    ['{ «namespace N {}» }', only('A namespace declaration is only allowed at the top level of a namespace or module')],
    ['function f() { «declare module "m" {}» «declare global {}» }', notTopLevel, notTopLevel],
    ['declare module "m" { module «"n"» {} «global» {} }', nested, notInModule],
    ['«global» {}', withoutDeclare],
  ]);
  diagnoses(tsScript, [['declare «global» {} declare namespace N { module «"m"» {} }', notInModule, nested]]);
  accepts(ts, ['declare global {} export namespace A { export namespace B {} }']);
  accepts(tsScript, ['declare module "m" { module "n" {} global {} }']);
  accepts(dts, ['global {}']);
});
