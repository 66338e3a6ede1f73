'use strict';

// Counts instructions with callgrind, which unlike time does not depend on what else the machine does. Each set and
// mode runs in a process of its own, and leaves its profile in build/callgrind/ for callgrind_annotate.

const { execFile, execFileSync, spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { promisify } = require('node:util');
const { printTable } = require('./measure');
const { SETS, loadSet, warmUp } = require('./sets');

const ROOT = path.join(__dirname, '..');
const PROFILES = path.join(ROOT, 'build', 'callgrind');
const ENTRY_FUNCTION = '*guarded_callback*call_parse_sync*';
const OWN_OBJECTS = /kiv_varn_parser_bridge\.node$|libmimalloc/;

// Instrumenting Node's start-up would take four times as long as skipping it, so the process under callgrind switches
// instrumentation on by itself. Valgrind hears the request only while the program runs, hence the busy wait.
async function parseUnderCallgrind(name, mode) {
  const { size, parseAll } = loadSet(name, mode);
  warmUp();
  const request = spawn('vgdb', [`--pid=${process.pid}`, '--max-invoke-ms=0', 'instrumentation', 'on']);
  while (request.exitCode === null) await new Promise(setImmediate);
  parseAll();
  fs.writeSync(process.stdout.fd, String(size));
  process.exit();
}

// In a profile, "ob=" names the binary that the cost lines below it belong to, and the line after "calls=" repeats the
// cost of a callee. A name is written out once, beside a number that stands for it from then on.
function ownInstructions(profile) {
  const objects = new Map();
  let isOwn = false;
  let previous = '';
  let total = 0;
  for (const line of profile.split('\n')) {
    const [, key, id, name] = /^(c?ob)=\((\d+)\) ?(.*)/.exec(line) ?? [];
    if (name) objects.set(id, name);
    if (key === 'ob') isOwn = OWN_OBJECTS.test(objects.get(id));
    if (isOwn && /^[\d+*-]/.test(line) && !previous.startsWith('calls=')) total += Number(line.split(' ')[1] ?? 0);
    previous = line;
  }
  return total;
}

async function count(name, mode) {
  const profile = path.join(PROFILES, `${name}.${mode}.out`);
  const { stdout: size } = await promisify(execFile)('valgrind', [
    '--tool=callgrind', '--quiet', '--instr-atstart=no', `--toggle-collect=${ENTRY_FUNCTION}`,
    `--callgrind-out-file=${profile}`, process.execPath, '--jitless', '--single-threaded', __filename, name, mode,
  ]);
  const total = ownInstructions(fs.readFileSync(profile, 'utf8'));
  if (total === 0) throw new Error(`${profile} is empty: has the module no function ${ENTRY_FUNCTION}?`);
  return SETS[name].perCall ? total : total / Number(size);
}

// Runs each job, as many at a time as there are cores.
async function runAll(jobs) {
  const queue = jobs.values();
  const drain = async () => {
    for (const job of queue) await job();
  };
  await Promise.all(Array.from({ length: os.availableParallelism() }, drain));
}

function cells(name, mode, figure) {
  const budget = SETS[name].budget[mode];
  return [figure.toFixed(SETS[name].perCall ? 0 : 2), String(budget ?? '-'), figure > budget ? 'over' : ''];
}

async function printInstructions({ sets, modes }) {
  execFileSync(path.join(ROOT, 'scripts', 'install.sh'), ['profile'], { stdio: 'inherit' });
  fs.mkdirSync(PROFILES, { recursive: true });
  const figures = sets.map(() => []);
  await runAll(sets.flatMap((name, i) => modes.map((mode, j) => async () => {
    figures[i][j] = await count(name, mode);
  })));
  printTable(
    'Instructions per source byte (one-line: per call)',
    ['set', ...modes.flatMap((mode) => [mode, 'budget', ''])],
    sets.map((name, i) => [name, ...modes.flatMap((mode, j) => cells(name, mode, figures[i][j]))]),
    'Counted in the module and its allocator, without libc and Node. The profiles are in build/callgrind/.',
  );
}

if (require.main === module) parseUnderCallgrind(...process.argv.slice(2));

module.exports = { printInstructions };
