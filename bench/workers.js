'use strict';

// The throughput of several worker threads that parse at once.

const { once } = require('node:events');
const os = require('node:os');
const { Worker, isMainThread, parentPort, workerData } = require('node:worker_threads');
const { megabytes, printTable } = require('./measure');
const { loadSet } = require('./sets');

const WORKER_COUNTS = [1, 8];
const SECONDS = 0.7;

async function work({ name, mode }) {
  const { size, parseAll } = loadSet(name, mode);
  parseAll();
  parentPort.postMessage('ready');
  await once(parentPort, 'message');

  const start = performance.now();
  const elapsed = () => (performance.now() - start) / 1000;
  let rounds = 0;
  for (; elapsed() < SECONDS; rounds++) parseAll();
  parentPort.postMessage(megabytes(rounds * size) / elapsed());
}

async function throughput(name, mode, count) {
  const workers = Array.from({ length: count }, () => new Worker(__filename, { workerData: { name, mode } }));
  const answers = () => Promise.all(workers.map((worker) => once(worker, 'message')));
  await answers();
  workers.forEach((worker) => worker.postMessage('start'));
  return (await answers()).reduce((sum, [speed]) => sum + speed, 0);
}

async function printWorkers({ sets, modes }) {
  const columns = modes.flatMap((mode) => WORKER_COUNTS.map((count) => ({ mode, count })));
  const rows = [];
  for (const name of sets) {
    const row = [name];
    for (const { mode, count } of columns) row.push((await throughput(name, mode, count)).toFixed(0));
    rows.push(row);
  }
  printTable(
    'Throughput of worker threads together, in MB/s (the mean)',
    ['set', ...columns.map(({ mode, count }) => `${mode}, ${count}`)],
    rows,
    `This machine has ${os.availableParallelism()} cores.`,
  );
}

if (!isMainThread) work(workerData);

module.exports = { printWorkers };
