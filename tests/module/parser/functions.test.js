'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { parse, accepts, prints, spans } = require('../../support');
const { error, expected, fails, recovers, common } = require('../../support/syntax_errors');

const script = { sourceType: 'script' };

test('expressions become patterns', () => {
  prints({}, [
    ['[a, , b.c = 1, ...[d]] = e',
      'Assignment(ArrayPattern(a _ AssignmentPattern(Member(b c) 1) Rest(ArrayPattern(d))) = e)'],
    ['({ a = 1, [b]: (c), ...d.e } = f)', 'Paren(Assignment(ObjectPattern(' +
      'BindingProperty(shorthand a AssignmentPattern(a 1)) BindingProperty(computed b c) Rest(Member(d e))) = f))'],
    ['let { a: [b] = c } = d', 'Var(let Declarator(ObjectPattern(BindingProperty(a AssignmentPattern(ArrayPattern(b) c))) d))'],
  ]);
  spans({}, [
    ['«[«a», «...b»]» = c', 'ArrayPattern', 'IdentifierReference', 'BindingRestElement'],
    ['let [«a», { «b» = «c» }] = d', 'BindingIdentifier', 'BindingIdentifier', 'IdentifierReference'],
    // Read as an assignment first, and rebuilt as a binding at the arrow.
    ['([«a» = 1, { b: «c», ...«d» }] = e) => {}', 'BindingIdentifier', 'BindingIdentifier', 'BindingIdentifier'],
  ]);
});

test('a shorthand default is an error unless its object becomes a pattern', () => {
  accepts({}, [
    '({ a = 1 }) => a', 'async ({ a = 1 }) => a', '[{ a = 1 }, ...{ b = 1 }] = c', '({ a: { b = 1 } } = c)',
    'for ({ a = 1 } of b);', 'function f({ a = 1 }) {}', 'try {} catch ({ a = 1 }) {}', 'f({ a = 1 } = b)',
  ]);
  const shorthand = error('Shorthand property cannot have a default value in object expression',
    "Use '{ a: a = 1 }' syntax or this is only valid in destructuring patterns.");
  recovers({}, [
    ['({ «a = 1», «b = 2» })', shorthand, shorthand],
    ['[{ «a = 1» }]; b', shorthand],
    ['async({ «a = 1» })', shorthand],
    ['[{ «a = 1» }.b] = c', shorthand],
    ['[a = { «b = 1» }] = c', shorthand],
    ['({ [{ «a = 1» }]: b } = c)', shorthand],
    ['for ({ «a = 1» };;);', shorthand],
    ['a => [{ «b = 1» }]', shorthand],
  ]);
  fails({}, [['[{ «a = 1» }] «b»', shorthand, common.semicolon]]);
});

