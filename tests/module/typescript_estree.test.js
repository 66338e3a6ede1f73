'use strict';

// TypeScript and JSX trees agree with those of typescript-estree, field by field.

const { test } = require('node:test');
const typescriptEstree = require('@typescript-eslint/typescript-estree');
const { parse } = require('../support');
const { corpusFiles } = require('../support/corpus');
const { toEstree, differences, assertAgreement } = require('../support/estree');

// Forms that the corpus has few of, or none.
const RARE_FORMS = {
  'declarations.ts': `
    import type A from 'm';
    import { type b } from 'm';
    import c = require('m');
    export import type d = require('m');
    import e = N.M.f;
    export type * as g from 'm';
    export as namespace h;
    export = i;
    declare global { var j: unique symbol; }
    declare module 'm' { 'use strict'; export function k(): void; }
    declare module 'n';
    namespace N.M { export declare const enum E { a = 1, 'b' } }
    export default interface I<in out T> extends N.J<T> { get a(): T; set a(v); new <const U>(): U; (this: I): void }
    @a.b<T>() abstract class C<T> extends D<T> implements I, N.J<T> {
      static readonly [key: string]: unknown;
      declare private a?: T;
      @d protected static override accessor b!: T;
      abstract c: T;
      abstract accessor d: T;
      abstract e?<U>(): void;
      constructor(a);
      constructor(private readonly a: T, public b = 1, override c?) {}
    }
    function f(this: T, { a }: T = {}, [b]?: T, ...c: T[]): asserts this is T {}
    let l!: T;
    try {} catch (error: unknown) {}`,
  'types.ts': `
    type A = { -readonly [K in keyof T as \`a\${K}b\`]+?: T[K] } | { +readonly [K in T]-?: 1 } | { readonly [K in T]? };
    type B = [a: T, b?: T, ...c: T[]] | [T?, ...T[]] | readonly (-1 | 1n | -1n | true | null | \`a\` | bigint)[];
    type C = T extends (infer U extends string)[] ? U : abstract new (...a: never) => object;
    type D = typeof import('m') | import('m', { with: { a: 'b' } }).A.B<T> | typeof this.a | typeof a.b<T>;
    type E = (<T>(a) => a is T) & ((a) => asserts a) & { a(): this };`,
  'expressions.ts': `
    <T>a, <const>['a'], a satisfies T as U, f<T>, f<T>\`a\`, new A<T>, a?.<T>(), a!.b!, a?.b!.c, f<A<B<T>>>(a);
    a < b > c, a ? (b): c => d : e, a ? (b) : c => d, async <T>(a?: T): T => a, (a as T) = 1, [a!] = b;`,
  'elements.tsx': `
    <a.b.c<T> d e:f="&amp;" g={1} h=<i /> {...j}>k &lt; {/* é */}{...l}<></><m-n:o /><this.p /></a.b.c>;
    <T,>(a: T) => <T extends U>(b) => a;`,
};

// Every difference of convention is here.
function reconcile(ours, theirs, parent) {
  [theirs.start, theirs.end] = theirs.range;

  // It has one kind of identifier. The test against acorn tells ours apart.
  delete ours.role;

  switch (ours.type) {
    case 'Program': // Theirs starts at the first token, ours at 0.
      theirs.start = 0;
      break;
    case 'TemplateElement': // Theirs includes the delimiters.
      theirs.start += '`'.length;
      theirs.end -= (theirs.tail ? '`' : '${').length;
      break;
    case 'Literal': // It decodes the entities in an attribute's string, and we leave them as written.
      if (parent.type === 'JSXAttribute') theirs.value = theirs.raw.slice(1, -1);
      break;
  }
}

function compareWithTypescriptEstree({ name, bytes, options }) {
  const text = bytes.toString();
  const { program, diagnostics } = parse(bytes, { ...options, preserveParens: false });
  if (diagnostics.length > 0) return diagnostics.map(({ message, start }) => `${message}, at ${start}`);

  const theirs = typescriptEstree.parse(text, { filePath: name, range: true, jsDocParsingMode: 'none' });
  return differences(text, toEstree(program), theirs, reconcile);
}

test('rare forms', () => {
  const files = Object.entries(RARE_FORMS).map(([name, text]) =>
    ({ name, bytes: Buffer.from(text), options: { lang: name.split('.').at(-1) } }));
  assertAgreement(files, compareWithTypescriptEstree);
});

test('the TypeScript, TSX and declaration files of the corpus', () => {
  assertAgreement(corpusFiles(/\.tsx?$/), compareWithTypescriptEstree);
});
