'use strict';

// Throughput on one thread, beside that of two parsers written in JavaScript.

const acorn = require('acorn');
const ts = require('typescript');
const { bestTime, megabytes, printTable } = require('./measure');
const { loadSet } = require('./sets');

const SECONDS = 0.7;

// Each gives a function that parses one file, or null when it does not know the language.
const RIVALS = {
  acorn({ bytes, options }) {
    if (options.lang !== 'js') return null;
    const text = bytes.toString();
    return () => acorn.parse(text, { ecmaVersion: 'latest', sourceType: 'module' });
  },
  createSourceFile({ name, bytes }) {
    const text = bytes.toString();
    const options = { languageVersion: ts.ScriptTarget.Latest, jsDocParsingMode: ts.JSDocParsingMode.ParseNone };
    return () => ts.createSourceFile(name, text, options);
  },
};

function speedRow(name, modes) {
  const { files, size, parseAll } = loadSet(name, 'parse');
  const speedOf = (run) => megabytes(size) / bestTime(run, SECONDS);
  const ours = modes.map((mode) => speedOf(mode === 'parse' ? parseAll : loadSet(name, mode).parseAll));
  const rivals = Object.values(RIVALS).flatMap((prepare) => {
    const calls = files.map(prepare);
    if (calls.includes(null)) return ['-', '-'];
    const speed = speedOf(() => calls.forEach((call) => call()));
    return [speed.toFixed(1), `${(ours[0] / speed).toFixed(1)}x`];
  });
  return [name, megabytes(size).toFixed(2), ...ours.map((speed) => speed.toFixed(0)), ...rivals];
}

function printSpeed({ sets, modes }) {
  printTable(
    'Speed, in MB/s (the best run)',
    ['set', 'MB', ...modes, ...Object.keys(RIVALS).flatMap((rival) => [rival, 'ratio'])],
    sets.map((name) => speedRow(name, modes)),
    `The ratios are those of the "${modes[0]}" column. The other parsers build JavaScript objects and we don't: we\n` +
      'return one Buffer, and reading it is not measured. createSourceFile is told to skip JSDoc.',
  );
}

module.exports = { printSpeed };
