'use strict';

// What the benchmarks parse. A budget is in instructions per source byte, or per call where `perCall` is set.

const { parseSync } = require('..');
const { corpusFiles } = require('../tests/support/corpus');
const { packOptions } = require('../tests/support/options');

const DIAGNOSTIC_COUNT_OFFSET = 24;
const MODES = ['parse', 'semantic'];

const CORPUS_SETS = {
  'typescript': { pattern: /^typescript\/lib\/typescript\.js$/, budget: { parse: 17, semantic: 34 } },
  'react-dom': { pattern: /^react-dom\/.*\.js$/, budget: { parse: 15, semantic: 30 } },
  'three': { pattern: /^three\/build\/three\.core\.min\.js$/, budget: { parse: 42, semantic: 85 } },
  'lib-dom': { pattern: /^typescript\/lib\/lib\.dom\.d\.ts$/, budget: { parse: 8, semantic: 16 } },
  'rxjs': { pattern: /^rxjs\/src\/.*\.ts$/, budget: { parse: 13, semantic: 24 } },
  'ra-ui': { pattern: /^ra-ui-materialui\/src\/.*\.tsx$/, budget: { parse: 18, semantic: 33 } },
};

const SETS = {
  ...CORPUS_SETS,
  'one-line': { source: 'const answer = add(40, 2);\n', perCall: true, budget: { parse: 5000 } },
};

// Returns a function that makes the call, with its arguments worked out beforehand.
function prepareCall(bytes, options) {
  const length = bytes.toString().length;
  const word = packOptions(options);
  return () => parseSync(bytes, length, word);
}

// A parse that stopped at an error would make any figure look good.
function requireClean(buffer) {
  if (buffer.readUInt32LE(DIAGNOSTIC_COUNT_OFFSET) > 0) throw new Error('A file of the set has diagnostics');
  return buffer;
}

// `parseAll` makes one call for each file, and returns the buffers.
function loadSet(name, mode) {
  const { pattern, source } = SETS[name];
  const files = pattern ? corpusFiles(pattern) : [{ bytes: Buffer.from(source) }];
  const calls = files.map(({ bytes, options }) => prepareCall(bytes, { ...options, semantic: mode === 'semantic' }));
  const size = files.reduce((sum, file) => sum + file.bytes.length, 0);
  return { files, size, parseAll: () => calls.map((call) => requireClean(call())) };
}

// Lets the module and its allocator do what they do only once in a process.
function warmUp() {
  prepareCall(Buffer.from('let a = b;'), { semantic: true })();
}

module.exports = { MODES, CORPUS_SETS, SETS, prepareCall, loadSet, warmUp };
