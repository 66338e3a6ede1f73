'use strict';

// Reads the Buffer that parseSync returns (docs/buffer-format.md) into objects, and throws when it is malformed in any
// way: size, padding, unused bytes, the order of children, the ranges of runs, records, texts and spans, the root.
//
//   readTree(buffer, sourceBytes) -> { program, nodes, comments, diagnostics, sourceType, lang, firstNonAscii }
//
//   node        { kind, start, end, ...the fields that layouts.js names }; `nodes` also holds the unreferenced ones
//   comment     { start, end, byteStart, byteEnd }
//   diagnostic  { message, help (or null), start, end, labels: [{ text, start, end }] }
//
// Children come before their parents, so one loop builds a tree of any depth. `walk` visits one without recursion.

const { isAscii } = require('node:buffer');
const { NODE_DATA_SIZE, RECORD_INDEX_OFFSET, layoutsByNumber, layoutsByKind } = require('./layouts');

const ABSENT = 0xffffffff;
const SPAN_SIZE = 8;
const SOURCE_TYPES = ['module', 'script', 'commonjs'];
const LANGS = ['js', 'ts', 'jsx', 'tsx', 'dts'];

function check(condition, problem) {
  if (!condition) throw new Error(`Malformed buffer: ${problem}`);
}

// Hands out the buffer's bytes from front to back.
class Cursor {
  constructor(buffer) {
    this.buffer = buffer;
    this.offset = 0;
  }

  skip(size) {
    check(this.offset + size <= this.buffer.length, 'it ends too early');
    this.offset += size;
    return this.offset - size;
  }

  byte() {
    return this.buffer[this.skip(1)];
  }

  word() {
    return this.buffer.readUInt32LE(this.skip(4));
  }

  text() {
    const size = this.word();
    return this.buffer.toString('utf8', this.skip(size), this.offset);
  }

  section(size, alignment = 1) {
    const bytes = this.buffer.subarray(this.skip(size), this.offset);
    for (let padded = size; padded % alignment !== 0; padded++) check(this.byte() === 0, 'padding is not zero');
    return bytes;
  }
}

// The pool writes a lone surrogate as three bytes, which a UTF-8 decoder would replace.
function decodePoolText(bytes) {
  let text = '';
  let decoded = 0;
  for (let at = bytes.indexOf(0xed); at !== -1; at = bytes.indexOf(0xed, at + 1)) {
    const isSurrogate = (bytes[at + 1] & 0xe0) === 0xa0 && (bytes[at + 2] & 0xc0) === 0x80;
    if (!isSurrogate) continue;
    const surrogate = 0xd000 | ((bytes[at + 1] & 0x3f) << 6) | (bytes[at + 2] & 0x3f);
    text += bytes.toString('utf8', decoded, at) + String.fromCharCode(surrogate);
    decoded = at + 3;
  }
  return text + bytes.toString('utf8', decoded);
}

const viewOf = (bytes) => new DataView(bytes.buffer, bytes.byteOffset, bytes.length);
const wordAt = (view, offset) => view.getUint32(offset, true);

class NodeReader {
  constructor({ spans, kinds, data, extra, pool }, source) {
    Object.assign(this, { spans: viewOf(spans), kinds, data: viewOf(data), extra: viewOf(extra), pool, source });
    this.asciiSource = isAscii(source) ? source.toString('latin1') : null;
    this.nodes = [];
  }

  readAll() {
    while (this.nodes.length < this.kinds.length) this.nodes.push(this.node(this.nodes.length));
    return this.nodes;
  }

  check(condition, problem) {
    if (condition) return;
    const id = this.nodes.length;
    check(false, `node ${id} (${layoutsByNumber[this.kinds[id]]?.kind}): ${problem}`);
  }

  node(id) {
    const layout = layoutsByNumber[this.kinds[id]];
    this.check(layout !== undefined, 'its kind is unknown');
    const start = wordAt(this.spans, id * SPAN_SIZE);
    const end = wordAt(this.spans, id * SPAN_SIZE + 4);
    this.check(start <= end && end <= this.source.length, 'its span is out of range');

    const dataOffset = id * NODE_DATA_SIZE;
    const recordOffset = layout.recordSize > 0 ? 4 * wordAt(this.data, dataOffset + RECORD_INDEX_OFFSET) : 0;
    this.check(recordOffset + layout.recordSize <= this.extra.byteLength, 'its record is out of range');
    this.checkUnused(this.data, dataOffset, layout.unusedInData);
    this.checkUnused(this.extra, recordOffset, layout.unusedInRecord);

    const node = { kind: layout.kind, start, end };
    for (const field of layout.fields) {
      node[field.name] = field.inRecord
        ? this.field(field, this.extra, recordOffset + field.offset)
        : this.field(field, this.data, dataOffset + field.offset);
    }
    return node;
  }

  checkUnused(view, base, offsets) {
    for (const offset of offsets) this.check(view.getUint8(base + offset) === 0, 'an unused byte is not zero');
  }

