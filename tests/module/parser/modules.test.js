'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { parse, print, checkRows, accepts, prints, spans } = require('../../support');
const { error, expected, fails, recovers, common } = require('../../support/syntax_errors');

const ts = { lang: 'ts' };
const noFrom = expected("Expected 'from' after import clause",
  "Import statements require 'from' followed by a module specifier: import x from 'module'");
const noModule = expected('Expected module specifier',
  "Module specifiers must be string literals, e.g., './module.js' or 'package'");
const noDeclaration = expected("Expected declaration after 'export'");
const reservedExport = "A reserved word cannot be used as an exported binding without 'from'";

const importClauses = (rows) =>
  rows.map(([clause, tree]) => [`import ${clause} from "m"`, `ImportDeclaration(${tree} "m")`]);

test('imports', () => {
  prints({}, importClauses([
    ['a, * as b', 'ImportDefaultSpecifier(a) ImportNamespaceSpecifier(b)'],
    ['a, { b, if as c, "d e" as f, }',
      'ImportDefaultSpecifier(a) ImportSpecifier(b b) ImportSpecifier(if c) ImportSpecifier("d e" f)'],
    ['{ as, as as as, type as a }', 'ImportSpecifier(as as) ImportSpecifier(as as) ImportSpecifier(type a)'],
    ['source a', 'source ImportDefaultSpecifier(a)'],
    ['source from', 'source ImportDefaultSpecifier(from)'],
    ['source', 'ImportDefaultSpecifier(source)'],
    ['source, {}', 'ImportDefaultSpecifier(source)'],
    ['defer * as a', 'defer ImportNamespaceSpecifier(a)'],
    ['defer', 'ImportDefaultSpecifier(defer)'],
  ]));
  spans({}, [
    ['«import «a», «* as b» from "m" ;»', 'ImportDeclaration', 'ImportDefaultSpecifier', 'ImportNamespaceSpecifier'],
    ['«import { «a as «b»» } from "m" with { «c: "d"» }» ',
      'ImportDeclaration', 'ImportSpecifier', 'BindingIdentifier', 'ImportAttribute'],
  ]);
  recovers({}, [['import «if», { «default», a as «in» } from "m"', ...Array(3).fill(common.reservedBinding)]]);
  fails({}, [
    ['import a «"m"»', noFrom],
    ['import a «=» b', noFrom],
    ['import type «{» a } from "m"', noFrom],
    ['import defer «a» from "m"', noFrom],
    ['import source a«,» { b } from "m"', noFrom],
    ['import a from «b»', noModule],
    ['import a, «b» from "m"', expected("Expected namespace import (* as name) or named imports ({...}) after ','")],
    ['import * «from» "m"', expected("Expected 'as' after '*' in namespace import", 'Namespace imports must use the form: * as name')],
    ['import { «1» } from "m"', expected('Expected identifier or string literal')],
    ['import { type «a» } from "m"', expected("Expected '}' to close named imports")],
    ['import { a as «"b"» } from "m"', 'Import local binding must be an identifier'],
    ['import { «"a"» } from "m"',
      error("String literal imports require an 'as' clause", 'Use: import { "name" as localName } from \'module\'')],
    ['import«;»', common.noIdentifier],
    ['import "m" «a»', common.semicolon],
  ]);
});

test('import attributes', () => {
  prints({}, [
    ['import "m"\nwith { if: "a", "b": "c", }', 'ImportDeclaration("m" ImportAttribute(if "a") ImportAttribute("b" "c"))'],
    ['export * from "m" assert { a: "b" }', 'ExportAllDeclaration("m" ImportAttribute(a "b"))'],
    ['export {} from "m" with { a: "b" }', 'ExportNamedDeclaration("m" ImportAttribute(a "b"))'],
    ['import "m"\nassert\n{}', 'ImportDeclaration("m"); assert; Block'],
  ]);
  // The clause is given up, and the statement has to end where it broke off.
  const broken = [
    ['with «;»', expected("Expected '{' after 'with' in import attributes")],
    ['with { «;»', expected('Expected identifier or string literal for attribute key')],
    ['with { a «;»', expected("Expected ':' in import attribute")],
    ['with { a: «;»', 'Import attribute value must be a string literal'],
    ['with { a: "b"«»', expected("Expected '}' to close import attributes")],
  ];
  recovers({}, broken.map(([clause, entry]) => [`import "m" ${clause}`, entry]));
  fails({}, [['import "m" with { a: ««1»» }', 'Import attribute value must be a string literal', common.semicolon]]);
});

