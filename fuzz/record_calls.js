'use strict';

// Preloaded into a test run, turns the arguments of every successful parseSync call into a seed.

const bridge = require('..');
const { writeSeed } = require('./seeds');

const { parseSync } = bridge;
bridge.parseSync = (...values) => {
  const tree = parseSync(...values);
  writeSeed(...values);
  return tree;
};
