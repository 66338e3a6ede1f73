'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { parse, checkRows, accepts, prints, spans, diagnoses } = require('../../support');
const { error, fails, recovers, common } = require('../../support/syntax_errors');

const unambiguous = { sourceType: 'unambiguous' };
const strayReturn = error("'return' statement is only valid inside a function",
  "Remove the 'return' statement or wrap the code in a function.");
const strayNewTarget = "'new.target' is only valid inside functions, class field initializers, or static blocks";

const resolves = (options, sourceType, sources) =>
  checkRows(sources, (source) => assert.equal(parse(source, options).sourceType, sourceType));

function resolvesCleanly(options, sourceType, sources) {
  accepts(options, sources);
  resolves(options, sourceType, sources);
}

test('the source type decides what the top level allows', () => {
  accepts({ sourceType: 'commonjs' }, ['return new.target', '() => new.target']);
  accepts({}, ['function f(a = new.target) { () => new.target }', 'class A { a = new.target }', '() => { return }']);
  for (const sourceType of ['module', 'script']) {
    recovers({ sourceType }, [
      ['«return» «new.target»', strayReturn, strayNewTarget],
      ['() => «new.target»', strayNewTarget],
      ['function f() { class A { static { «return» } } }', strayReturn],
    ]);
  }
  recovers({ sourceType: 'script' }, [['«import.meta»', "'import.meta' is only valid in module code"]]);
  prints({ sourceType: 'script' }, [['a <!--b\n--> c', 'a']]);
  prints({ sourceType: 'module' }, [['a <!--b', 'Binary(a < Unary(! Update(prefix -- b)))']]);
});

test('an unambiguous source is a module only when something in it says so', () => {
  resolvesCleanly(unambiguous, 'module', [
    'import "m"', 'export {}', '@a export class A {}', 'function f() { import.meta }', 'await a', '{ await 1 }',
    'for await (a of b);', 'await using a = b', 'await (a); export {}',
    'await (a) ? await\nb : c', // No script.
  ]);
  resolvesCleanly(unambiguous, 'script', [
    '', 'a = 1', 'import("m")', 'async function f() { await a }', 'async () => await a', 'var await', 'await = 1',
    'await (a)', 'await [a]', 'await +a', 'await /a/ + b', 'await `a`', 'await\na', 'await in a', 'a <!-- b',
    '{ import "m" }',
  ]);
  resolvesCleanly(unambiguous, 'commonjs', ['return', 'if (a) return; return', '() => new.target', 'await (a); return']);
  prints(unambiguous, [['await (a)', 'Call(await a)'], ['await (a); import "m"', 'Await(Paren(a)); ImportDeclaration("m")']]);

  const ts = { ...unambiguous, lang: 'ts' };
  resolvesCleanly(ts, 'module', ['import a = require("m")', 'export = a', 'export as namespace A']);
  resolvesCleanly(ts, 'script', ['import a = b.c', 'namespace A { export let b; @c export class D {} }', 'await as T']);
});

test('errors in an unambiguous source', () => {
  recovers(unambiguous, [
    ['«return»; return; import "m"; «return»', strayReturn, strayReturn],
    ['«new.target»; return; await a', strayNewTarget],
    ['«return»; import.meta', strayReturn],
    ['«<!-- a»\nexport {}', 'Legacy comments cannot be used in module code'],
    ['var «await»; export {}', "'await' cannot be used as a binding identifier in this context"],
    // Wrong in both readings, so the module's errors stand.
    ['«return»; var «if»', strayReturn, common.reservedBinding],
  ]);
  resolves(unambiguous, 'module', ['var if', 'a b']);
  recovers({ ...unambiguous, lang: 'dts' }, [['«return»', strayReturn]]);
});

test('a hashbang and the extent of the program', () => {
  prints({}, [['#!a b\u2028"c"', 'Hashbang("a b"); Directive(c)'], ['#!', 'Hashbang("")']]);
  spans({}, [['««#!a»\n b // c\n»', 'Program', 'Hashbang'], ['« /* a */ »', 'Program']]);
});

