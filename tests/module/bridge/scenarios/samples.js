'use strict';

const { packOptions } = require('../../../support/options');

const sample = (text, options) => [Buffer.from(text), text.length, packOptions({ semantic: true, ...options })];

// Arguments for parseSync that between them use the pool, the UTF-16 table, speculation and every kind of diagnostic.
const samples = [
  sample('/* é */ import a from "\\u0061"; export const f = async (x, { y = 1 }) => `${x}\r\n${/(?<n>y)/u}`;'),
  sample('enum E { A } class C<T> { #p?: T; m = <U,>(u: U) => <b c="€">{f<T>(u)}</b>; }', { lang: 'tsx' }),
  sample('let twice_declared_name, twice_declared_name; a: a: /(/; with (a) {}', { sourceType: 'unambiguous' }),
  sample('function unclosed(a = [1, { b: "😀', { preserveParens: false }),
];

// Slower ones, for now and then: a parse that unwinds from the depth limit, and a source large enough that the module
// keeps memory from one call to the next, for each thread apart.
const occasionalSamples = [sample('['.repeat(6_000)), sample(`let a = [${'b => b + 1, '.repeat(40_000)}];`)];

module.exports = { samples, occasionalSamples };
