'use strict';

// Generated sources that stress depth and length, for the module's tests and the growth benchmark.
//
// A shape is { name, lang, source(size), unclosed(size) }, made from a template. `prefix‹open¦core¦close›suffix` stands
// for the prefix, `size` times open, the core, `size` times close, and the suffix; core and close may be left out. The
// unclosed form stops before the core. Each § becomes the number of its repetition, so that names can differ.

function repeat(text, times) {
  if (!text.includes('§')) return text.repeat(times);
  return Array.from({ length: times }, (_, i) => text.replaceAll('§', i)).join('');
}

function shape(lang, template) {
  const [, prefix, body, suffix] = /^(.*?)‹(.*)›(.*)$/s.exec(template);
  const [open, core = '', close = ''] = body.split('¦');
  return {
    name: template.replaceAll('\n', '\\n'),
    lang,
    source: (size) => prefix + repeat(open, size) + core + repeat(close, size) + suffix,
    unclosed: (size) => prefix + repeat(open, size),
  };
}

const shapes = (templatesByLang) =>
  Object.entries(templatesByLang).flatMap(([lang, templates]) => templates.map((template) => shape(lang, template)));

// Every form that the grammar reads by recursion. Each is a valid module.
const NESTED_SHAPES = shapes({
  js: [
    // Expressions
    '‹(¦a¦)›', '‹(a, ¦a¦)›', '‹[¦a¦]›', '‹[...¦a¦]›', 'a = ‹{a: ¦a¦}›', 'a = ‹{...¦a¦}›', 'a = ‹{[¦a¦]: 1}›',
    'a = ‹{m() { return ¦a¦}}›', '‹!¦a›', '‹typeof ¦a›', '‹await ¦a›', '‹++a[¦a¦]›', '‹a = ¦a›', '‹a ** ¦a›',
    '‹a || a && a + a * (¦a¦)›', '‹a ? ¦a¦ : a›', '‹a ? a : ¦a›', '‹f(¦a¦)›', '‹a?.(¦a¦)›', '‹a[¦a¦]›', '‹a?.[¦a¦]›',
    '‹new ¦A›', '‹new A(¦a¦)›', '‹import(¦a¦)›', '‹`${¦a¦}`›', '‹a`${¦a¦}`›', 'function* g() { ‹yield ¦a› }',
    // Statements
    '‹{¦¦}›', '‹if (a) ¦;›', '‹if (a); else ¦;›', '‹while (a) ¦;›', '‹do ¦;¦ while (a);›', '‹for (;;) ¦;›',
    '‹for (let a of b) ¦;›', '‹for (var a in b) ¦;›', '‹l§: ¦;›', '‹switch (a) { case 1: ¦¦}›', '‹try {¦¦} finally {}›',
    '‹try {} catch (e) {¦¦}›',
    // Functions, classes and decorators
    '‹function f() {¦¦}›', '‹(function () {¦¦})›', 'a = ‹function (a = ¦1¦) {}›', '‹a => ¦a›', '‹async (a) => ¦a›',
    '‹() => {¦¦}›', '‹(a = ¦1¦) => a›', '‹class A { m() {¦¦} }›', '‹class A { static {¦¦} }›',
    'a = ‹class { #a = ¦1¦ }›', 'a = ‹class { [¦a¦]() {} }›', 'a = ‹class extends ¦A¦ {}›', 'a = ‹@(¦a¦) class {}›',
    'a = ‹@¦a¦ class {}›',
    // Patterns, and their conversion from expressions
    'let ‹[¦a¦]› = b', 'let ‹{a: ¦a¦}› = b', 'let ‹[...¦a¦]› = b', '‹[¦a¦]› = b', '(‹{a: ¦a¦}› = b)',
    '(‹[¦a¦]›) => a', '(‹[¦a¦]› = b) => a', '‹[a = ¦1¦] = b›', 'for (‹[¦a¦]› of b);', '‹(¦a¦)› = b',
  ],
  ts: [
    // Types
    'type T = ‹(¦A¦)›', 'type T = ‹[¦A¦]›', 'type T = ‹[a: ¦A¦]›', 'type T = ‹[...¦A¦]›', 'type T = ‹A<¦A¦>›',
    'type T = ‹A[¦A¦]›', 'type T = ‹{a: ¦A¦}›', 'type T = ‹{m(): ¦A¦}›', 'type T = ‹{[k: string]: ¦A¦}›',
    'type T = ‹{[K in A]: ¦A¦}›', 'type T = ‹keyof ¦A›', 'type T = ‹() => ¦A›', 'type T = ‹new () => ¦A›',
    'type T = ‹(a: ¦A¦) => A›', 'type T = ‹(a) => a is ¦A›', 'type T = ‹<U extends ¦A¦>() => A›',
    'type T = ‹A extends B ? ¦A¦ : A›', 'type T = ‹A extends B ? A : ¦A›', 'type T = ‹`${¦A¦}`›',
    'type T = ‹typeof a<¦A¦>›', 'type T = ‹import("m").A<¦A¦>›', 'type T = ‹A | (¦A¦)›',
    // Expressions and declarations
    '‹<T>¦a›', '‹(¦a¦ as T)›', '‹f<T>(¦a¦)›', '‹(a: T): T => ¦a›', '‹namespace N {¦¦}›',
    '‹export namespace N {¦¦}›', 'declare ‹namespace N {¦¦}›', '‹enum E { a = () => {¦¦} }›',
    'a = ‹class { m(@d(¦a¦) a) {} }›',
  ],
  jsx: ['‹<a>¦¦</a>›', '‹<>¦¦</>›', '‹<a>{¦a¦}</a>›', '‹<a b=¦"c"¦ />›', '‹<a b={¦a¦} />›', '‹<a {...¦a¦} />›'],
});

