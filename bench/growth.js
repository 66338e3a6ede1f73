'use strict';

// How the time of a call, with the semantic pass, grows when a generated source is made four times as large.

const shapes = require('../tests/support/shapes');
const { bestTime, printTable } = require('./measure');
const { prepareCall } = require('./sets');

const FACTOR = 4;
const SOURCE_TYPES = ['module', 'unambiguous'];

const unclosed = (shape) => ({ ...shape, name: `${shape.name} unclosed`, source: shape.unclosed });

const GROUPS = [
  {
    title: 'flat shapes',
    shapes: [...shapes.FLAT_SHAPES, ...shapes.FLAT_ERROR_SHAPES],
    size: 200_000,
    seconds: 0.03,
    expectation: 'Linear growth is 4x, and the limit 6x.',
  },
  {
    title: 'nested shapes',
    shapes: [...shapes.NESTED_SHAPES, ...shapes.NESTED_REGEX_SHAPES],
    size: 1_000,
    seconds: 0.005,
    expectation: 'Linear growth is 4x, and quadratic growth 16x.',
  },
  {
    title: 'backtracking shapes',
    shapes: shapes.BACKTRACKING_SHAPES.flatMap((shape) => [shape, unclosed(shape)]),
    size: 1_000,
    seconds: 0.02,
    expectation: 'Quadratic growth, the worst that is allowed, is 16x.',
  },
];

function measureGrowth({ lang, source }, sourceType, { size, seconds }) {
  const options = { lang, sourceType, semantic: true };
  const timeAt = (items) => bestTime(prepareCall(Buffer.from(source(items)), options), seconds);
  const [small, large] = [timeAt(size / FACTOR), timeAt(size)];
  return { milliseconds: 1000 * large, growth: large / small };
}

function printGroup(group) {
  const results = group.shapes.map((shape) => {
    const figures = SOURCE_TYPES.map((sourceType) => measureGrowth(shape, sourceType, group));
    return { name: shape.name, figures, worst: Math.max(...figures.map(({ growth }) => growth)) };
  });
  const cells = ({ milliseconds, growth }) => [milliseconds.toFixed(2), `${growth.toFixed(1)}x`];
  printTable(
    `Growth of ${group.title}, from ${group.size / FACTOR} to ${group.size} repetitions (the worst last)`,
    ['shape', ...SOURCE_TYPES.flatMap((sourceType) => [`${sourceType} ms`, 'growth'])],
    results.sort((a, b) => a.worst - b.worst).map(({ name, figures }) => [name, ...figures.flatMap(cells)]),
    `${group.expectation} tests/support/shapes.js explains the notation.`,
  );
}

function printGrowth() {
  GROUPS.forEach(printGroup);
}

module.exports = { printGrowth };
