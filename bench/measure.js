'use strict';

// The shortest time of `run` in seconds, since noise only ever adds to it. It runs for `seconds`, and at least
// `minimumRuns` times.
function bestTime(run, seconds, minimumRuns = 3) {
  const deadline = performance.now() + 1000 * seconds;
  let best = Infinity;
  for (let runs = 0; runs < minimumRuns || performance.now() < deadline; runs++) {
    const start = performance.now();
    run();
    best = Math.min(best, performance.now() - start);
  }
  return best / 1000;
}

const megabytes = (bytes) => bytes / 1e6;

// The first column is aligned left and the others right.
function printTable(title, header, rows, note) {
  const widths = header.map((cell, i) => Math.max(cell.length, ...rows.map((row) => row[i].length)));
  const line = (row) => row.map((cell, i) => (i === 0 ? cell.padEnd(widths[i]) : cell.padStart(widths[i]))).join('  ');
  console.log([`\n${title}\n`, line(header), ...rows.map(line), `\n${note}`].join('\n'));
}

module.exports = { bestTime, megabytes, printTable };