// The parser reads a regular expression as one token; it is the semantic pass that descends into these.
const NESTED_REGEX_SHAPES = shapes({
  js: ['/‹(¦a¦)›/', '/‹(?:¦a¦)›/u', '/‹(?<g§>¦a¦)›/', '/‹(?=¦a¦)›/', '/‹(?i:¦a¦)›/', '/‹[¦a¦]›/v'],
});

// Nested forms that the parser may have to read more than once. Each is a valid module.
const BACKTRACKING_SHAPES = shapes({
  ts: [
    '‹a<¦a¦>›()', '‹a?(b):c=>¦d¦:e›', '‹a?(b):c=>¦d›', '‹a?(¦b¦):c›', '‹<T>(a=¦1¦)=>a›', '‹<T>(a=¦1¦)›', '‹async(¦a¦)›',
    '‹async(a=¦1¦)=>a›', '‹(a=¦1¦)›', 'type T = X extends ‹[infer A extends ¦B¦]› ? 1 : 0',
    'type T = X extends ‹[infer A extends ¦B¦ ? 1 : 0]› ? 1 : 0', 'type T = ‹({[x as ¦T¦]: T})›',
  ],
});

// Every form that the grammar reads in a loop, whether it builds a list or a deep tree. Each is a valid module.
const FLAT_SHAPES = shapes({
  js: [
    // Chains
    '‹a + ¦a›', '‹a && ¦a›', '‹a ?? ¦a›', '‹a, ¦a›', 'a‹.b›', 'a‹[b]›', 'a‹()›', 'a‹.b()›', 'a‹?.b›', 'a‹``›',
    'a‹.b› = 1', '@a‹.b› class A {}',
    // Lists
    '‹a;›', '‹"a";›', '[‹a, ›]', '[‹,›]', 'f(‹a, ›)', 'a = {‹a§: 1, ›}', '`‹${a}›`', 'switch (a) {‹case §:›}',
    '[‹a, ›] = b', '({‹a§ = 1, ›} = b)', '‹@a ›class A {}', '‹"\\x61§";›', '‹"é€😀";›',
    // Declarations
    '‹var a;›', '‹var a§;›', '‹let a§;›', 'let ‹a§, ›b', '‹function f§() {}›', 'function f() {‹function g() {}›}',
    'function f() {‹{ function g() {} }›}', 'function f(‹a§, ›) {}', '(‹a§, ›) => 1', 'class A {‹m§() {}›}',
    'class A {‹#a§ = this.#a§;›}', 'import {‹a§, ›} from "m"', 'import "m" with {‹a§: "b", ›}',
    'let a; export {‹a as b§, ›}', '‹export let a§;›',
    // Comments
    '(‹/**/›a)', '(a‹/**/›) => a', '‹// a\n›',
    // Regular expressions
    '/‹a|›/', '/‹(a)›/', '/‹(?<g§>a)\\k<g§>›/', '/‹(?<g>a)|›/', '/[‹a-z›]/u',
  ],
  ts: [
    'a‹ as T›', 'a‹ satisfies T›', 'a‹!›', '(a‹ as T›) = 1', 'a‹<T>()›', 'type T = A‹[]›', 'type T = A‹[B]›',
    'type T = A‹.B›', 'type T = typeof a‹.b›', 'type T = import("m")‹.B›', 'namespace A‹.B› {}', 'import a = A‹.B›',
    'interface I extends A‹.B› {}', 'type T = ‹A | ›A', 'type T = ‹A & ›A', 'type T = [‹A, ›]', 'type T<‹A§, ›> = 1',
    'interface I {‹a§: T;›}', '‹interface I {}›', '‹namespace N { export let a§; }›', 'enum E {‹a§, ›}',
    '‹enum E { a§ = 1 }›', '‹function f(): T;›function f() {}', 'class A {‹m(): T;›m() {}}',
    'namespace N {} import a = N; ‹import a§ = a;›', 'namespace N {} import a = ‹a§; import a§ = ›N',
  ],
  jsx: ['<a ‹b§="c" ›/>', '<a>‹<b />›</a>', '<a>‹b{c}›</a>', '<a‹.b› />', '<a‹.b¦></a¦.b›>'],
});

// Each repetition draws a diagnostic, and none ends the parse.
const FLAT_ERROR_SHAPES = shapes({
  js: [
    'let a;‹let a;›', '‹break;›', '‹return;›', '‹({a = 1});›', '‹/(/;›', '‹export { a§ };›',
    'class A { m() {‹this.#a§;›} }',
  ],
});

module.exports = { NESTED_SHAPES, NESTED_REGEX_SHAPES, BACKTRACKING_SHAPES, FLAT_SHAPES, FLAT_ERROR_SHAPES };
