'use strict';

// Writes inputs for the fuzzer, in the format that parse_fuzzer.cpp reads.

const { createHash } = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const SEEDS = path.join(__dirname, '..', 'build', 'fuzz', 'seeds');
const MAX_SOURCE_SIZE = 2048;

// Takes the arguments of parseSync. A seed is named after its content, so duplicates collapse.
function writeSeed(source, sourceLengthUtf16, options) {
  if (source.length > MAX_SOURCE_SIZE) return;
  const seed = Buffer.concat([Buffer.alloc(3), source]);
  seed.writeUInt16LE(options);
  seed.writeUInt8(source.length === sourceLengthUtf16 ? 0 : 1, 2);
  fs.writeFileSync(path.join(SEEDS, createHash('sha1').update(seed).digest('hex')), seed);
}

module.exports = { SEEDS, MAX_SOURCE_SIZE, writeSeed };
