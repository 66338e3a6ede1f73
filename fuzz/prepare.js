'use strict';

// Writes the fuzzer's dictionary and its seeds into build/fuzz: the rows of the test tables, test262-parser-tests and
// slices of the corpus.

const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { corpusFiles } = require('../tests/support/corpus');
const { packOptions } = require('../tests/support/options');
const { SEEDS, MAX_SOURCE_SIZE, writeSeed } = require('./seeds');

const ROOT = path.join(__dirname, '..');
const RECORDER = path.join(__dirname, 'record_calls.js');
const CORPUS_STRIDE = 16 * MAX_SOURCE_SIZE;

// What the list of tokens doesn't spell out.
const FRAGMENTS = [
  '"use strict"', 'arguments', 'eval', '__proto__', 'prototype', 'new.target', 'import.meta', 'import.sync',
  '`', '${', '#!', '#a', '/*', '*/', '//', '<!--', '-->', '</', '/>', '<>', '</>', '&amp;', '\r\n',
  '0x', '0o', '0b', '1n', '1_0', '1e+', '08', '\\u0061', '\\u{10FFFF}', '\\uD83D', '\\x41', '\\0', '\\8',
  '\u00a0', '\u2028', '\ufeff', '\u200d', 'é', '𠮷',
  '/u', '/v', '(?<a>', '(?<=', '(?!', '(?i-m:', '\\k<a>', '\\p{Script=Latin}', '\\P{L}', '\\q{', '[^', '{1,2}',
];

function filesUnder(folder, pattern) {
  const names = fs.readdirSync(folder, { recursive: true }).filter((name) => pattern.test(name));
  return names.map((name) => path.join(folder, name));
}

function writeDictionary() {
  const tokenList = fs.readFileSync(path.join(ROOT, 'src/lexer/token_kind.h'), 'utf8');
  const spellings = [...tokenList.matchAll(/X\(\w+, "([^"]+)"/g)].map(([, spelling]) => spelling.replace('\\', ''));
  const entry = (word) => `"${Buffer.from(word).toString('hex').replace(/../g, '\\x$&')}"\n`;
  fs.writeFileSync(path.join(SEEDS, '..', 'dictionary'), [...spellings, ...FRAGMENTS].map(entry).join(''));
}

function seed(bytes, options) {
  writeSeed(bytes, bytes.toString().length, packOptions({ ...options, semantic: true }));
}

function seedFromTestTables() {
  const hasTables = (file) => /\b(accepts|prints|spans|diagnoses)\(/.test(fs.readFileSync(file, 'utf8'));
  const files = filesUnder(path.join(ROOT, 'tests/module'), /\.test\.js$/).filter(hasTables);
  for (const file of files) spawnSync(process.execPath, ['--require', RECORDER, file], { stdio: 'ignore' });
}

function seedFromTest262() {
  const suite = path.join(ROOT, 'node_modules/test262-parser-tests');
  for (const file of filesUnder(suite, /^(pass|fail|early)\/.*\.js$/)) {
    seed(fs.readFileSync(file), { sourceType: file.endsWith('.module.js') ? 'module' : 'script' });
  }
}

// A slice starts where a line does, which gives it a fair chance of parsing for a while.
function seedFromCorpus() {
  for (const { bytes, options } of corpusFiles(/\.[jt]sx?$/)) {
    for (let at = 0; at < bytes.length; at += CORPUS_STRIDE) {
      const start = at === 0 ? 0 : bytes.indexOf('\n', at) + 1;
      seed(bytes.subarray(start, start + MAX_SOURCE_SIZE), options);
    }
  }
}

fs.rmSync(SEEDS, { recursive: true, force: true });
fs.mkdirSync(SEEDS, { recursive: true });
writeDictionary();
seedFromTestTables();
seedFromTest262();
seedFromCorpus();
console.log(`${fs.readdirSync(SEEDS).length} seeds`);
