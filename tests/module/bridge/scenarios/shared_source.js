'use strict';

// Parses Buffers and DataViews over shared memory while a worker thread keeps changing some of their bytes, and prints how many calls
// there were and what the reader found wrong with their results. A call that ends the process fails the test that runs
// this.

const { isMainThread, parentPort, Worker, workerData } = require('node:worker_threads');
const { once } = require('node:events');
const { parseSync } = require('../../../..');
const { packOptions } = require('../../../support/options');
const { readTree } = require('../../../support/reader');

const CALLS_PER_SOURCE = 4_000;
const COPIES = 200;

// Each source is a statement repeated, with the bytes that the worker swaps in and out of it. Every swap keeps the text
// ASCII, so its length in UTF-16 stays what it was.
const cases = [
  { statement: '1.5;', swaps: [['5', 'x']] },
  { statement: 'x=1n;', swaps: [['n', 'x'], ['1', 'a']] },
  { statement: '12345678901234567890123;', swaps: [['9', 'x'], ['3', '_']] },
  { statement: '0x1F_FF+0b101+0o7;', swaps: [['F', 'g'], ['b', 'x'], ['7', '8']] },
  { statement: 'x=/a/;', swaps: [['/', 'a']] },
  { statement: 'x=/[a-z]+/giu;', swaps: [['/', '('], ['u', 'x'], ['[', '(']] },
  { statement: 'x="\\x41\\u{42}";', swaps: [['x', 'u'], ['{', 'x'], ['"', "'"]] },
  { statement: 'x=`a${b}\\u0041`;', swaps: [['u', 'x'], ['$', '\\'], ['`', '"']] },
];

// The offsets of every byte of `text` that some swap changes, with the two values it takes turns at.
function swapsIn(text, swaps) {
  const bytes = Buffer.from(text);
  const found = [];
  for (const [from, to] of swaps) {
    for (let at = bytes.indexOf(from); at !== -1; at = bytes.indexOf(from, at + 1)) {
      found.push([at, from.charCodeAt(0), to.charCodeAt(0)]);
    }
  }
  return found;
}

function toggle({ memory, stop, swaps }) {
  const bytes = new Uint8Array(memory);
  const flag = new Int32Array(stop);
  for (let round = 0; Atomics.load(flag, 0) === 0; round++) {
    for (const [at, from, to] of swaps) bytes[at] = round % 2 === 0 ? to : from;
  }
}

async function parseWhileChanging({ statement, swaps }) {
  const text = statement.repeat(COPIES);
  const memory = new SharedArrayBuffer(Buffer.byteLength(text));
  const source = Buffer.from(memory);
  source.write(text);
  const stop = new SharedArrayBuffer(4);
  const worker = new Worker(__filename, { workerData: { memory, stop, swaps: swapsIn(text, swaps) } });
  await once(worker, 'online');

  const rejected = new Set();
  const options = packOptions({ semantic: true, sourceType: 'script' });
  const views = [source, new DataView(memory)];
  for (let call = 0; call < CALLS_PER_SOURCE; call++) {
    const result = parseSync(views[call % 2], text.length, options);
    try {
      readTree(result, source);
    } catch (error) {
      rejected.add(`${statement} ${error.message}`);
    }
  }
  Atomics.store(new Int32Array(stop), 0, 1);
  await once(worker, 'exit');
  return [...rejected];
}

async function main() {
  const rejected = [];
  for (const sample of cases) rejected.push(...(await parseWhileChanging(sample)));
  console.log(JSON.stringify({ calls: cases.length * CALLS_PER_SOURCE, rejected }));
}

if (isMainThread) main();
else toggle(workerData);
