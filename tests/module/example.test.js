'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');

const EXAMPLE = path.join(__dirname, '..', '..', 'examples', 'print_tree.js');

test('the example prints a tree, or says what is wrong and fails', (t) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'print-tree-'));
  t.after(() => fs.rmSync(folder, { recursive: true }));
  fs.writeFileSync(path.join(folder, 'binary.js'), Buffer.from([0x7f, 0xff, 0x00]));
  fs.writeFileSync(path.join(folder, 'broken.js'), '"é";\r\nf(a b');

  for (const [args, status, output] of [
    [[], 0, /^Program 0\.\.\d+\n.* {2}body: JsxElement .*diagnostics: 0\n$/s],
    [['missing.js'], 2, /^Cannot read missing\.js: there is no such file\n$/],
    [['binary.js'], 2, /^Cannot read binary\.js: it is not UTF-8 text\n$/],
    [['.'], 2, /^Cannot read \.: it is a folder\n$/],
    [['broken.js'], 1, /broken\.js:2:5: error: .*\n +2 \| f\(a b\n +\| {5}\^\n.*\n +\| {2}- Opened here\n {2}help: /],
  ]) {
    const result = spawnSync(process.execPath, [EXAMPLE, ...args], { env: { ...process.env, INIT_CWD: folder } });
    assert.match(`${result.stdout}${result.stderr}`, output);
    assert.equal(result.status, status);
  }
});
