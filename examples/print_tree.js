'use strict';

// Usage: npm start -- [FILE]
// Parses FILE, or a small sample, and prints its tree and its diagnostics. Exits with 1 when there is a diagnostic and
// with 2 when the file cannot be read as text.

const { isUtf8 } = require('node:buffer');
const fs = require('node:fs');
const path = require('node:path');
const { parseSync, langFromPath, sourceTypeFromPath } = require('..');
const { layoutsByKind } = require('../tests/support/layouts');
const { packOptions } = require('../tests/support/options');
const { readTree } = require('../tests/support/reader');

const MAX_INDENT = 60; // Chains can be hundreds of thousands of levels deep.
const EXCERPT_RADIUS = 60; // A minified file is one long line.

// Node's own words for these name the system call, which tells a user nothing.
const READ_ERRORS = { ENOENT: 'there is no such file', EISDIR: 'it is a folder', EACCES: 'permission is denied' };

const isNode = (value) => value?.kind !== undefined;

function describeNode(node) {
  const details = layoutsByKind[node.kind].fields.flatMap(({ name }) => {
    const value = node[name];
    if (value === true) return name;
    if (typeof value === 'number') return `${name}=${value}`;
    return typeof value === 'string' ? `${name}=${JSON.stringify(value)}` : [];
  });
  return [node.kind, `${node.start}..${node.end}`, ...details].join(' ');
}

function* treeLines(program) {
  const pending = [{ label: '', node: program, depth: 0 }];
  while (pending.length > 0) {
    const { label, node, depth } = pending.pop();
    yield `${'  '.repeat(Math.min(depth, MAX_INDENT))}${label}${describeNode(node)}`;
    const children = layoutsByKind[node.kind].fields.flatMap(({ name }) =>
      [node[name]].flat().filter(isNode).map((child) => ({ label: `${name}: `, node: child, depth: depth + 1 })));
    for (const child of children.reverse()) pending.push(child);
  }
}

// Returns a function from an offset to its line and column, both counted from 0.
function locator(lines) {
  let next = 0;
  const starts = lines.map((line) => (next += line.length) - line.length);
  return (offset) => {
    const line = starts.findLastIndex((start) => start <= offset);
    return { line, column: offset - starts[line] };
  };
}

function* diagnosticLines(file, text, diagnostics) {
  const lines = text.split(/(?<=\n|\r(?!\n))/);
  const locate = locator(lines);

  function* excerpt({ start, end }, underline, note) {
    const { line, column } = locate(start);
    const from = Math.max(0, column - EXCERPT_RADIUS);
    const shown = lines[line].slice(from, column + EXCERPT_RADIUS).replace(/\p{Cc}/gu, ' ').trimEnd();
    const width = Math.max(1, Math.min(end - start, from + shown.length - column));
    yield `${String(line + 1).padStart(6)} | ${shown}`;
    yield `       | ${' '.repeat(column - from)}${underline.repeat(width)} ${note}`.trimEnd();
  }

  for (const diagnostic of diagnostics) {
    const { line, column } = locate(diagnostic.start);
    yield `\n${file}:${line + 1}:${column + 1}: error: ${diagnostic.message}`;
    yield* excerpt(diagnostic, '^', '');
    for (const label of diagnostic.labels) yield* excerpt(label, '-', label.text);
    if (diagnostic.help !== null) yield `  help: ${diagnostic.help}`;
  }
}

function readSource(file) {
  // npm runs scripts in the package's folder, and tells where the user stood.
  const bytes = fs.readFileSync(path.resolve(process.env.INIT_CWD ?? '.', file));
  if (!isUtf8(bytes)) throw new Error('it is not UTF-8 text');
  return bytes;
}

function main(file = path.join(__dirname, 'sample.tsx')) {
  let bytes;
  try {
    bytes = readSource(file);
  } catch (error) {
    console.error(`Cannot read ${file}: ${READ_ERRORS[error.code] ?? error.message}`);
    return 2;
  }

  const text = bytes.toString();
  const options = packOptions({ sourceType: sourceTypeFromPath(file), lang: langFromPath(file), semantic: true });
  const tree = readTree(parseSync(bytes, text.length, options), bytes);

  for (const line of treeLines(tree.program)) console.log(line);
  for (const line of diagnosticLines(file, text, tree.diagnostics)) console.error(line);
  console.log(`\n${file}: ${tree.lang} ${tree.sourceType}, nodes: ${tree.nodes.length}, ` +
    `comments: ${tree.comments.length}, diagnostics: ${tree.diagnostics.length}`);
  return tree.diagnostics.length > 0 ? 1 : 0;
}

process.exitCode = main(process.argv[2]);
