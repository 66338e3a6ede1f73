'use strict';

// The places where TypeScript has to try one reading before it settles on another.

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { parse, checkRows, accepts, prints, spans } = require('../../support');
const { error, expected, fails, recovers } = require('../../support/syntax_errors');

const ts = { lang: 'ts' };
const tsx = { lang: 'tsx' };
const ofB = 'TypeArgs(Ref(b))';
const genericArrow = 'Arrow(TypeParams(TypeParam(T)) Params(Param(a)) a)';

test('the token after `>` decides between type arguments and comparisons', () => {
  for (const options of [ts, tsx]) {
    prints(options, [
      ['a<b>(c)', `Call(a ${ofB} c)`],
      ['a<b>`c`', `TaggedTemplate(a ${ofB} Template(\`c\`))`],
      ['new a<b>', `New(a ${ofB})`],
      ['a?.<b>()', `Chain(Call(a optional ${ofB}))`],
      ['a<b>?.()', `Chain(Call(TsInstantiation(a ${ofB}) optional))`],
      ['a<b>\nc', `TsInstantiation(a ${ofB}); c`],
      ['a<b> as c', `TsAs(TsInstantiation(a ${ofB}) Ref(c))`],
      ['a<b> / c', `Binary(TsInstantiation(a ${ofB}) / c)`],
      ['a<b> c', 'Binary(Binary(a < b) > c)'],
      ['a<b> type', 'Binary(Binary(a < b) > type)'],
      ['a<b>[c]', 'Binary(Binary(a < b) > Array(c))'],
      ['a<b>!c', 'Binary(Binary(a < b) > Unary(! c))'],
      ['a<b>\n-c', 'Binary(Binary(a < b) > Unary(- c))'],
      ['f(a < b, c > (d))', 'Call(f Call(a TypeArgs(Ref(b) Ref(c)) d))'],
      ['f(a < b, c > d)', 'Call(f Binary(a < b) Binary(c > d))'],
      ['a < class {} > (b)', 'Binary(Binary(a < Class(expression ClassBody)) > Paren(b))'],
      ['a < b < c > (d)', 'Binary(a < Call(b TypeArgs(Ref(c)) d))'],
    ]);
  }
  prints({ lang: 'js' }, [['a<b>(c)', 'Binary(Binary(a < b) > Paren(c))']]);
});

test('joined angle brackets are split in types only', () => {
  prints(ts, [
    ['a<B<C<b>>>()', `Call(a TypeArgs(Ref(B TypeArgs(Ref(C ${ofB})))))`],
    ['a<<T>() => T>()', 'Call(a TypeArgs(TsFunctionType(TypeParams(TypeParam(T)) Params :Ref(T))))'],
    ['let a: A<B<b>>= c', `Var(let Declarator(a :Ref(A TypeArgs(Ref(B ${ofB}))) c))`],
    ['type A<b>= c', 'TsTypeAliasDeclaration(A TypeParams(TypeParam(b)) Ref(c))'],
    ['<A<b>>c', `TsTypeAssertion(Ref(A ${ofB}) c)`],
    ['a < b >> (c)', 'Binary(a < Binary(b >> Paren(c)))'],
    ['a < b >= (c)', 'Binary(Binary(a < b) >= Paren(c))'],
    ['a << b > (c)', 'Binary(Binary(a << b) > Paren(c))'],
  ]);
});

test('the scan for a closing `>` finds it behind anything that a type may hold', () => {
  const types = ['{ a: B<C>; d: E<F>\ng: H }', '[B<C>, D[]]', '`${A<B>}>${C}`', '(a = b < c, d = /[)>]/) => E',
    '<T extends B<C>=D>() => T'];
  for (const options of [ts, tsx]) accepts(options, types.map((type) => `f<A<${type}>>()`));
  accepts(tsx, ["f<A<(a = <b>it's ;)</b>) => C>>()"]);
});

test('`<` before an operand is a generic arrow, an assertion or an element', () => {
  prints(ts, [
    ['<T>(a) => a', genericArrow],
    ['async <T>(a) => await a', 'Arrow(async TypeParams(TypeParam(T)) Params(Param(a)) Await(a))'],
    ['async <b>(a)', `Call(async ${ofB} a)`],
    ['<T>(a)', 'TsTypeAssertion(Ref(T) Paren(a))'],
    ['<const>a++ + b', 'Binary(TsTypeAssertion(Ref(const) Update(++ a)) + b)'],
    ['p ? q ? -<T>(x) : y => z : w',
      'Conditional(p Conditional(q Unary(- TsTypeAssertion(Ref(T) Paren(x))) Arrow(Params(Param(y)) z)) w)'],
  ]);
  prints(tsx, [
    ['<T,>(a) => a', genericArrow],
    ['<T>(a)</T>', 'JsxElement(JsxOpeningElement(T) JsxText("(a)") JsxClosingElement(T))'],
    ['<T extends />', 'JsxElement(JsxOpeningElement(T JsxAttribute(extends) selfClosing))'],
    ['<A<b>>=</A>', `JsxElement(JsxOpeningElement(A ${ofB}) JsxText("=") JsxClosingElement(A))`],
  ]);
  fails(ts, [['«a + <T>(x)» => x', "Unexpected '=>'"]]);
});

