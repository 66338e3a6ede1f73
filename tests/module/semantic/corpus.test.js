'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { parse } = require('../../support');
const { corpusFiles } = require('../../support/corpus');

test('published code draws no diagnostic from the semantic pass', () => {
  const found = corpusFiles(/\.([cm]?[jt]s|[jt]sx)$/).flatMap(({ name, bytes, options }) => {
    const { diagnostics } = parse(bytes, { ...options, semantic: true });
    return diagnostics.map(({ start, message }) => `${name}@${start}: ${message}`);
  });
  assert.deepEqual(found, []);
});