test('what a pattern may not hold', () => {
  const restComma = (kind) => error(`Rest element cannot have a trailing comma in ${kind} destructuring.`,
    'Remove the trailing comma after the rest element');
  const restDefault = error('A rest element cannot have an initializer', "Remove the '= ...' from the rest element.");
  const member = error('Member expression is not allowed in binding pattern',
    "Function parameters and variable declarations can only bind to identifiers, not member expressions like 'obj.prop' " +
    'or obj[key]. Use a simple identifier instead.');
  const parenthesized = error('Parentheses are not allowed in this binding pattern',
    'Remove the extra parentheses. Binding patterns can only be identifiers, destructuring patterns, or assignment ' +
    'patterns, not parenthesized expressions.');
  recovers({}, [
    ['[...a«,»] = b', restComma('array')],
    ['let { ...a«,» } = b', restComma('object')],
    ['[«...a», b] = c',
      error('Rest element must be the last element', 'No elements can follow the rest element in a destructuring pattern.')],
    ['({ «...a», b: 1 } = c)',
      error('Rest element must be the last property', 'No properties can follow the rest element in a destructuring pattern.')],
    ['[«...a = 1»] = b', restDefault],
    ['({ «...a = 1» } = b)', restDefault],
    ['({ ...«{ a }» } = b)', error('Object rest argument cannot be a destructuring pattern',
      'Collect the remaining properties into an identifier and destructure it separately.')],
    ['({ «a() {}» } = b)',
      error('Method cannot appear in destructuring pattern', 'Use a regular property instead of a method definition.')],
    ['({ «get a() {}» } = b)',
      error('Getter/setter cannot appear in destructuring pattern', 'Use a regular property instead of a getter or setter.')],
    ['let [«a.b», «c.d» = 1, [«e.f»] = g] = h', member, member, member],
    ['let [((«a»)), («b») = 1, [(«c»)] = d] = e', parenthesized, parenthesized, parenthesized],
    ['((«a»)) => 1', parenthesized],
    ['function f((«a»)) {}', parenthesized],
  ]);

  const notSimple = error('Parenthesized expression in assignment pattern must be a simple assignment target',
    'Only identifiers or member expressions (without optional chaining) are allowed inside parentheses in assignment patterns.');
  const inBothModes = (element, start, help) => [
    [`[«${element}»] = c`, error(`${start} in assignment pattern`, help)],
    [`let [«${element}»] = c`, error(`${start} in binding pattern`, help)],
  ];
  fails({}, [
    ['((«[a]»)) = b', notSimple],
    ['[«([a])»] = b', notSimple],
    ...inBothModes('a += 1', 'Invalid assignment operator',
      "Only '=' is allowed in destructuring defaults, not compound operators like '+='."),
    ...inBothModes('a?.b', 'Optional chaining is not allowed',
      "Optional chaining ('?.') cannot be used as an assignment target in destructuring patterns."),
    ...inBothModes('f()', 'Invalid element', 'Expected an identifier, array pattern, object pattern, or assignment pattern.'),
    ['var «1»', error("Unexpected token '1' in binding pattern",
      'Expected an identifier, array pattern ([a, b]), or object pattern ({a, b}).')],
    ['(«a.b») => 1', member, { ...error('Invalid parameter binding'), at: 0 }],
    ['(...«a = 1») => 1', restDefault, { ...error('Invalid parameter binding'), at: 0 }],
  ]);
});

test('functions and their parameters', () => {
  prints({}, [
    ['function f(a, [b] = 1, ...{ c }) { "d"; return }', 'Function(f Params(Param(a) Param(ArrayPattern(b) 1) ' +
      'RestParam(ObjectPattern(BindingProperty(shorthand c c)))) Body(Directive(d) Return))'],
    ['async function* f(a,) {} (b)', 'Function(async generator f Params(Param(a)) Body); Paren(b)'],
    ['async\nfunction f() {}', 'async; Function(f Params Body)'],
    ['a = async function () {}()', 'Assignment(a = Call(Function(expression async Params Body)))'],
  ]);
  spans({}, [['«async function f«(«a = 1», «...b»)» «{}»»',
    'Function', 'FormalParameters', 'FormalParameter', 'FormalParameterRest', 'FunctionBody']]);
  const lists = parse('function f() {} ({ a() {} }); () => {}').nodes.filter(({ kind }) => kind === 'FormalParameters');
  assert.deepEqual(lists.map(({ listKind }) => listKind), ['function', 'method', 'arrow']);

  recovers({}, [
    ['function «(») {}', error('Function declaration requires a name', "Add a name after 'function', e.g. 'function myFunc() {}'.")],
    ['function f(«...a,») {}', 'A rest parameter cannot have a trailing comma'],
    ['a: ««async function* f()» {}»', 'Async functions can only be declared at the top level or inside a block',
      'Generators can only be declared at the top level or inside a block'],
  ]);
  const unclosed = expected("Expected ')' to close parameter list");
  fails({}, [
    ['function f «{»}', expected("Expected '(' to start parameter list")],
    ['function f(a «b») {}', unclosed],
    ['function f(...a «=» 1) {}', unclosed],
    ['function f(«»', unclosed],
    ['function f(«...a,» b) {}', 'Rest parameter must be the last parameter'],
    ['function f()«;»', expected("Expected '{' to start function body",
      'Function bodies must be enclosed in braces: function name() { ... }')],
    ['function f() { a«»', expected("Expected '}' to close function body",
      "Add a closing brace '}' to complete the function, or check for unbalanced braces inside.")],
  ]);
});

