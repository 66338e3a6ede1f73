'use strict';

const { parseSync } = require('../..');
const { packOptions } = require('./options');
const { readTree } = require('./reader');

// Parses a string or a Buffer with the options of options.js, and returns the checked tree of reader.js.
function parse(source, options) {
  const bytes = Buffer.from(source);
  return readTree(parseSync(bytes, source.toString().length, packOptions(options)), bytes);
}

module.exports = { parse };
