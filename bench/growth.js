'use strict';

// How the time of a call, with the semantic pass, grows when a generated source is made four times as large.

const shapes = require('../tests/support/shapes');
const { bestTime, printTable } = require('./measure');
const { prepareCall } = require('./sets');

const FACTOR = 4;
const SOURCE_TYPES = ['module', 'unambiguous'];

const unclosed = (shape) => ({ ...shape, name: `${shape.name} unclosed`, source: shape.unclosed });

// A call on the larger source of a flat shape takes up to a tenth of a second, so three runs in a short window would
// leave the figure to chance. The runs are shared out over the rounds.
const MINIMUM_RUNS = 8;
const ROUNDS = 4;

const GROUPS = [
  {
    title: 'flat shapes',
    shapes: [...shapes.FLAT_SHAPES, ...shapes.FLAT_ERROR_SHAPES],
    size: 200_000,
    seconds: 0.2,
    limit: 6,
    expectation: 'Linear growth is 4x, and the limit 6x.',
  },
  {
    title: 'nested shapes',
    shapes: [...shapes.NESTED_SHAPES, ...shapes.NESTED_REGEX_SHAPES],
    size: 1_000,
    seconds: 0.02,
    limit: 24,
    expectation: 'Linear growth is 4x, and quadratic growth 16x. The limit is that of backtracking shapes.',
  },
  {
    title: 'backtracking shapes',
    shapes: shapes.BACKTRACKING_SHAPES.flatMap((shape) => [shape, unclosed(shape)]),
    size: 1_000,
    seconds: 0.05,
    // Growth that is quadratic in instructions can come out a little above 16x in time. The margin is that of flat
    // shapes over linear growth.
    limit: 24,
    expectation: 'Quadratic growth, the worst that is allowed, is 16x, and the limit 24x.',
  },
];

// The two sizes take turns, so that a change in the load of the machine meets both.
function measureGrowth({ lang, source }, sourceType, { size, seconds }) {
  const options = { lang, sourceType, semantic: true };
  const [small, large] = [size / FACTOR, size].map((items) => prepareCall(Buffer.from(source(items)), options));
  let [smallTime, largeTime] = [Infinity, Infinity];
  for (let round = 0; round < ROUNDS; round++) {
    smallTime = Math.min(smallTime, bestTime(small, seconds / ROUNDS, 1));
    largeTime = Math.min(largeTime, bestTime(large, seconds / ROUNDS, MINIMUM_RUNS / ROUNDS));
  }
  return { milliseconds: 1000 * largeTime, growth: largeTime / smallTime };
}

function printGroup(group) {
  const results = group.shapes.map((shape) => {
    const figures = SOURCE_TYPES.map((sourceType) => measureGrowth(shape, sourceType, group));
    return { name: shape.name, figures, worst: Math.max(...figures.map(({ growth }) => growth)) };
  });
  const over = results.filter(({ worst }) => worst > group.limit);
  const cells = ({ milliseconds, growth }) => [milliseconds.toFixed(2), `${growth.toFixed(1)}x`];
  printTable(
    `Growth of ${group.title}, from ${group.size / FACTOR} to ${group.size} repetitions (the worst last)`,
    ['shape', ...SOURCE_TYPES.flatMap((sourceType) => [`${sourceType} ms`, 'growth'])],
    results.sort((a, b) => a.worst - b.worst).map(({ name, figures }) => [name, ...figures.flatMap(cells)]),
    `${group.expectation} ${over.length} of ${results.length} shapes grow beyond ${group.limit}x. ` +
      'tests/support/shapes.js explains the notation.',
  );
}

function printGrowth() {
  GROUPS.forEach(printGroup);
}

module.exports = { printGrowth };
