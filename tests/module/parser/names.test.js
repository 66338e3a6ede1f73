'use strict';

const { test } = require('node:test');
const { accepts, prints } = require('../../support');
const { fails, recovers, common } = require('../../support/syntax_errors');

// In these rows, `%i` stands for the letter i written as an escape.
const escape = (source) => source.replace(/%(\w)/g, (_, letter) => `\\u00${letter.charCodeAt(0).toString(16)}`);
const escapeRows = (rows) => rows.map(([source, ...rest]) => [escape(source), ...rest]);

test('a word that stands for a name may have escapes, keyword or not', () => {
  prints({}, escapeRows([
    ['a.%if?.%new', 'Chain(Member(Member(a if) optional new))'],
    ['({ g%et: 1, %async, %class: 2 })', 'Paren(Object(Property(get 1) Property(shorthand async async) Property(class 2)))'],
    ['var %type, [%of] = %get', 'Var(var Declarator(type) Declarator(ArrayPattern(of) get))'],
    ['class %from { %if; #%a }', 'Class(from ClassBody(Field(if) Field(#a)))'],
    ['%async: break %async', 'Labeled(async Break(async))'],
  ]));
  accepts({}, [
    'function %set(%async, ...%as) {}', 'class A { %if() {} %static() {} }', '({ %set() {}, get %if() {} })',
    'try {} catch (%source) {}', '%async(a); %async => a; new %async; %using(a)', '@a.%if class A {}',
    'import %source, { %default as %as, %from } from "m" with { %type: "a" }', 'import * as %of from "m"',
    'export { %type as %default }; export * as %if from "m"',
  ].map(escape));
  accepts({ lang: 'ts' }, [
    'import { %type } from "m"', 'import { %type as %as } from "m"', 'import { type %as } from "m"',
    'import %type = %require.%module', 'export as namespace %type',
  ].map(escape));
});

test('a word that is used as a keyword is reported once when it has escapes', () => {
  const eachOnce = (source) => [escape(source), ...source.match(/«/g).map(() => common.escapedKeyword)];
  recovers({}, [
    '«%if» (a); «%else»;', '«%do»; «%while» (a)', '«%for» «%await» («%const» a «%of» b);', 'for («%var» a «%in» b);',
    '«%try» {} «%catch» {} «%finally» {}', '«%switch» (a) { «%case» 1: «%default»: «%break» }',
    '«%await» «%using» a = b; «%using» c = d', '«%async» «%function»* f() { «%return» «%yield» «%await» a }',
    '[«%true», «%null», «%this», «%super».a, «%new» A, «%typeof» a, a «%instanceof» b]',
    '«%async» a => b; «%async» () => b; («%async» function () {})', '({ «%get» a() {}, «%async» b() {} })',
    '«%class» A «%extends» B {}', '«%import»(a); «%import».«%source»(a); «%import».meta',
    '«%import» «%defer» * «%as» a «%from» "m" «%with» {}', 'import { a «%as» b } from "m"',
    '«%export» «%default» «%async» function () {}', '@a «%export» «%default» class {}', 'export «%let» a',
  ].map(eachOnce));
  recovers({ lang: 'ts' }, [
    'import «%type» A = «%require»("m")', 'export «%type» { A }', 'export «%as» «%namespace» A',
    'import { «%type» A, «%type» as, type «%as» b, «%type» as «%as» c } from "m"',
  ].map(eachOnce));
});

test('a reserved word is no name, however it is spelled', () => {
  const binding = { ...common.reservedBinding, message: "'if' is reserved and cannot be used as a binding identifier" };
  recovers({}, [[escape('var «%if»'), binding], ['a = «enum»', common.reservedReference]]);
  fails({}, [['import * as «1» from "m"', common.noIdentifier]]);
});
