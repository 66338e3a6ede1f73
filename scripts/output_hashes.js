#!/usr/bin/env node
'use strict';

// Hashes the Buffer of every call in a fixed set: each corpus file and each file of test262-parser-tests, with and
// without the semantic pass (corpus files also without parentheses and comments), and each generated shape of the
// tests, with parentheses kept and dropped. Tuning must not
// change a byte of output, so record the hashes before a change and compare after it:
//
//   node scripts/output_hashes.js > before.json
//   node scripts/output_hashes.js --compare before.json

const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { parseSync } = require('..');
const { corpusFiles } = require('../tests/support/corpus');
const { packOptions } = require('../tests/support/options');
const shapes = require('../tests/support/shapes');

const SHAPE_SIZES = [1, 7, 60];

function* calls() {
  for (const { name, bytes, options } of corpusFiles(/\.(js|ts|tsx)$/)) {
    for (const semantic of [false, true]) {
      yield { key: `corpus/${name} semantic=${semantic}`, bytes, options: { ...options, semantic } };
    }
    const bare = { ...options, preserveParens: false, commentMode: 'none', semantic: true };
    yield { key: `corpus/${name} bare`, bytes, options: bare };
  }
  const suite = path.dirname(require.resolve('test262-parser-tests/package.json'));
  for (const directory of ['pass', 'pass-explicit', 'fail', 'early']) {
    for (const name of fs.readdirSync(path.join(suite, directory)).sort()) {
      const bytes = fs.readFileSync(path.join(suite, directory, name));
      const sourceType = name.endsWith('.module.js') ? 'module' : 'script';
      for (const semantic of [false, true]) {
        yield { key: `test262/${directory}/${name} semantic=${semantic}`, bytes, options: { sourceType, semantic } };
      }
    }
  }
  for (const [group, list] of Object.entries(shapes)) {
    for (const { name, lang, source, unclosed } of list) {
      for (const [form, make] of [['closed', source], ['unclosed', unclosed]]) {
        for (const size of SHAPE_SIZES) {
          const bytes = Buffer.from(make(size));
          for (const preserveParens of [true, false]) {
            const options = { lang, preserveParens, semantic: true };
            yield { key: `${group}/${name} ${form} ${size} preserveParens=${preserveParens}`, bytes, options };
          }
        }
      }
    }
  }
}

function hashes() {
  const result = {};
  for (const { key, bytes, options } of calls()) {
    const buffer = parseSync(bytes, bytes.toString().length, packOptions(options));
    result[key] = crypto.createHash('sha256').update(buffer).digest('hex');
  }
  return result;
}

const [flag, file] = process.argv.slice(2);
const now = hashes();
if (flag !== '--compare') {
  process.stdout.write(`${JSON.stringify(now, null, 1)}\n`);
} else {
  const before = JSON.parse(fs.readFileSync(file, 'utf8'));
  const keys = new Set([...Object.keys(before), ...Object.keys(now)]);
  const changed = [...keys].filter((key) => before[key] !== now[key]);
  for (const key of changed) console.log(`differs: ${key}`);
  console.log(`${keys.size - changed.length} of ${keys.size} calls give the same bytes`);
  process.exitCode = changed.length > 0 ? 1 : 0;
}
