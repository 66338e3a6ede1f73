'use strict';

const { test } = require('node:test');
const { accepts, diagnoses } = require('../../support');
const { script, esModule, ts, tsScript, dts, only } = require('./rows');

test('duplicate __proto__', () => {
  const duplicate = only("Duplicate '__proto__' property in object literal", {
    labels: [{ text: 'first defined here', at: 0 }],
  });
  diagnoses(script, [['({ ‹__proto__: 1›, «"__proto__": 2», «"__proto\\x5f_": 3» })', duplicate, duplicate]]);
  accepts(script, [
    '({ __proto__: 1, __proto__, __proto__() {}, get __proto__() {}, ["__proto__"]: 2, ...__proto__ })',
    '({ __proto__: a, __proto__: b } = c)',
  ]);
});

test('super properties', () => {
  const misplaced = only("'super' property access is not allowed in this context");
  diagnoses(script, [
    ['«super.x»; () => «super[x]»', misplaced, misplaced],
    ['({ m() { function f() { «super.x» = 1 } }, f: function () { «super.x» } })', misplaced, misplaced],
    ['class A { [«super.x»] = 1 }', misplaced],
    ['({ [function () { «super.x» }]() {} })', misplaced],
    ['class A { #x; m() { «super.#x» } }', only("Private fields cannot be accessed on 'super'")],
  ]);
  accepts(script, [
    'class A { constructor(a = super.x) {} x = () => super.x; static { super.x } }',
    '({ get a() { super.x }, set a(b) { super.x }, m() { class A { [super.x] = 1 } } })',
  ]);
});

test('super calls', () => {
  const message = "'super()' is only valid in a constructor of a derived class";
  const outside = only(message, {
    help: "Use an arrow function instead of a regular function to inherit the 'super' binding",
  });
  const base = only(message, { help: "Add an 'extends' clause to the class or remove the 'super()' call" });
  diagnoses(script, [
    ['«super()»', outside],
    ['class A extends B { m() { «super()» } }', outside],
    ['class A extends B { constructor() { function f() { «super()» } } }', outside],
    ['class A extends B { constructor() { class C { x = «super()»; static { «super()» } } } }', outside, outside],
    ['class A extends B { m() { class C { constructor() { «super()» } } } }', base],
  ]);
  accepts(script, ['class A extends B { constructor(a = super()) { () => super(); class C { [super()] = 1 } } }']);
});

test('await and yield expressions', () => {
  const misplacedAwait = only(
    'Await expressions are only allowed within async functions and at the top level of modules',
  );
  const twice = [misplacedAwait, { ...misplacedAwait, at: 0 }]; // By the parser, and then by the pass.
  const misplacedYield = only('A yield expression is only allowed in a generator body');
  diagnoses(esModule, [
    ['function f() { «await a» }', ...twice],
    ['() => «await a»', ...twice],
    ['class A { x = «await a» }', ...twice],
    ['async function f(a = «await b») {}', only('Await expression is not allowed in formal parameters')],
    ['class A { static { «await a» } }', only('Cannot use await in class static initialization block')],
    ['function* f(a = «yield») {}', only('Yield expression is not allowed in formal parameters')],
  ]);
  diagnoses(ts, [
    ['namespace N { «await a» } enum E { A = «await a» }', misplacedAwait, misplacedAwait],
    ['function* f() { enum E { A = «yield a» } }', misplacedYield],
  ]);
  accepts(esModule, [
    'await a; class A { [await a] = async () => await a }',
    'function* f(a = function* () { yield }) { class A { [yield] = 1 } }',
  ]);
});

test('await as a name in TypeScript', () => {
  // The parser has its say first.
  const reported = (role) => [
    `'await' cannot be used as ${role} in this context`,
    only(`'await' cannot be used as ${role} here`, { at: 0 }),
  ];
  const binding = reported('a binding identifier');
  diagnoses(ts, [
    ['const «await» = 1', ...binding],
    ['function «await»() {}', ...binding],
    ['async function f() { let «await» }', ...binding],
    ['x = { «await» }', ...reported('an identifier')],
    ['function f(«await») {}', binding[0]],
  ]);
  accepts(ts, ['declare const await: 1', 'namespace N { let await }']);
  accepts(tsScript, ['const await = 1']);
});

test('arguments in class initializers', () => {
  const misplaced = only("'arguments' is not allowed in class field initializers or static blocks");
  diagnoses(script, [['class A { x = () => «arguments»; static { «arguments» } }', misplaced, misplaced]]);
  accepts(script, ['class A { [arguments] = function () { arguments }; m() { arguments } }']);
});

test('private names', () => {
  const undeclared = only("Private field '#y' must be declared in an enclosing class");
  const duplicate = (at) => only("Duplicate private name '#x'", { labels: [{ text: 'first declared here', at }] });
  diagnoses(script, [
    ['class A { #x = [this.«#y», «#y» in this] }', undeclared, undeclared],
    ['class A extends a.«#y» { #y } a.«#y»', undeclared, undeclared],
    ['class A { ‹#x;› «#x() {}» «#x;» }', duplicate(0), duplicate(0)],
    ['class A { ‹static get #x() {}› «set #x(a) {}» }', duplicate(0)],
    ['class A { ‹get #x() {}› ‹set #x(a) {}› «get #x() {}» «set #x(a) {}» }', duplicate(0), duplicate(1)],
  ]);
  accepts(script, ['class A { m() { class B { #x; y = this.#y } this.#x } #x; #y }']);
  accepts(ts, ['class A { #m(): void; #m() {} }']);
});

test('class members', () => {
  const constructor = only('A class can only have one constructor', { labels: ['first constructor defined here'] });
  const prototype = only("Classes may not have a static property named 'prototype'");
  diagnoses(script, [['class A { ‹constructor›() {} static constructor() {} «"constructor"»() {} }', constructor]]);
  diagnoses(ts, [
    ['class A { static «prototype»() {} static «"prototype"» = 1 }', prototype, prototype],
    ['abstract class A { «abstract m() {}» abstract n(); }', only('An abstract method cannot have an implementation')],
    ['class A { constructor(«private [a]») {} }', only('A parameter property must use an identifier binding')],
    ['class A { constructor(«public constructor») {} }', only("A parameter property cannot be named 'constructor'")],
  ]);
  accepts(ts, [
    'class A { constructor(private a) {} constructor() {} static ["prototype"]() {} prototype() {} }',
    'declare class A { static prototype: A } declare namespace N { class B { static prototype: B } }',
  ]);
  accepts(dts, ['class A { static prototype: A }']);
});

test('labeled tuple members', () => {
  const labeled = 'A labeled tuple element is declared as';
  diagnoses(ts, [
    [
      'type T = [a: «A?»]',
      only(`${labeled} optional with '?' after the name and before the colon, rather than after the type`),
    ],
    ['type T = [a: «...A»]', only(`${labeled} rest with '...' before the name, rather than before the type`)],
    ['type T = [«...a?: A»]', only('A tuple member cannot be both optional and rest')],
  ]);
  accepts(ts, ['type T = [a?: A, ...b: B] | [A?, ...B]']);
});
