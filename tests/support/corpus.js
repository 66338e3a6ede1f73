'use strict';

// Lists the files that scripts/fetch_corpus.js unpacked.

const fs = require('node:fs');
const path = require('node:path');
const { langFromPath, sourceTypeFromPath } = require('../..');

const CORPUS = path.join(__dirname, '..', '..', 'corpus');

// The files whose path within the corpus matches `pattern`, each with its own language and source type.
function corpusFiles(pattern) {
  if (!fs.existsSync(CORPUS)) throw new Error('The corpus is missing: run `node scripts/fetch_corpus.js`');
  const names = fs.readdirSync(CORPUS, { recursive: true }).filter((name) => pattern.test(name));
  if (names.length === 0) throw new Error(`No file of the corpus matches ${pattern}`);
  return names.sort().map((name) => ({
    name,
    bytes: fs.readFileSync(path.join(CORPUS, name)),
    options: { lang: langFromPath(name), sourceType: sourceTypeFromPath(name) },
  }));
}

module.exports = { corpusFiles };
