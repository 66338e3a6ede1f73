'use strict';

module.exports = require('./build/kiv_varn_parser_bridge.node');