test('exports', () => {
  prints({}, [
    ['export { a, b as default, c as "d e", }',
      'ExportNamedDeclaration(ExportSpecifier(a a) ExportSpecifier(b default) ExportSpecifier(c "d e"))'],
    ['export { default, "a" as b } from "m"', 'ExportNamedDeclaration(ExportSpecifier(default default) ExportSpecifier("a" b) "m")'],
    ['export * as if from "m"', 'ExportAllDeclaration(if "m")'],
    ['export var a; export let b; export const c = 1', 'ExportNamedDeclaration(Var(var Declarator(a))); ' +
      'ExportNamedDeclaration(Var(let Declarator(b))); ExportNamedDeclaration(Var(const Declarator(c 1)))'],
    ['export async function f() {}', 'ExportNamedDeclaration(Function(async f Params Body))'],
    ['export default async function () {} (a)', 'ExportDefaultDeclaration(Function(async Params Body)); Paren(a)'],
    ['export default class {} (a)', 'ExportDefaultDeclaration(Class(ClassBody)); Paren(a)'],
    ['export default async\nfunction f() {}', 'ExportDefaultDeclaration(async); Function(f Params Body)'],
    ['export default a\n(b)', 'ExportDefaultDeclaration(Call(a b))'],
  ]);
  spans({}, [
    ['«export default «a = 1» ;»', 'ExportDefaultDeclaration', 'AssignmentExpression'],
    ['«export «async function f() {}»» ;', 'ExportNamedDeclaration', 'Function'],
    ['«export { «a as b» } ;»', 'ExportNamedDeclaration', 'ExportSpecifier'],
  ]);
  accepts({}, ['export { a as "\\ud83d\\ude00", b as "\\ud83d\\\n\\ude00" }']);
  recovers({}, [
    ['export { «default», «static» as a }', reservedExport, reservedExport],
    ['export { «"a"» as b }', error("A string literal cannot be used as an exported binding without 'from'",
      'Use: export { "name" } from \'some-module\' or export { localName as "name" }')],
    ['export { a as «"\\ud800"» }', 'An export name cannot include a unicode lone surrogate'],
  ]);
  fails({}, [
    ['export «using» a = b', noDeclaration],
    ['export «=» a', noDeclaration],
    ['export «async»\nfunction f() {}', noDeclaration],
    ['export async «x»', expected("Expected 'function' keyword")],
    ['export * «"m"»', expected("Expected 'from' after export *", "Export all declarations require 'from': export * from 'module'")],
    ['export {} from «a»', noModule],
    ['export { a «b» }', expected("Expected '}' to close export specifiers")],
    ['export default a«,» b', common.semicolon],
  ]);
});

test('a repeated `export` becomes part of the declaration', () => {
  const duplicate = 'Duplicate export modifier';
  recovers({}, [['export «export» «export» let a', duplicate, duplicate]]);
  checkRows([
    ['export export export let a', 'export export let a'],
    ['export export default class {}', 'export default class {}'],
    ['export export default interface A {}', 'export default interface A {}'],
    ['export export default (class {})', '(class {})'],
  ], (source, text) => assert.equal(source.slice(parse(source, ts).program.body[0].declaration.start), text));
});

test('decorators stand on one side of `export`', () => {
  prints({}, [
    ['@a export class A {}', 'ExportNamedDeclaration(Class(Decorator(a) A ClassBody))'],
    ['export @a class A {}', 'ExportNamedDeclaration(Class(Decorator(a) A ClassBody))'],
    ['@a export default class {}', 'ExportDefaultDeclaration(Class(Decorator(a) ClassBody))'],
    ['export default @a class {}', 'ExportDefaultDeclaration(Class(Decorator(a) ClassBody))'],
  ]);
  spans({}, [
    ['@a «export «class A {}»»', 'ExportNamedDeclaration', 'Class'],
    ['«export «@a class A {}»»', 'ExportNamedDeclaration', 'Class'],
  ]);
  const bothSides = 'Decorators cannot appear both before and after export';
  recovers({}, [['@a export ««@b» default» «@c» class {}',
    { ...error(bothSides), at: 1 }, { ...error('Decorators must follow the default keyword'), at: 0 }, bothSides]]);
  assert.equal(print(parse('@a export @b default @c class {}').program),
    'ExportDefaultDeclaration(Class(Decorator(a) Decorator(b) Decorator(c) ClassBody))');
});

