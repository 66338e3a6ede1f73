'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { parse, walk } = require('../../support');
const { layoutsByKind } = require('../../support/layouts');

const JAVASCRIPT = `#!/usr/bin/env node
  'use strict';
  a: for (var [b = 1n, ...c] = [null, ...d]; true; e++) continue a;
  for (const { f } in /g/) break;
  for (h of \`i\`) debugger;
  while (j = -j) if (k && l) ; else throw (m, n ? o + 1 : { p });
  do with (q) try {} catch { switch (r) { default: } } while (s?.t());
  @u class V extends W { #x = this; static {} y() { super.z\`\`; } }
  async function* f(a, ...b) { return yield await new C(new.target, () => import('d')); }`;

const MODULE = `
  import a, * as b from 'c' with { d: 'e' };
  import { f } from 'g';
  export { a };
  export * from 'h';
  export default <i.j k:l={m} {...n}>o{}{...p}<></></i.j>;`;

const TYPESCRIPT = `
  import a = require('b');
  export as namespace C;
  export = <D>e!<F> as G satisfies H;
  declare global { function i<J>(this): this is K.L; }
  namespace M { enum N { O } }
  class P implements Q { constructor(private r); [s: string]: unknown }
  interface T extends U { v: 1; w(); (); new (); }
  type X = intrinsic;
  type Y = any | never | void | null | undefined & number & bigint & boolean & symbol & object;
  type Z = [typeof a, import('b'), \`\${C}\`, D[][E], f: G, H?, ...?I, J!, K<?>, {}, { [L in keyof M] }];
  type A = B extends (infer C) ? () => D : new () => E;`;

test('the parser produces every kind of node', () => {
  const unseen = new Set(Object.keys(layoutsByKind));
  for (const [source, options] of [
    [JAVASCRIPT, { sourceType: 'script' }],
    [MODULE, { lang: 'jsx' }],
    [TYPESCRIPT, { lang: 'ts' }],
  ]) {
    const { program, diagnostics } = parse(source, options);
    assert.deepEqual(diagnostics, []);
    for (const node of walk(program)) unseen.delete(node.kind);
  }
  assert.deepEqual([...unseen], []);
});
