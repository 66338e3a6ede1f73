'use strict';

const ADDON = './build/kiv_varn_parser_bridge.node';

try {
  module.exports = require(ADDON);
} catch (error) {
  // An installed copy of the package comes as sources, and is built once by hand.
  if (error.code !== 'MODULE_NOT_FOUND') throw error;
  throw new Error(`The add-on is not built yet: run \`npm run build\` in ${__dirname}`, { cause: error });
}
