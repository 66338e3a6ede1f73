'use strict';

const { MODES, CORPUS_SETS, SETS } = require('./sets');

// A table's file is loaded only when it is asked for: the other parsers alone take a second to load.
const TABLES = {
  'speed': (choice) => require('./speed').printSpeed(choice),
  'memory': (choice) => require('./memory').printMemory(choice),
  'workers': (choice) => require('./workers').printWorkers(choice),
  'growth': () => require('./growth').printGrowth(),
  '--instructions': (choice) => require('./instructions').printInstructions(choice),
};
const DEFAULT_TABLES = ['speed', 'memory', 'workers', 'growth'];

const USAGE = `Usage: npm run bench -- [TABLE]... [SET]... [MODE]...
  TABLE  ${Object.keys(TABLES).join(' ')} (the last runs only when named)
  SET    ${Object.keys(SETS).join(' ')}
  MODE   ${MODES.join(' ')}
Where none of a kind is named, all are run.`;

async function main(words) {
  if (!words.every((word) => word in TABLES || word in SETS || MODES.includes(word))) {
    console.error(USAGE);
    process.exit(2);
  }
  const chosen = (names, fallback = names) =>
    (names.some((name) => words.includes(name)) ? names.filter((name) => words.includes(name)) : fallback);

  for (const table of chosen(Object.keys(TABLES), DEFAULT_TABLES)) {
    const defaultSets = Object.keys(table === '--instructions' ? SETS : CORPUS_SETS);
    await TABLES[table]({ sets: chosen(Object.keys(SETS), defaultSets), modes: chosen(MODES) });
  }
}

main(process.argv.slice(2));
