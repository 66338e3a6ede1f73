'use strict';

// The documents promise that a reader can be written from them alone, so what they say is checked against what the
// tests read with.

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { layoutsByNumber } = require('../support/layouts');

const ROOT = path.join(__dirname, '..', '..');
const read = (name) => fs.readFileSync(path.join(ROOT, name), 'utf8');

// A field as buffer-format.md writes it (`w0` test?, `b8` operator: *BinaryOperator*), in the form of layouts.js:
// "type place".
function fieldOfDocument(text) {
  const [, place, name, suffix, type] = text.match(/^`([wbr]\d+)` (\w+)(\[\]|\?)?(?:: \*?(\w+)\*?)?$/);
  const kind = type ?? { '[]': 'list', '?': 'node?' }[suffix] ?? (place[0] === 'b' ? 'flag' : 'node');
  return [name, `${kind} ${place}`];
}

function placeOf({ inRecord, offset, size }) {
  if (inRecord) return `r${offset / 4}`;
  return size === 1 ? `b${offset}` : `w${offset / 4}`;
}

test('buffer-format.md gives every kind the layout, and every enumeration the codes, that the reader reads', () => {
  const document = read('docs/buffer-format.md');
  const documented = [...document.matchAll(/^\| (\d+) \| `(\w+)` \|(.*?)\|.*\|$/gm)].map(([, number, kind, cell]) => {
    const fields = cell.trim() === '' ? [] : cell.trim().split(/, (?=`[wbr]\d+`)/).map(fieldOfDocument);
    return { number: Number(number), kind, fields: Object.fromEntries(fields) };
  });
  // A list with holes is a note on the document's side.
  const described = ({ type, ...field }) => `${type.replace(/^list\?$/, 'list')} ${placeOf(field)}`;
  assert.deepEqual(documented, layoutsByNumber.map(({ kind, fields }, number) => ({
    number,
    kind,
    fields: Object.fromEntries(fields.map((field) => [field.name, described(field)])),
  })));

  const codes = Object.fromEntries([...document.matchAll(/^\| \*(\w+)\* \| (.*) \|$/gm)]
    .map(([, name, cell]) => [name, [...cell.matchAll(/(?:^|, |: )(\d+) /g)].map(([, code]) => code)]));
  for (const { fields } of layoutsByNumber) {
    for (const { type, members } of fields) if (members) assert.deepEqual(codes[type], Object.keys(members), type);
  }
});

test("the README's example prints its diagnostic", () => {
  const [, snippet] = read('README.md').match(/```js\n(.*?)```/s);
  const output = execFileSync(process.execPath, ['--eval', snippet], { cwd: ROOT, encoding: 'utf8' });
  assert.equal(output, "1 a Identifier 'a' has already been declared\n");
});