test('a colon after parentheses is a return type or part of a conditional', () => {
  prints(ts, [
    ['(a?, { b = 1 }: B = c, ...d: D): E => f',
      'Arrow(Params(Param(a optional) Param(ObjectPattern(BindingProperty(shorthand b AssignmentPattern(b 1))) ' +
        ':Ref(B) c) RestParam(d :Ref(D))) :Ref(E) f)'],
    ['a ? (b): c => d : e', 'Conditional(a Arrow(Params(Param(b)) :Ref(c) d) e)'],
    ['a ? (b): c => d', 'Conditional(a Paren(b) Arrow(Params(Param(c)) d))'],
    ['a ? async (b): c => d', 'Conditional(a Call(async b) Arrow(Params(Param(c)) d))'],
    ['a ? <T>(b): c => d', 'Conditional(a TsTypeAssertion(Ref(T) Paren(b)) Arrow(Params(Param(c)) d))'],
    ['a ? f((b): c => d) : e', 'Conditional(a Call(f Arrow(Params(Param(b)) :Ref(c) d)) e)'],
    ['a ? x => (b) : c => d', 'Conditional(a Arrow(Params(Param(x)) Paren(b)) Arrow(Params(Param(c)) d))'],
    ['a ? b ? (c.d) : e => f : g', 'Conditional(a Conditional(b Paren(Member(c d)) Arrow(Params(Param(e)) f)) g)'],
    ['switch (a) { case (b): c }', 'Switch(a SwitchCase(test:Paren(b) c))'],
  ]);
  spans(ts, [['«async («a?: B», «...c: D»)«: E» => f»', 'ArrowFunctionExpression', 'FormalParameter',
    'FormalParameterRest', 'TsTypeAnnotation']]);
});

test('casts and `!` stay on their line', () => {
  prints(ts, [
    ['a + b as C satisfies D == e', 'Binary(TsSatisfies(TsAs(Binary(a + b) Ref(C)) Ref(D)) == e)'],
    ['a as B ? c : d', 'Conditional(TsAs(a Ref(B)) c d)'],
    ['a?.b!.c!', 'Chain(TsNonNull(Member(TsNonNull(Member(a optional b)) c)))'],
    ['a\n!b\nas\nc', 'a; Unary(! b); as; c'],
  ]);
});

test('errors in expressions', () => {
  const asTarget = error('An unparenthesized type assertion cannot be an assignment target',
    'Wrap the assertion in parentheses, for example `(x as T) = y`.');
  fails(ts, [
    ['(a: B)«;»', expected("Expected '=>' in arrow function")],
    ['<A«»', expected("Expected '>' to close a type assertion", "A type assertion is written '<Type>expression'")],
    // Type arguments after `?.` belong to a call or a template, or else to nothing.
    ['a?.«<»B>c', expected("Expected property name, '[', or '(' after '?.'",
      'Optional chaining must be followed by property access (.x), computed access ([x]), or a call (()).')],
  ]);
  recovers(ts, [
    ['«<A>b» = c; «d as E» += f; (g as H) = i', asTarget, asTarget],
    ['(«...a?») => b', 'A rest parameter cannot be optional or have an initializer'],
    ['a<b>«.»c', error('An instantiation expression cannot be followed by property access',
      'Parenthesize the instantiation expression before accessing a property.')],
    ['«<A>b» ** c', error("The left-hand side of '**' cannot be an unparenthesized type assertion",
      'Add parentheses to make precedence explicit, for example `(<T>x) ** y`.')],
    ['a + b as C «*» d', error(
      'An unparenthesized `as` or `satisfies` expression cannot be followed by an operator that would bind differently ' +
        'after type erasure',
      'Wrap the expression in parentheses.')],
  ]);
});

test('an abandoned attempt leaves no trace', () => {
  const sources = ['a < /*1*/ b /*2*/ > c', 'a ? (b) /*1*/ : c /*2*/ => d', '<T>( /*1*/ a /*2*/ )',
    'let a: ({ /*1*/ [b /*2*/ ]: C })'];
  checkRows(sources, (source) => {
    const comments = parse(source, ts).comments.map(({ start, end }) => source.slice(start, end));
    assert.deepEqual(comments, ['/*1*/', '/*2*/']);
  });
  // The attempt at an arrow takes the object for a pattern, where the default would be right.
  checkRows(['a ? ({ b = 1 }) : c'], (source) => {
    const messages = parse(source, ts).diagnostics.map(({ message }) => message);
    assert.deepEqual(messages, ['Shorthand property cannot have a default value in object expression']);
  });
});

// Each of these would take 2^40 steps if an attempt forgot its outcome.
test('nested attempts that fail are not repeated', () => {
  checkRows(['[infer A extends ', '({[x as '], (level) => {
    assert.equal(parse(`type T = ${level.repeat(40)}`, ts).program.body.length, 0);
  });
});
