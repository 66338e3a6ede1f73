'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { parseSync, sourceTypeFromPath, langFromPath } = require('../../..');
const { parse } = require('../../support');
const { readTree } = require('../../support/reader');

const EMPTY = Buffer.alloc(0);
const INVALID_OPTIONS = { name: 'Error', code: 'InvalidArg', message: 'invalid bridge value for `options`' };

test('a wrong or missing argument throws the status of its conversion', () => {
  const rows = [
    [parseSync, [], 'InvalidArg', ''],
    [parseSync, ['a', 1, 0], 'InvalidArg', ''],
    [parseSync, [new ArrayBuffer(1), 1, 0], 'InvalidArg', ''],
    [parseSync, [null, 'also wrong', 2], 'InvalidArg', ''],
    [parseSync, [EMPTY], 'NumberExpected', /unsigned 32-bit integer.*undefined/],
    [parseSync, [EMPTY, '0', null], 'NumberExpected', /string/],
    [parseSync, [EMPTY, 0], 'NumberExpected', /undefined/],
    [parseSync, [EMPTY, 0, {}], 'NumberExpected', /object/],
    [parseSync, [EMPTY, 0, 1n], 'NumberExpected', /bigint/],
    [sourceTypeFromPath, [], 'StringExpected', /string.*undefined/],
    [langFromPath, [1], 'StringExpected', /string.*number/],
  ];
  for (const [call, values, code, message] of rows) {
    assert.throws(() => call(...values), { name: 'Error', code, message });
  }
});

test('an options word is valid exactly when each of its fields is', () => {
  for (let word = 1; word < 2 ** 13; word++) {
    const field = (shift, width) => (word >> shift) % 2 ** width;
    const switchesValid = [7, 9, 11].every((shift) => field(shift, 2) <= 2);
    if (field(0, 1) === 1 && field(1, 3) <= 4 && field(4, 3) <= 5 && switchesValid) parseSync(EMPTY, 0, word);
    else assert.throws(() => parseSync(EMPTY, 0, word), INVALID_OPTIONS, `word ${word}`);
  }
  for (let bit = 13; bit < 32; bit++) assert.throws(() => parseSync(EMPTY, 0, 2 ** bit + 1), INVALID_OPTIONS);
});

test('the source type and the language come back in the header', () => {
  const dialectOf = ({ sourceType, lang }) => ({ sourceType, lang });
  for (const word of [0, 1]) {
    assert.deepEqual(dialectOf(readTree(parseSync(EMPTY, 0, word), EMPTY)), { sourceType: 'module', lang: 'js' });
  }
  for (const sourceType of ['module', 'script', 'commonjs']) {
    for (const lang of ['js', 'ts', 'jsx', 'tsx', 'dts']) {
      assert.deepEqual(dialectOf(parse('', { sourceType, lang })), { sourceType, lang });
    }
  }
});

test('a slice of a larger Buffer is read within its bounds', () => {
  const slice = Buffer.from('"abc"; def').subarray(1, 3);
  assert.deepEqual(parseSync(slice, 2, 0), parseSync(Buffer.from('ab'), 2, 0));
});

test('the UTF-16 length only says whether spans need converting', () => {
  const source = Buffer.from('x = "é😀"');
  const summary = (length) => {
    const { program, firstNonAscii } = readTree(parseSync(source, length, 0), source);
    return { end: program.end, firstNonAscii };
  };
  for (const length of [9, 0, 13, 2 ** 32 - 1, -1, NaN]) {
    assert.deepEqual(summary(length), { end: 9, firstNonAscii: 5 });
  }
  assert.deepEqual(summary(12), { end: 12, firstNonAscii: 12 });
});

test('a source beyond 32-bit offsets is refused', () => {
  // Never touched, so it costs no memory.
  const source = Buffer.allocUnsafeSlow(2 ** 32);
  assert.throws(() => parseSync(source, 0, 0), { name: 'Error', code: 'GenericFailure', message: /too large/ });
});
