'use strict';

// Random patterns get the same verdict from the semantic pass as from regexpp.

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { RegExpSyntaxError, RegExpValidator } = require('@eslint-community/regexpp');
const { parse } = require('../../support');
const { script } = require('../semantic/rows');
const { list } = require('./list');

const PATTERNS_PER_MODE = 12_000;
const MAX_DEPTH = 3;

// Each kind of piece has a list that is mostly valid and one that is mostly not, or only in some mode.
const CHARACTERS = [
  list`a b z 0 9 _ é 😀 😁 \n \0 \cA \x41 \u0062 \uD83D \uDE00 \u{1F600} \. \/ \] \b \d \W \p{L} \P{sc=Grek}`,
  list`- , & ! ^ $ { } \- \& \a \B \c \c1 \k \1 \8 \01 \377 \x4 \u12 \u{110000} \p \p{Latin} \p{RGI_Emoji}`,
];
const TERMS = [list`. ^ $ | | \1 \k<a>`, list`( ) ] * \2 \k<b> \k< (?<a (?`];
const QUANTIFIERS = [list`* + ? *? {2} {1,} {1,2}?`, list`{2,1} {,2} {1 ** {02,10}`];
const GROUP_STARTS = [
  list`( ( (?: (?= (?! (?<= (?<! (?<a> (?<a> (?<b> (?i: (?m-s:`,
  list`(?<\u0061> (?<1> (?<😀> (?<𝒜> (?ii: (?i-i: (?-: (?i-:`,
];
const CLASS_STRINGS = list`\q{a} \q{a|b} \q{ab} \q{} \p{RGI_Emoji}`;

function patternGenerator(seed) {
  let state = seed;
  const below = (limit) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return Math.floor((state / 2 ** 32) * limit);
  };
  const oneIn = (count) => below(count) === 0;
  const pick = (choices) => choices[below(choices.length)];
  const piece = ([usual, odd]) => pick(oneIn(8) ? odd : usual);
  const several = (make) => Array.from({ length: 1 + below(3) }, make);

  function classMember(depth) {
    if (depth < MAX_DEPTH && oneIn(8)) return characterClass(depth + 1);
    if (oneIn(10)) return pick(CLASS_STRINGS);
    return oneIn(5) ? `${piece(CHARACTERS)}-${piece(CHARACTERS)}` : piece(CHARACTERS);
  }
  function characterClass(depth) {
    const members = several(() => classMember(depth));
    return `[${oneIn(3) ? '^' : ''}${members.join(pick(['', '', '', '&&', '--']))}]`;
  }
  function atom(depth) {
    if (depth < MAX_DEPTH && oneIn(4)) return `${piece(GROUP_STARTS)}${disjunction(depth + 1)})`;
    if (oneIn(4)) return characterClass(depth);
    return piece(oneIn(4) ? TERMS : CHARACTERS);
  }
  function disjunction(depth) {
    return several(() => atom(depth) + (oneIn(5) ? piece(QUANTIFIERS) : '')).join(oneIn(4) ? '|' : '');
  }
  return () => disjunction(0);
}

const oracle = new RegExpValidator({ ecmaVersion: 2025 });

function oracleAccepts(literal) {
  try {
    oracle.validateLiteral(literal);
    return true;
  } catch (error) {
    if (error instanceof RegExpSyntaxError) return false;
    throw error;
  }
}

// The one exception: regexpp overlooks strings after a range in a negated class, as in /[^a-z\q{ab}]/v. V8 decides
// whether a pattern has that fault.
function negatesStrings(pattern, flags) {
  try {
    new RegExp(pattern, flags);
    return false;
  } catch (error) {
    return error.message.endsWith('Negated character class may contain strings');
  }
}

for (const [index, flags] of ['', 'u', 'v'].entries()) {
  test(`random patterns with the flags "${flags}"`, () => {
    const nextPattern = patternGenerator(index + 1);
    const disagreements = [];
    let validCount = 0;
    for (let i = 0; i < PATTERNS_PER_MODE; i++) {
      // The empty alternative keeps a leading `*` from opening a comment.
      const pattern = `|${nextPattern()}`;
      const literal = `/${pattern}/${flags}`;
      const valid = parse(literal, script).diagnostics.length === 0;
      if (valid) validCount++;
      if (valid === oracleAccepts(literal) || (!valid && negatesStrings(pattern, flags))) continue;
      disagreements.push(`${valid ? 'accepted' : 'rejected'} ${literal}`);
    }
    assert.deepEqual(disagreements, []);
    const validShare = validCount / PATTERNS_PER_MODE;
    assert.ok(validShare > 0.25 && validShare < 0.75, `A share of ${validShare} is valid`);
  });
}
