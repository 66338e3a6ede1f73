'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { accepts, checkRows, diagnoses, parse } = require('../../support');
const { script, esModule, commonJs, ts, tsScript, only } = require('./rows');

test('break and continue need a target in their own function', () => {
  const illegalBreak = only('Illegal break statement', {
    help: "A 'break' statement can only be used within an enclosing iteration or switch statement",
  });
  const illegalContinue = only('Illegal continue statement', {
    help: "A 'continue' statement can only be used within an enclosing iteration statement",
  });
  const notLoop = only("Label 'a' does not denote an iteration statement", {
    help:
      "A 'continue' statement can only jump to a label of an enclosing 'for', 'while', 'do-while', 'for-in', or " +
      "'for-of' statement",
  });
  const undefinedLabel = only("Use of undefined label 'a'");
  diagnoses(script, [
    ['a: { «break;» }', illegalBreak],
    ['for (;;) { () => { «break;» }; class A { static { «continue;» } } }', illegalBreak, illegalContinue],
    ['switch (a) { case 1: «continue;» }', illegalContinue],
    ['a: ; b: for (;;) { «break a;» «continue a;» }', undefinedLabel, undefinedLabel],
    ['a: { () => { «break a;» } }', only("Cannot break to label 'a' across function boundaries")],
    ['a: for (;;) (function () { «continue a;» })', only("Cannot continue to label 'a' across function boundaries")],
    ['a: { for (;;) «continue a;» }', notLoop],
    ['a: b: { «continue a;» }', notLoop],
  ]);
  accepts(script, [
    'a: { break a } switch (a) { default: break }',
    'a: b: for (;;) continue a',
    'while (a) switch (b) { case 1: continue }',
    'do break; while (a); for (a in b) continue; for (a of b) break',
  ]);
});

test('duplicate labels and default clauses', () => {
  const label = only("Duplicate label 'a'");
  const clause = only('A switch statement can only have one default clause', {
    labels: [{ text: 'first default defined here', at: 0 }],
  });
  diagnoses(script, [
    ['a: «a»: { «a»: ; }', { ...label, at: 1 }, { ...label, at: 0 }],
    ['switch (a) { ‹default: b;› case 1: «default: c;» «default: d;» }', clause, clause],
  ]);
  accepts(script, [
    'a: ; a: ;',
    'a: function f() { a: ; }',
    'switch (a) { default: switch (b) { default: } }',
    // Past a function that reuses the label, the outer one is the target again.
    'a: { (() => { a: { break a; } })(); class A { static { a: ; } } break a; }',
  ]);
});

test('where a function may be declared', () => {
  const strict = only('In strict mode code, functions can only be declared at top level or inside a block');
  const sloppy = only(
    'In non-strict mode code, functions can only be declared at top level, inside a block, or as the body of an if ' +
      'statement',
  );
  diagnoses(script, [
    ['while (a) «function f() {}»', sloppy],
    ['with (a) «function f() {}»', sloppy],
    ['if (a) b: «function f() {}»', sloppy],
    ['for (;;) a: b: «function f() {}»', sloppy],
  ]);
  diagnoses(esModule, [['if (a) «function f() {}» b: «function g() {}»', strict, strict]]);
  accepts(script, ['if (a) function f() {} else function g() {}', 'a: b: function f() { "use strict" }']);
  accepts(esModule, ['switch (a) { case 1: function f() {} } class A { static { function f() {} } }']);
});

test('the head of a for-in or for-of loop', () => {
  const initializer = only('for-in/of loop variable declaration may not have an initializer');
  diagnoses(script, [
    ['for («let a, b» of c);', only('Only a single variable declaration is allowed in a for-in/of statement')],
    ['for (var «a = 1» of b);', initializer],
    ['for (let «a = 1» in b);', initializer],
    ['for (var «[a] = 1» in b);', initializer],
  ]);
  for (const options of [esModule, tsScript]) diagnoses(options, [['for (var «a = 1» in b);', initializer]]);
  accepts(script, ['for (var a = 1 in b);']);
});

test('using and for await', () => {
  const inStaticBlock = (what) => only(`Cannot use '${what}' in class static initialization block`);
  diagnoses(esModule, [
    ['class A { static { «await using a = b;» } }', inStaticBlock('await using')],
    ['class A { static { «for await (a of b);» } }', inStaticBlock('for await')],
  ]);
  diagnoses(script, [['«using a = b;»', only("'using' is not allowed at the top level of a script")]]);
  diagnoses(ts, [
    ['declare namespace N { «using a;» }', only("'using' declarations are not allowed in ambient contexts")],
  ]);
  accepts(esModule, ['using a = b', 'class A { static { async () => { await using a = b; for await (a of b); } } }']);
  accepts(script, ['{ using a = b } for (using a of b);']);
  accepts(commonJs, ['using a = b']);
});

test('the pass runs on what soft errors leave of a tree, and reports after the parser', () => {
  const sources = [
    'return',
    '([a.b, { c: d.e }]) => {}',
    '([...a, b], { ...c, d }) => {}',
    '[...a, b] = c',
    '({ ...a, b } = c)',
    '({ a = 1 })',
    'function () {} class {}',
  ];
  checkRows(sources, (source) => {
    const text = `delete x; ${source}`;
    const parserOnly = parse(text, { ...esModule, semantic: false }).diagnostics;
    assert.notDeepEqual(parserOnly, []);
    const { diagnostics } = parse(text, esModule);
    assert.deepEqual(diagnostics.slice(0, -1), parserOnly);
    assert.equal(diagnostics.at(-1).message, 'Deleting a variable in strict mode is not allowed');
  });
});
