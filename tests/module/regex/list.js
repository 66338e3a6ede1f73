'use strict';

// A template tag for a list of texts that are separated by white space and keep their backslashes.
const list = (text) => text.raw[0].trim().split(/\s+/);

module.exports = { list };
