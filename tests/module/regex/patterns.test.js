'use strict';

const { test } = require('node:test');
const { accepts, diagnoses } = require('../../support');
const { script, only } = require('../semantic/rows');
const { list } = require('./list');

const INVALID = only('Invalid regular expression literal');
const MODES = ['', 'u', 'v'];

const rejects = (literals) => diagnoses(script, literals.map((literal) => [`x = «${literal}»;`, INVALID]));

// The patterns are valid with each of these flags, and invalid in the other modes.
function validOnlyWith(validModes, patterns) {
  for (const mode of MODES) {
    const literals = patterns.map((pattern) => `/${pattern}/${mode}`);
    if (validModes.includes(mode)) accepts(script, literals);
    else rejects(literals);
  }
}

test('patterns that are valid in every mode', () => {
  validOnlyWith(MODES, list`
    | () (|) a*?b+?c??d{1}?e{1,}f{09,10} a{99999999999999999999} ^\b\B$ (?=a)(?!a)(?<=a)(?<!a)
    (?i:a) (?-m:a) (?s-i:a) (?i-:a)
    \1(a) (?<a>x)\1 (?<$_>x) \k<a>(?<a>x) (?<\u0061>x)\k<a> (?<\u{1D49C}>x)\k<𝒜> (?<\uD835\uDC9C>x)\k<𝒜>
    \cA \f\n\r\t\v \0 \/ \x41 \u{10FFFF} \u{00000000000041} \uD83D\u0041
    [] [^] [\b-\t] [\-] [a-a] [a-😀] [!] [\cA-\cb] [a&&b]
    \p{L} \P{Letter} \p{gc=L} \p{General_Category=cntrl} \p{Any} \p{space} \p{punct}
    \p{sc=Grek} \p{scx=Zyyy} \p{Script=Tolong_Siki} \p{Script_Extensions=Qaai}
  `);
});

test('patterns that are invalid in every mode', () => {
  validOnlyWith([], list`
    a) (a (?=a (? a** {2} a{2}{3} a{2,1} a{0010,9} a{99999999999999999999,99999999999999999998}
    ^* $+ \b? (?<=a)* (?<!a)?
    (?ii:a) (?i-i:a) (?-:a) (?x:a) (?i)
    (?<>x) (?<1a>x) (?<a-b>x) (?<\uD835>x) (?<a>x)\k<b> (?<a>x)\k (?<a>x)[\k]
    [z-a] [😀-a] [\t-\b]
  `);
});

test('patterns that only Annex B allows', () => {
  validOnlyWith([''], list`
    ] } a{ a{1 x{,2} (?=a)* (?!a){2}
    \1 \8 (a)\2 (a)\4294967297 \k \k<a>
    \c \c1 \c* \- \a \00 \01 \x4 \u004 \u{} \u{110000} \u{100000041}
    [\c1] [\c_] [\c*] [\c] [\1-\7] [\400-1] [\d-z] [a-\w] [\B]
    \pL \p{} \p{L \p{l} \p{Latin} \p{WSpace} \p{=L} \p{gc=} \p{gc1=L} \p{gc=Latin} \p{Script=L} \p{cntrl=x}
    \p{Block=Basic_Latin} \P{RGI_Emoji} [^\p{RGI_Emoji}] [^\q{ab}] [^\q{}] [^a-z\q{ab}] [^[\p{RGI_Emoji}\q{x}]]
  `);
});

test('ranges compare code points with u and v, and code units without', () => {
  validOnlyWith(['u', 'v'], list`[😀-😁] [\uD83D\uDE00-\uD83D\uDE01] [\u{61}-\u{62}]`);
  validOnlyWith([''], list`[😀-\uFFFF]`);
});

test('the v flag reserves punctuation in classes', () => {
  validOnlyWith(['', 'u'], list`[(] [[] [/] [|] [a-] [-a] [!!] [a&&&b] [a&&] [a-z&&b] [a&&b-c] [ab&&c] [+--]`);
});

test('the v flag adds set operations and strings', () => {
  accepts(script, list`
    /[[a-z]&&[aeiou]]/v /[\w--\d--_]/v /[\q{ab|c|}]/v /[^\q{a|b}]/v /[\!]/v /[\&&]/v
    /\p{RGI_Emoji}/v /[^\p{Basic_Emoji}&&\p{L}]/v /[^a--\q{ab}]/v
  `);
  rejects(list`
    /[a--]/v /[a&&b--c]/v /[a--b&&c]/v /[ab--c]/v /[[a]/v /[\q{a]/v /[\q{a}-z]/v /[^[\p{RGI_Emoji}--\q{x}]]/v
    /[[a]]/u /[\q{a}]/u /[\!]/u /\p{RGI_Emoji}/u
  `);
});

test('a group name may repeat only where the groups cannot take part in one match', () => {
  validOnlyWith(MODES, list`(?<a>x)|(?<a>y) (?:(?<a>x)|(?<a>y))\k<a> ((?<a>x))|((?<a>y)|(?<a>z))`);
  validOnlyWith([], list`
    (?<a>x)(?<a>y) (?<a>(?<a>x)) (?<a>x)(?<\u0061>y) ((?<a>x)|b)(?<a>y) (?<a>x)|(?<a>y)(?<a>z)
    (?:(?<a>x))(?:(?<a>y)) (?:(?<a>x)|b)(?:c|(?<a>y))
  `);
});

test('flags', () => {
  accepts(script, list`/a/dgimsuy /a/yvsmigd`);
  rejects(list`/a/gg /a/gig /a/uv /a/vu /a/x /a/G /a/é /(/gg`);
});

test('patterns are checked only by the semantic pass', () => {
  accepts({ ...script, semantic: false }, ['/(/']);
});

test('groups and classes nest to 1,000 levels, and far deeper nesting is reported', () => {
  const nested = (depth) => [
    ...['(', '(?:', '(?=', '(?<!'].map((open) => `/${open.repeat(depth)}a${')'.repeat(depth)}/`),
    `/${'['.repeat(depth)}a${']'.repeat(depth)}/v`,
  ];
  accepts(script, nested(1000));
  rejects(nested(50_000));
});
