'use strict';

// Prints a digest of what each worker got. The main thread never loads the module.

const { createHash } = require('node:crypto');
const { once } = require('node:events');
const { Worker, isMainThread, parentPort } = require('node:worker_threads');
const { samples, occasionalSamples } = require('./samples');

function digestOfCalls() {
  const { parseSync } = require('../../../..');
  const hash = createHash('sha1');
  for (let round = 0; round < 500; round++) {
    const chosen = round % 50 === 0 ? [...samples, ...occasionalSamples] : samples;
    chosen.forEach((sample) => hash.update(parseSync(...sample)));
  }
  return hash.digest('hex');
}

async function runWorker() {
  const worker = new Worker(__filename);
  const [[digest]] = await Promise.all([once(worker, 'message'), once(worker, 'exit')]);
  return digest;
}

async function main() {
  const alone = await runWorker();
  const together = [];
  for (let wave = 0; wave < 3; wave++) together.push(...(await Promise.all(Array.from({ length: 8 }, runWorker))));
  console.log(JSON.stringify({ alone, together }));
}

if (isMainThread) main();
else parentPort.postMessage(digestOfCalls());
