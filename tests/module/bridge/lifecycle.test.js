'use strict';

// Each scenario runs in a process of its own, so that it decides which threads load the module and a crash at exit
// shows as a failure.

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const path = require('node:path');
const { test } = require('node:test');

function runScenario(name, flags = []) {
  const script = path.join(__dirname, 'scenarios', name);
  return JSON.parse(execFileSync(process.execPath, [...flags, script], { encoding: 'utf8', stdio: 'pipe' }));
}

test('workers that come and go, eight at a time, all give the bytes that one alone does', () => {
  const { alone, together } = runScenario('workers.js');
  assert.deepEqual(together, Array(24).fill(alone));
});

test('resident memory stays flat over 100,000 calls', () => {
  // V8's compilers take some megabytes whenever they first run.
  const { growth } = runScenario('many_calls.js', ['--expose-gc', '--jitless']);
  assert.ok(growth < 2 * 2 ** 20, `it grew by ${growth} bytes`);
});

test('a source in shared memory that another thread changes during the calls gives results that the reader accepts', () => {
  const { calls, rejected } = runScenario('shared_source.js');
  assert.deepEqual(rejected, []);
  assert.equal(calls, 32_000);
});
