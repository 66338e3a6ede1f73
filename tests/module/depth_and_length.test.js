'use strict';

// No source exhausts the stack, however deep or long. A Worker has a stack of its own size, so each check runs there
// too. An exponential parse shows as a test that never ends.

const assert = require('node:assert/strict');
const { once } = require('node:events');
const { test } = require('node:test');
const { Worker, isMainThread, workerData } = require('node:worker_threads');
const { parseSync } = require('../..');
const { packOptions } = require('../support/options');
const { readOutline } = require('../support/reader');
const shapes = require('../support/shapes');

const SUPPORTED_DEPTH = 1_000;
const EXCESSIVE_DEPTH = 1_000_000;
const LENGTH = 200_000;
const TOO_DEEP = 'Nesting is too deep';

const RECURSIVE_SHAPES = [...shapes.NESTED_SHAPES, ...shapes.BACKTRACKING_SHAPES];

const isClean = (messages) => messages.length === 0;

function checkShapes(list, sourceOf, isExpected) {
  const failures = list.flatMap((shape) => {
    const source = Buffer.from(sourceOf(shape));
    return [true, false].flatMap((preserveParens) => {
      const options = packOptions({ lang: shape.lang, semantic: true, preserveParens });
      // Reading the nodes too would take minutes.
      const { diagnostics } = readOutline(parseSync(source, source.length, options), source);
      const messages = diagnostics.map(({ message }) => message);
      return isExpected(messages) ? [] : `${shape.name} has ${messages.length} diagnostics, first: ${messages[0]}`;
    });
  });
  assert.deepEqual([...new Set(failures)], []);
}

const CHECKS = {
  'every form nests 1,000 levels deep'() {
    const all = [...RECURSIVE_SHAPES, ...shapes.NESTED_REGEX_SHAPES];
    checkShapes(all, (shape) => shape.source(SUPPORTED_DEPTH), isClean);
  },
  'an unclosed form is reported'() {
    checkShapes(shapes.BACKTRACKING_SHAPES, (shape) => shape.unclosed(SUPPORTED_DEPTH), (found) => !isClean(found));
  },
  'a million levels are clean or too deep'() {
    const isExpected = (messages) => isClean(messages) || (messages.length === 1 && messages[0] === TOO_DEEP);
    checkShapes(RECURSIVE_SHAPES, (shape) => shape.source(EXCESSIVE_DEPTH), isExpected);
    checkShapes(shapes.NESTED_REGEX_SHAPES, (shape) => shape.source(EXCESSIVE_DEPTH), (found) => found.length <= 1);
  },
  'what a loop reads has no limit'() {
    checkShapes(shapes.FLAT_SHAPES, (shape) => shape.source(LENGTH), isClean);
    checkShapes(shapes.FLAT_ERROR_SHAPES, (shape) => shape.source(LENGTH), (found) => found.length === LENGTH);
  },
};

if (isMainThread) {
  for (const [name, check] of Object.entries(CHECKS)) {
    test(name, async () => {
      const worker = new Worker(__filename, { workerData: name });
      await Promise.all([once(worker, 'exit'), once(worker, 'online').then(check)]);
    });
  }
} else {
  CHECKS[workerData]();
}
