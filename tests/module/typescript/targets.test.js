'use strict';

// Type assertions and `!` on the left of an assignment and in bindings.

const { test } = require('node:test');
const { prints } = require('../../support');
const { error, fails, recovers } = require('../../support/syntax_errors');

const ts = { lang: 'ts' };

test('an assertion is a target if what it wraps is one', () => {
  prints(ts, [
    ['(a as T) += b!++', 'Assignment(TsAs(a Ref(T)) += Update(++ TsNonNull(b)))'],
    ['[a as T, (<T>b.c)] = d', 'Assignment(ArrayPattern(TsAs(a Ref(T)) TsTypeAssertion(Ref(T) Member(b c))) = d)'],
  ]);
  fails(ts, [
    ['«a?.b!.c» = 1', error('Invalid assignment target',
      'The left-hand side of a compound assignment must be a variable or property access')],
    ['[«(a?.b) as T»] = c', error('Invalid assignment target',
      'The expression behind a non-null or type assertion must itself be a simple assignment target, like an ' +
      'identifier or member access, not a call or other expression.')],
  ]);
});

test('a binding takes no assertion but `!` after the name in a variable statement', () => {
  const inBinding = error('TypeScript assertion is not allowed in binding pattern',
    "Non-null ('!') and type ('as', 'satisfies', '<T>') assertions can only appear in assignment targets.");
  const definite = 'A definite assignment assertion is not permitted in this context';
  recovers(ts, [
    ['let [«a as T»] = b; ([«a!»] = b) => 1', inBinding, inBinding],
    ['let [a]«!» = b; for (let c«!»;;);', definite, definite],
  ]);
});
