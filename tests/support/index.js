'use strict';

// The vocabulary of the module's tests, where a case is a row. Call these inside `test(...)`: each one tries all its
// rows and then throws one error that names every failing row. `options` is that of options.js.
//
//   accepts(options, ['a + b', ...])                          no diagnostic
//   prints(options, [['a + b', 'Binary(a + b)'], ...])        no diagnostic, and this printed form (printer.js)
//   spans(options, [['f(«...a»)', 'SpreadElement'], ...])     no diagnostic, and for each mark a node of that kind
//   diagnoses(options, [['a: «a»: ;', 'Duplicate…'], ...])    exactly these diagnostics, in this order
//
// A row of `diagnoses` is a marked source and one entry for each diagnostic. « » marks a primary span and ‹ › the span
// of a label; marks may be empty and may nest. An entry is the message, or { message, help, labels, at }, of which only
// the given fields are compared (`help: null` and `labels: []` say that there is none):
//
//   ['let ‹a›, «a», ‹b›, «b»', { message: '…', labels: ['…'] }, { message: '…', help: '…', labels: ['…'] }]
//
// Diagnostics take the « » marks, and labels the ‹ › marks, in the order in which the marks open. Where the order
// differs or a mark is shared, `at` picks one by its index from 0: { message, at: 1 }, labels: [{ text, at: 0 }].
//
// For anything else, `parse(source, options)` gives the tree of reader.js, `walk(node)` its nodes and `print(node)`
// the printed form.

const assert = require('node:assert/strict');
const { parse } = require('./parse');
const { print } = require('./printer');
const { walk } = require('./reader');

// Splits a marked source into the plain source and the spans of its two kinds of marks.
function readMarks(marked) {
  const primary = [];
  const secondary = [];
  const open = { '»': [], '›': [] };
  let source = '';
  for (const character of marked) {
    if (character === '«' || character === '‹') {
      const span = { start: source.length, end: undefined };
      (character === '«' ? primary : secondary).push(span);
      open[character === '«' ? '»' : '›'].push(span);
    } else if (character in open) {
      open[character].pop().end = source.length;
    } else {
      source += character;
    }
  }
  return { source, primary, secondary };
}

function markSpan(source, span) {
  if (span === undefined) return '(the row has no mark for this)';
  return `${source.slice(0, span.start)}«${source.slice(span.start, span.end)}»${source.slice(span.end)}`;
}

function checkRows(rows, checkRow) {
  const failures = [];
  for (const row of rows) {
    const cells = Array.isArray(row) ? row : [row];
    try {
      checkRow(...cells);
    } catch (error) {
      failures.push(`Row ${JSON.stringify(String(cells[0]))}\n${error.message}`);
    }
  }
  if (failures.length > 0) assert.fail(`${failures.length} of ${rows.length} rows fail\n\n${failures.join('\n\n')}`);
}

function parseCleanly(source, options) {
  const tree = parse(source, options);
  const problems = tree.diagnostics.map((found) => `${found.message}: ${markSpan(String(source), found)}`);
  assert.ok(problems.length === 0, problems.join('\n'));
  return tree;
}

function accepts(options, sources) {
  checkRows(sources, (source) => parseCleanly(source, options));
}

function prints(options, rows) {
  checkRows(rows, (source, expected) => {
    const actual = print(parseCleanly(source, options).program);
    assert.ok(actual === expected, `expected ${expected}\n   found ${actual}`);
  });
}

function spans(options, rows) {
  checkRows(rows, (marked, ...kinds) => {
    const { source, primary } = readMarks(marked);
    assert.equal(primary.length, kinds.length, 'The row needs one kind for each mark');
    const nodes = [...walk(parseCleanly(source, options).program)];
    kinds.forEach((kind, i) => {
      const found = nodes.filter((node) => node.kind === kind).map((node) => markSpan(source, node));
      const expected = markSpan(source, primary[i]);
      assert.ok(found.includes(expected), `expected ${kind} at ${expected}\n   found ${found.join('\n         ')}`);
    });
  });
}

function expectedDiagnostics({ source, primary, secondary }, entries) {
  let labelCount = 0;
  const expectedLabel = (label) => {
    const { text, at = labelCount++ } = typeof label === 'string' ? { text: label } : label;
    return { text, span: markSpan(source, secondary[at]) };
  };
  return entries.map((entry, index) => {
    const { at = index, labels, ...texts } = typeof entry === 'string' ? { message: entry } : entry;
    return { ...texts, span: markSpan(source, primary[at]), ...(labels && { labels: labels.map(expectedLabel) }) };
  });
}

// A diagnostic in the shape of its expectation, so that the two can be compared.
function comparable(source, diagnostic, expected = {}) {
  const labels = diagnostic.labels.map((label) => ({ text: label.text, span: markSpan(source, label) }));
  return {
    message: diagnostic.message,
    span: markSpan(source, diagnostic),
    ...('help' in expected && { help: diagnostic.help }),
    ...('labels' in expected && { labels }),
  };
}

function diagnoses(options, rows) {
  checkRows(rows, (marked, ...entries) => {
    const marks = readMarks(marked);
    const expected = expectedDiagnostics(marks, entries);
    const { diagnostics } = parse(marks.source, options);
    assert.deepEqual(diagnostics.map((found, i) => comparable(marks.source, found, expected[i])), expected);
  });
}

module.exports = { parse, print, walk, readMarks, checkRows, accepts, prints, spans, diagnoses };
