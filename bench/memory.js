'use strict';

// How far parsing raises peak resident memory. Each figure comes from a new process, whose allocator holds no spare
// memory yet. It reads /proc, so it needs Linux.

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const { printTable } = require('./measure');
const { loadSet, warmUp } = require('./sets');

const RESET_PEAK_RESIDENT_SIZE = '5';

function peakResidentBytes() {
  return 1024 * Number(/VmHWM:\s*(\d+)/.exec(fs.readFileSync('/proc/self/status', 'utf8'))[1]);
}

function measureRise(name, mode) {
  const { size, parseAll } = loadSet(name, mode);
  warmUp();
  global.gc();
  fs.writeFileSync('/proc/self/clear_refs', RESET_PEAK_RESIDENT_SIZE);
  const before = peakResidentBytes();
  parseAll();
  return (peakResidentBytes() - before) / size;
}

function printMemory({ sets, modes }) {
  // Memory that a background collection gave back during the measurement would flatter it.
  const flags = ['--expose-gc', '--single-threaded-gc'];
  const rise = (name, mode) => Number(execFileSync(process.execPath, [...flags, __filename, name, mode]));
  printTable(
    'Rise of peak resident memory, as a multiple of the source',
    ['set', ...modes],
    sets.map((name) => [name, ...modes.map((mode) => `${rise(name, mode).toFixed(1)}x`)]),
    'The output buffers are included. The budget for typescript is 9x, and 13x with the semantic pass.',
  );
}

if (require.main === module) console.log(String(measureRise(...process.argv.slice(2))));

module.exports = { printMemory };