  field({ type, members }, view, offset) {
    switch (type) {
      case 'node':
      case 'node?':
        return this.child(wordAt(view, offset), type === 'node?');
      case 'list':
      case 'list?':
        return this.list(wordAt(view, offset), wordAt(view, offset + 4), type === 'list?');
      case 'text':
        return this.text(wordAt(view, offset), wordAt(view, offset + 4));
      case 'f64':
        return view.getFloat64(offset, true);
      case 'flag':
        this.check(view.getUint8(offset) <= 1, 'a flag is neither 0 nor 1');
        return view.getUint8(offset) === 1;
      default:
        this.check(view.getUint8(offset) in members, 'an enumeration code is unknown');
        return members[view.getUint8(offset)];
    }
  }

  child(id, mayBeAbsent) {
    if (id === ABSENT && mayBeAbsent) return null;
    this.check(id < this.nodes.length, 'a child is missing or does not come before its parent');
    return this.nodes[id];
  }

  list(start, end, mayHaveHoles) {
    this.check(start <= end && 4 * end <= this.extra.byteLength, 'a run is out of range');
    const children = new Array(end - start);
    for (let i = start; i < end; i++) children[i - start] = this.child(wordAt(this.extra, 4 * i), mayHaveHoles);
    return children;
  }

  text(start, end) {
    const bias = this.source.length;
    this.check(start <= end && end <= (start < bias ? bias : bias + this.pool.length), 'a text is out of range');
    if (start >= bias) return decodePoolText(this.pool.subarray(start - bias, end - bias));
    return this.asciiSource?.slice(start, end) ?? this.source.toString('utf8', start, end);
  }
}

function readHeader(cursor) {
  const fields = ['nodeCount', 'extraCount', 'poolSize', 'sourceSize', 'commentCount', 'reserved', 'diagnosticCount',
    'root', 'dialect', 'firstNonAscii'];
  return Object.fromEntries(fields.map((field) => [field, cursor.word()]));
}

function readSpan(cursor, source) {
  const span = { start: cursor.word(), end: cursor.word() };
  check(span.start <= span.end && span.end <= source.length, `the span ${span.start}-${span.end} is out of range`);
  return span;
}

function readComment(cursor, source) {
  const { start, end } = readSpan(cursor, source);
  const bytes = readSpan(cursor, source);
  return { start, end, byteStart: bytes.start, byteEnd: bytes.end };
}

function readDiagnostic(cursor, source) {
  check(cursor.byte() === 0, "a diagnostic's flag byte is not zero");
  const { start, end } = readSpan(cursor, source);
  const message = cursor.text();
  const hasHelp = cursor.byte();
  check(hasHelp <= 1, "a diagnostic's help byte is neither 0 nor 1");
  const help = hasHelp ? cursor.text() : null;
  const labels = times(cursor.word(), () => ({ ...readSpan(cursor, source), text: cursor.text() }));
  return { message, help, start, end, labels };
}

const times = (length, read) => Array.from({ length }, read);

// Everything but the nodes, whose sections are only located.
function readOutline(buffer, source) {
  const cursor = new Cursor(buffer);
  const header = readHeader(cursor);
  const sourceType = SOURCE_TYPES[header.dialect % 4];
  const lang = LANGS[Math.floor(header.dialect / 4)];
  check(header.sourceSize === source.length, 'the source length is wrong');
  check(header.reserved === 0, 'the reserved word is not zero');
  check(sourceType !== undefined && lang !== undefined, 'the source type or language is unknown');
  check(header.firstNonAscii <= source.length, 'the first non-ASCII offset is out of range');

  const sections = {
    spans: cursor.section(SPAN_SIZE * header.nodeCount),
    kinds: cursor.section(header.nodeCount, 8),
    data: cursor.section(NODE_DATA_SIZE * header.nodeCount),
    extra: cursor.section(4 * header.extraCount),
    pool: cursor.section(header.poolSize, 4),
  };
  const comments = times(header.commentCount, () => readComment(cursor, source));
  const diagnostics = times(header.diagnosticCount, () => readDiagnostic(cursor, source));
  check(cursor.offset === buffer.length, 'bytes are left over');
  check(comments.every((comment, i) => i === 0 || comments[i - 1].byteEnd <= comment.byteStart), 'comments overlap');
  return { header, sections, comments, diagnostics, sourceType, lang };
}

function readTree(buffer, source) {
  const { header, sections, comments, diagnostics, sourceType, lang } = readOutline(buffer, source);
  const nodes = new NodeReader(sections, source).readAll();
  const program = nodes[header.root];
  check(program?.kind === 'Program' && program === nodes.at(-1), 'the root is not a Program in last place');
  return { program, nodes, comments, diagnostics, sourceType, lang, firstNonAscii: header.firstNonAscii };
}

function childrenOf(node) {
  return layoutsByKind[node.kind].fields.flatMap(({ name }) => node[name]).filter((value) => value?.kind !== undefined);
}

// Yields `root` and every node under it, parents first.
function* walk(root) {
  const pending = [root];
  while (pending.length > 0) {
    const node = pending.pop();
    yield node;
    for (const child of childrenOf(node).reverse()) pending.push(child);
  }
}

module.exports = { readOutline, readTree, walk };