test('`type` in a TypeScript import is a modifier or a name', () => {
  prints(ts, importClauses([
    ['type A', 'typeOnly ImportDefaultSpecifier(A)'],
    ['type * as A', 'typeOnly ImportNamespaceSpecifier(A)'],
    ['type { A }', 'typeOnly ImportSpecifier(A A)'],
    ['type from', 'typeOnly ImportDefaultSpecifier(from)'],
    ['type', 'ImportDefaultSpecifier(type)'],
    ['{ type }', 'ImportSpecifier(type type)'],
    ['{ type A, type "B" as C }', 'ImportSpecifier(typeOnly A A) ImportSpecifier(typeOnly "B" C)'],
    ['{ type as }', 'ImportSpecifier(typeOnly as as)'],
    ['{ type as a }', 'ImportSpecifier(type a)'],
    ['{ type as as }', 'ImportSpecifier(type as)'],
    ['{ type as as a }', 'ImportSpecifier(typeOnly as a)'],
  ]));
  spans(ts, [['import { «type A» } from "m"', 'ImportSpecifier']]);
});

test('import-equals declarations', () => {
  prints(ts, [
    ['import a = require("m")', 'TsImportEqualsDeclaration(a TsExternalModuleReference("m"))'],
    ['import type from = require.b.c', 'TsImportEqualsDeclaration(typeOnly from TsQualifiedName(TsQualifiedName(require b) c))'],
    ['import type = a', 'TsImportEqualsDeclaration(type a)'],
    ['export import a = b', 'ExportNamedDeclaration(TsImportEqualsDeclaration(a b))'],
    ['export public import a = b', 'ExportNamedDeclaration(TsImportEqualsDeclaration(a b))'],
  ]);
  spans(ts, [['export «import a = «require("m")» ;»', 'TsImportEqualsDeclaration', 'TsExternalModuleReference']]);
  const notEquals = "expected an import-equals declaration after 'export'";
  recovers(ts, [['export «import a from "m";»', notEquals], ['import a = b.«if»', common.reservedReference]]);
  fails(ts, [
    ['export private «import a from "m"»', notEquals],
    ['export «static»\nimport a = b', noDeclaration],
    ['import source a «=» require("m")', noFrom],
    ['import a = require(«b»)', expected('Expected a string literal')],
    ['import a = require("m"«,» b)', expected("Expected ')' to close 'require'")],
    ['import a = b«(»)', common.semicolon],
  ]);
});

test('TypeScript exports', () => {
  prints(ts, [
    ['export = a.b', 'TsExportAssignment(Member(a b))'],
    ['export as namespace A', 'TsNamespaceExportDeclaration(A)'],
    ['export type * as A from "m"', 'ExportAllDeclaration(typeOnly A "m")'],
    ['export type { A }', 'ExportNamedDeclaration(typeOnly ExportSpecifier(A A))'],
    ['export { type A as B }', 'ExportNamedDeclaration(ExportSpecifier(typeOnly A B))'],
    ['export const enum A {}', 'ExportNamedDeclaration(TsEnumDeclaration(const A TsEnumBody))'],
    ['export default interface A {}', 'ExportDefaultDeclaration(TsInterfaceDeclaration(A TsInterfaceBody))'],
    ['export default abstract class {}', 'ExportDefaultDeclaration(Class(abstract ClassBody))'],
    ['export default abstract\nclass A {}', 'ExportDefaultDeclaration(abstract); Class(A ClassBody)'],
  ]);
  const values = ['let a', 'function f();', 'abstract class A {}', 'enum A {}', 'namespace A {}', 'global {}'];
  const types = ['type A = B', 'interface A {}', ...values.map((value) => `declare ${value}`)];
  checkRows([...values, ...types], (declaration) =>
    assert.equal(parse(`export ${declaration}`, ts).program.body[0].typeOnly, types.includes(declaration)));

  accepts({ lang: 'dts' }, ['declare function static(): void; export { static };']);
  recovers({ lang: 'dts' }, [['export { «if» }', reservedExport]]);
  fails(ts, [['export as «A»', expected("Expected 'namespace' after 'export as'")]]);
});