test('a hard error empties the program, which then ends at the offending token', () => {
  const { program, nodes } = parse('"a"; b; c d e');
  assert.deepEqual([program.directives, program.body, program.end], [[], [], '"a"; b; c d'.length]);
  assert.deepEqual(nodes.map(({ kind }) => kind),
    ['StringLiteral', 'Directive', 'IdentifierReference', 'ExpressionStatement', 'IdentifierReference', 'Program']);

  fails({}, [
    ['"a«»', common.unterminatedString],
    ['a; b = "c«»', common.unterminatedString],
    // A lookahead reports nothing itself.
    ['«let» "a', 'Invalid statement'],
    ['«import» "a', 'Invalid statement'],
    ['var «if»; async "a', common.reservedBinding],
  ]);
});

test('nodes that were read as something else first stay in the store', () => {
  const kinds = (source) => parse(source).nodes.map(({ kind }) => kind.replace(/Identifier|Statement|Expression/, ''));
  checkRows([
    ['a: ;', 'Reference Label Empty Labeled'],
    ['let [a] = 1', 'Reference Binding ArrayPattern NumericLiteral VariableDeclarator VariableDeclaration'],
    ['[a] = 1', 'Reference Array ArrayPattern NumericLiteral Assignment Statement'],
    ['async a => 1', 'Reference Reference Binding FormalParameter FormalParameters NumericLiteral ArrowFunction Statement'],
    ['import a, { b } from ""', 'Binding ImportDefaultSpecifier Name Binding ImportSpecifier StringLiteral ImportDeclaration'],
  ], (source, expected) => assert.equal(kinds(source).join(' '), `${expected} Program`));
});

test('dropped parentheses leave their contents, and the spans around them', () => {
  const dropped = { preserveParens: false };
  prints(dropped, [
    ['((a, b)) * (c)', 'Binary(Sequence(a b) * c)'],
    ['(a?.b).c; ("d")', 'Member(Chain(Member(a optional b)) c); "d"'],
    ['(a ?? b) || (-c) ** d', 'Logical(Logical(a ?? b) || Binary(Unary(- c) ** d))'],
  ]);
  prints({ ...dropped, lang: 'ts' }, [['let a: ((B))[]', 'Var(let Declarator(a :TsArrayType(Ref(B))))']]);
  spans(dropped, [['««(( «a» )) + b»;»', 'ExpressionStatement', 'BinaryExpression', 'IdentifierReference']]);
  assert.equal(parse('((a))', dropped).nodes.length, parse('((a))').nodes.length);
});

test('each comment is recorded once, whatever looks ahead or reads again', () => {
  const texts = (source, options) => parse(source, options).comments.map(({ start, end }) => source.slice(start, end));
  checkRows([
    ['let /*a*/ b; async /*c*/ d /*e*/ => f //g', {}, ['/*a*/', '/*c*/', '/*e*/', '//g']],
    ['import /*a*/ source /*b*/ from /*c*/ "m"', {}, ['/*a*/', '/*b*/', '/*c*/']],
    ['/*a*/ /[/*]/; `/*b*/${c /*d*/}//e`', {}, ['/*a*/', '/*d*/']],
    ['/*a*/ await (b) <!--c', unambiguous, ['/*a*/', '<!--c']],
    ['<a /*b*/ c>/*d*/{/*e*/}</ /*f*/ a>', { lang: 'jsx' }, ['/*b*/', '/*e*/', '/*f*/']],
    ['<A<B> /*c*/ d/>', { lang: 'tsx' }, ['/*c*/']],
    ['/*a*/ b', { commentMode: 'none' }, []],
  ], (source, options, expected) => assert.deepEqual(texts(source, options), expected));
});

test('offsets count UTF-16 units', () => {
  spans({}, [['«é» = «"😀"» + «𠮷.中»', 'IdentifierReference', 'StringLiteral', 'MemberExpression']]);
  prints({}, [['é = "😀" + 𠮷', 'Assignment(é = Binary("😀" + 𠮷))']]);
  diagnoses({}, [['"😀"; é‹(›中 «𠮷»',
    { message: "Expected ')' after function arguments, but found '𠮷'", labels: ['Opened here'] }]]);
  assert.deepEqual(parse('é /*😀*/').comments, [{ start: 2, end: 8, byteStart: 3, byteEnd: 11 }]);
});
