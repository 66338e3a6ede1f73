'use strict';

// Prints how much resident memory grew over many calls, failing ones included. Needs --expose-gc.

const { setImmediate } = require('node:timers/promises');
const { parseSync } = require('../../../..');
const { samples, occasionalSamples } = require('./samples');

const INVALID_OPTIONS = 2;
const CALLS_PER_ROUND = samples.length + 1;
const ROUNDS_BETWEEN_COLLECTIONS = 200;

function callRound() {
  for (const sample of samples) parseSync(...sample);
  try {
    parseSync(Buffer.alloc(0), 0, INVALID_OPTIONS);
  } catch (error) {
    if (error.code !== 'InvalidArg') throw error;
  }
}

// The returned Buffers are Node's to free, so it gets the chance to do so often.
async function residentMemoryAfter(callCount) {
  for (let calls = 0; calls < callCount; calls += CALLS_PER_ROUND * ROUNDS_BETWEEN_COLLECTIONS) {
    for (const sample of occasionalSamples) parseSync(...sample);
    for (let round = 0; round < ROUNDS_BETWEEN_COLLECTIONS; round++) callRound();
    gc();
    await setImmediate();
  }
  return process.memoryUsage.rss();
}

async function main() {
  const warm = await residentMemoryAfter(30_000);
  const growth = (await residentMemoryAfter(100_000)) - warm;
  console.log(JSON.stringify({ growth }));
}

main();
