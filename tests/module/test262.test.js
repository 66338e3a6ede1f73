'use strict';

// The package test262-parser-tests, with the semantic pass on.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { parse } = require('../support');

const SUITE = path.dirname(require.resolve('test262-parser-tests/package.json'));

// The suite is older than the language: these files are valid today.
const NOW_VALID = {
  'sloppy code allows \\8 and \\9 in strings': [
    'fail/0d5e450f1da8a92a.js',
    'fail/748656edbfb2d0bb.js',
    'fail/79f882da06f88c9f.js',
    'fail/92b6af54adef3624.js',
  ],
  'strings may hold U+2028 and U+2029': ['fail/647e21f8f157c338.js', 'fail/8af69d8f15295ed2.js'],
  'classes have fields': ['fail/98204d734f8c72b3.js', 'fail/ef81b93cf9bdb4ec.js'],
  'sloppy code allows an initializer in `for (var x = 1 in y)`': ['fail/e3fbcf63d7e43ead.js'],
  '`for (var a of b)` may redeclare a simple catch parameter': ['early/0f5f47108da5c34e.js'],
  'sloppy code may declare a plain function twice in a block': [
    'early/12a74c60f52a60de.js',
    'early/1aff49273f3e3a98.js',
    'early/be7329119eaa3d47.js',
    'early/ec31fa5e521c5df4.js',
  ],
};

function filesIn(directory) {
  const names = fs.readdirSync(path.join(SUITE, directory));
  assert.ok(names.length > 0, `${directory}/ is empty`);
  return names.map((name) => `${directory}/${name}`);
}

function isClean(file) {
  const sourceType = file.endsWith('.module.js') ? 'module' : 'script';
  return parse(fs.readFileSync(path.join(SUITE, file)), { sourceType, semantic: true }).diagnostics.length === 0;
}

test('no file of pass/ draws a diagnostic', () => {
  assert.deepEqual(filesIn('pass').filter((file) => !isClean(file)), []);
});

test('every file of fail/ and early/ is reported, except exactly those that have become valid', () => {
  const accepted = [...filesIn('fail'), ...filesIn('early')].filter(isClean);
  assert.deepEqual(accepted.sort(), Object.values(NOW_VALID).flat().sort());
});