test('arrow functions', () => {
  prints({}, [
    ['a => b => c, d', 'Sequence(Arrow(Params(Param(a)) Arrow(Params(Param(b)) c)) d)'],
    ['(a, b = 1, ...[c]) => {}', 'Arrow(Params(Param(a) Param(b 1) RestParam(ArrayPattern(c))) Body)'],
    ['async a => await b', 'Arrow(async Params(Param(a)) Await(b))'],
    ['async (a,) => {}', 'Arrow(async Params(Param(a)) Body)'],
    ['async => async', 'Arrow(Params(Param(async)) async)'],
    ['async (a, ...b,).c', 'Member(Call(async a Spread(b)) c)'],
    ['async\n()', 'Call(async)'],
    ['async\na => b', 'async; Arrow(Params(Param(a)) b)'],
    ['() => {}\n(a)', 'Arrow(Params Body); Paren(a)'],
  ]);
  spans({}, [['«async «a» => (b)»', 'ArrowFunctionExpression', 'FormalParameters']]);
  const bodies = parse('a => b; a => {}').program.body.map((statement) => statement.expression.expression);
  assert.deepEqual(bodies, [true, false]);

  recovers({}, [
    ['a\n«=>» b', "A line terminator is not allowed before '=>'"],
    ['(«...a»,) => b', error('A rest parameter cannot have a trailing comma', 'Remove the trailing comma after the rest parameter')],
  ]);
  fails({}, [
    ['«a.b» => c', "Unexpected '=>'"],
    ['«a + (b)» => c', "Unexpected '=>'"],
    ['«!async (a)» => b', "Unexpected '=>'"],
    ['«async\n(a)» => b', "Unexpected '=>'"],
    ['(«...a», b) => c',
      error('Rest parameter must be last formal parameter', 'Move the rest parameter to the end of the parameter list')],
    ['() => {} «||» a', common.semicolon],
  ]);
});

test('yield is an operator only in a generator', () => {
  const inGenerator = ([body, tree]) => [`function* g() { ${body} }`, `Function(generator g Params Body(${tree}))`];
  prints(script, [
    ['yield a, yield*\nb = c', 'Sequence(Yield(a) Yield(delegate Assignment(b = c)))'],
    ['[yield], (yield), a ? yield : yield', 'Sequence(Array(Yield) Paren(Yield) Conditional(a Yield Yield))'],
    ['yield\na; yield /b/', 'Yield a Yield(/b/)'],
    ['for (var a = yield in x);', 'ForIn(Var(var Declarator(a Yield)) x Empty)'],
    ['() => yield', 'Arrow(Params yield)'],
    ['(function yield() {})', 'Paren(Function(expression yield Params Body))'],
  ].map(inGenerator));
  prints(script, [['yield * a; yield (a); yield\na', 'Binary(yield * a); Call(yield a); yield; a']]);

  const asName = (noun) => `'yield' is reserved in a generator context and cannot be used as ${noun}`;
  recovers(script, [
    ['function* g(«yield») { var «yield»; }', asName('a binding identifier'), asName('a binding identifier')],
    ['(function* «yield»() {})', asName('a binding identifier')],
    ['function* g() { -«yield»; ({ «yield» }); break «yield» }',
      asName('an identifier'), asName('an identifier'), asName('a label')],
    ['function* g() { yield*«;» }', expected("Expected expression after 'yield*'")],
    ['«yield 1»', 'A yield expression is only allowed in a generator body'],
  ]);
});

test('await is an operator only in async code and at the top level of a module', () => {
  prints(script, [
    ['await (a); await\nb; await: await + 1', 'Call(await a); await; b; Labeled(await Binary(await + 1))'],
    ['async (await)', 'Call(async await)'],
  ]);
  accepts(script, [
    'async function await() { (function await() {}); () => await; class A { a = await } }',
    'async (a = function await() { await }, b = () => await) => {}',
    'class A { static { await a } }',
  ]);
  const asName = (noun) => `'await' cannot be used as ${noun} in this context`;
  recovers(script, [
    ['function f() { «await a» }', 'Await expressions are only allowed within async functions and at the top level of modules'],
    ['async function f(«await») {}', asName('a binding identifier')],
    ['(async function «await»() {})', asName('a binding identifier')],
    ['async «await» => 1', asName('an identifier')],
    ['async (a = «await», await) => 1', asName('an identifier')],
    ['async (a = async(«await»)) => 1', asName('an identifier')],
  ]);
  recovers({}, [['function f(«await») { «await»(a) }', asName('a binding identifier'), asName('an identifier')]]);
});
