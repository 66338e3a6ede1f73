'use strict';

// Rows of syntax errors: like those of `diagnoses`, but they also tell hard errors from soft ones, and they compare
// the whole of each diagnostic, so a message given as a plain string must come without help and labels.
//
//   fails(options, [['if «a»', expected("Expected '(' after 'if'")], ...])      the program is left empty
//   recovers(options, [['throw\n«a»', 'Illegal newline after throw'], ...])     the program is built all the same
//
// In a message, `<token>` stands for the marked text, or for "end of file" when the mark is empty.

const assert = require('node:assert/strict');
const { parse, readMarks, checkRows, diagnoses } = require('.');

const error = (message, help = null, ...labels) => ({ message, help, labels });
const expected = (message, ...details) => error(`${message}, but found '<token>'`, ...details);

function withTokens([marked, ...entries]) {
  const { source, primary } = readMarks(marked);
  const complete = (given, index) => {
    const entry = typeof given === 'string' ? error(given) : given;
    const { start, end } = primary[entry.at ?? index];
    return { ...entry, message: entry.message.replace('<token>', () => source.slice(start, end) || 'end of file') };
  };
  return [marked, ...entries.map(complete)];
}

const syntaxErrors = (areHard) => (options, rows) => {
  diagnoses(options, rows.map(withTokens));
  checkRows(rows, (marked) => {
    const isEmpty = parse(readMarks(marked).source, options).program.body.length === 0;
    assert.ok(isEmpty === areHard, areHard ? 'The parse went on' : 'The parse ended');
  });
};

const reserved = (noun) => error(`'<token>' is reserved and cannot be used as ${noun}`);

// The errors that many rules share.
const common = {
  semicolon: expected('Expected a semicolon or an implicit semicolon after a statement', 'Try inserting a semicolon here'),
  noExpression: error("Unexpected token '<token>'", 'Expected an expression'),
  noIdentifier: expected('Expected an identifier', 'Identifiers must start with a letter, underscore (_), or dollar sign ($)'),
  escapedKeyword: error('Keywords cannot contain escape characters', 'Remove the escape characters'),
  unterminatedString: error('Unterminated string literal', 'Try adding a closing quote here to complete the string'),
  reservedBinding: reserved('a binding identifier'),
  reservedReference: reserved('an identifier'),
  reservedLabel: reserved('a label'),
};

module.exports = { error, expected, fails: syntaxErrors(true), recovers: syntaxErrors(false), common };
