'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { parse, accepts, prints, spans } = require('../../support');
const { error, expected, fails, recovers, common } = require('../../support/syntax_errors');

const script = { sourceType: 'script' };

test('operators group by precedence and associativity', () => {
  prints({}, [
    ['a - b - c', 'Binary(Binary(a - b) - c)'],
    ['a ** b ** c', 'Binary(a ** Binary(b ** c))'],
    ['a | b ^ c & d == e < f << g + h * i ** j',
      'Binary(a | Binary(b ^ Binary(c & Binary(d == Binary(e < Binary(f << Binary(g + Binary(h * Binary(i ** j)))))))))'],
    ['a || b && c | d', 'Logical(a || Logical(b && Binary(c | d)))'],
    ['(a ?? b) || c', 'Logical(Paren(Logical(a ?? b)) || c)'],
    ['a = b += c', 'Assignment(a = Assignment(b += c))'],
    ['a ? b : c ? d : e = f, g', 'Sequence(Conditional(a b Conditional(c d Assignment(e = f))) g)'],
    ['a, b = 1, c', 'Sequence(a Assignment(b = 1) c)'],
    ['-a++', 'Unary(- Update(++ a))'],
    ['--a.b ** 2', 'Binary(Update(prefix -- Member(a b)) ** 2)'],
    ['typeof a(1) + ~b', 'Binary(Unary(typeof Call(a 1)) + Unary(~ b))'],
    ['a\n++b', 'a; Update(prefix ++ b)'],
    ['a<b>(c)', 'Binary(Binary(a < b) > Paren(c))'],
    ['await a + await b++', 'Binary(Await(a) + Await(Update(++ b)))'],
    ['#a in b && c', 'Logical(Binary(#a in b) && c)'],
    ['(a) += ++(b)', 'Assignment(a += Update(prefix ++ b))'],
  ]);
});

test('each operator keeps its code', () => {
  const rows = (operators, row) => operators.split(' ').map(row);
  prints({}, [
    ...rows('== != === !== < <= > >= + - * / % ** | ^ & << >> >>> in instanceof', (op) => [`a ${op} b`, `Binary(a ${op} b)`]),
    ...rows('= += -= *= /= %= **= <<= >>= >>>= |= ^= &= ||= &&= ??=', (op) => [`a ${op} b`, `Assignment(a ${op} b)`]),
    ...rows('- + ! ~ typeof void delete', (op) => [`${op} a`, `Unary(${op} a)`]),
  ]);
});

test('misused operators', () => {
  const exponent = (what, example) => error(
    `The left-hand side of '**' cannot be an unparenthesized ${what} expression`,
    `Add parentheses to make precedence explicit, for example ${example}.`);
  const mixed = 'Logical expressions and nullish coalescing cannot be mixed';
  const privateName = 'Private names are only valid in property accesses (`obj.#field`) or `in` expressions (`#field in obj`)';
  recovers({}, [
    ['«-a» ** 2', exponent('unary', '`(-x) ** y` or `-(x ** y)`')],
    ['«await a» ** 2', exponent('await', '`(await x) ** y`')],
    ['«a ?? b || c»', mixed],
    ['«a ?? b && c»', mixed],
    ['«a && b ?? c && d»', mixed],
    ['«#a»;', privateName],
    ['1 + «#a» in b', privateName],
    ['super«;»', "'super' must be followed by a call or property access"],
  ]);

  const target = error('Invalid assignment target',
    'The left-hand side of a compound assignment must be a variable or property access');
  const operand = error('Invalid operand for increment/decrement operator',
    "The '++' and '--' operators require a variable or property reference, not a literal or complex expression.");
  fails({}, [
    ['«a + b» = 1', target],
    ['«(f())» += 1', target],
    ['(«f()») = 1', target],
    ['«[a]» += 1', target],
    ['«a?.b.c» = 1', target],
    ['++«a++»', operand],
    ['«(1)»--', operand],
    ['«a?.b»++', operand],
    ['a ? b«;»', expected("Expected ':' after conditional expression consequent",
      'The ternary operator requires a colon (:) to separate the consequent and alternate expressions.')],
    ['a «as» T', error("Unexpected token 'as' in expression",
      'This token cannot be used here. Expected an operator, semicolon, or end of expression.')],
    ['a«!»', common.semicolon],
    ['a, «)»', common.noExpression],
    ['a +«»', common.noExpression],
    ['«<»a/>', common.noExpression],
  ]);
});

test('literals', () => {
  prints(script, [
    ['[1_000, .5e1, 0X1f, 0b101, 0o17, 017, 019, 0x1Fn]', 'Array(1000 5 31 5 15 15 19 0x1Fn)'],
    ["['a\\n\\x41', true, false, null, this]", 'Array("a\\nA" true false null this)'],
    ['[/[/]\\//gi, /=/, a / b / c]', 'Array(/[/]\\//gi /=/ Binary(Binary(a / b) / c))'],
    ['[, a, , ...b,]', 'Array(_ a _ Spread(b))'],
    ['`a${b, c}\\x41${`d${e}`}`', 'Template(`a` Sequence(b c) `A` Template(`d` e ``) ``)'],
    ['a`\\u${b}\r\n`', 'TaggedTemplate(a Template(raw`\\u` b `\n`))'],
  ]);
  spans({}, [['«`«a»${b}«»`»', 'TemplateLiteral', 'TemplateElement', 'TemplateElement']]);
  const { quasis } = parse('`\\n\r\n${a}b`').program.body[0].expression;
  assert.deepEqual(quasis.map(({ raw, tail }) => [raw, tail]), [['\\n\n', false], ['b', true]]);

  recovers({}, [['`a${b}«\\unicode»`', 'Bad escape sequence in untagged template literal']]);
  fails({}, [
    ['`a${b «c»}`', expected("Expected '}' to close template expression", "Template expressions must be closed with '}'")],
    ['`a${b«}»c', error('Unterminated template literal', 'Try adding a closing backtick (`) here to complete the template')],
    ['a = «/=»[/', error('Unterminated regular expression literal',
      'Try adding a closing slash (/) here, optionally followed by flags (g, i, m, etc.)')],
    ['«/»a\\\n/', error('Line terminator not allowed in regular expression literal',
      'Try removing the line break here or escaping it within the regex pattern')],
    ['«‹[›a, b», ', error('Unterminated array', "Add a closing ']' to complete the array.", 'Opened here')],
    ['«‹[›»,', error('Unterminated array', "Add a closing ']' to complete the array.", 'Opened here')],
    ['[a «b»]', expected("Expected ',' or ']' in array", "Add a comma between elements or close the array with ']'.")],
  ]);
});

test('object literals', () => {
  const method = (flags = '', parameters = '') => `Function(expression ${flags}Params${parameters} Body)`;
  prints({}, [
    ['({ a, if: 1, [c]: 2, "d": 3, 4n: 5, ...e, })',
      'Paren(Object(Property(shorthand a a) Property(if 1) Property(computed c 2) Property("d" 3) Property(4n 5) Spread(e)))'],
    ['({ async, get: 1, set() {} })',
      `Paren(Object(Property(shorthand async async) Property(get 1) Property(method set ${method()})))`],
    ['({ get\na() {}, set [b](c) {} })',
      `Paren(Object(Property(get a ${method()}) Property(set computed b ${method('', '(Param(c))')})))`],
    ['({ *a() {}, async *1() {} })',
      `Paren(Object(Property(method a ${method('generator ')}) Property(method 1 ${method('async generator ')})))`],
  ]);
  spans({}, [['(«{ «async *a«() {}»» }»)', 'ObjectExpression', 'ObjectProperty', 'Function']]);

  const setterCount = error('Setter must have exactly one parameter', 'Setters accept exactly one argument.');
  recovers({}, [
    ['({ get a«(...b)» {} })', error('Getter must have no parameters', 'Remove all parameters from the getter.')],
    ['({ set a«()» {}, set a«(b, ...c)» {} })', setterCount, setterCount],
    ['({ set a«(...b)» {} })',
      error('Setter parameter cannot be a rest parameter', 'Replace the rest parameter with a single parameter.')],
    ['({ «#a»: 1 })', 'Private property names are only allowed in class members'],
    ['({ [a«,» b]: 1 })', 'A comma expression in a computed property key must be parenthesized'],
    ['({ «if» })', common.reservedReference],
  ]);

  const separator = expected("Expected ',' or '}' in object", "Add a comma between properties or close the object with '}'.");
  const shorthand = error('Shorthand property must be an identifier',
    "Property keys other than identifiers require an explicit ':' value.");
  fails({}, [
    ['a = «‹{› b: 1»,', error('Unterminated object', "Add a closing '}' to complete the object.", 'Opened here')],
    ['({ a: 1 «b» })', separator],
    ['({ async\n«a»() {} })', separator],
    ['({ get a«:» 1 })', expected("Expected '(' for method definition",
      "Method definitions require a parameter list. Use 'method() {}' syntax.")],
    ['({ «"a"» })', shorthand],
    ['({ [«a»] })', shorthand],
    ['({ [a «}» })', expected("Expected ']' after computed property key")],
    ['({ «+»: 1 })', error("Unexpected token '+' as property key",
      'Property keys must be identifiers, strings, numbers, or computed expressions [expr].')],
  ]);
});

test('parentheses', () => {
  spans({}, [['«( «a, b» )»', 'ParenthesizedExpression', 'SequenceExpression'], ['«(a) += 1»', 'AssignmentExpression']]);
  recovers({}, [['«(a,)»', 'Trailing comma is not allowed in parenthesized expression']]);
  fails({}, [
    ['«()»', 'Empty parentheses are only valid as arrow function parameters'],
    ['(a, «...b»)', 'Rest element is not allowed in parenthesized expression'],
    ['(a«»', expected("Expected ',' or ')' in parenthesized expression", "Add a comma between elements or close with ')'.")],
    ['«‹(›a»,',
      error('Unterminated parenthesized expression', "Add a closing ')' to complete the expression.", 'Opened here')],
  ]);
});

test('member accesses, calls and optional chains', () => {
  prints({}, [
    ['a.if.#b[c, d](e, ...f,)`g`',
      'TaggedTemplate(Call(Member(Member(Member(a if) #b) computed Sequence(c d)) e Spread(f)) Template(`g`))'],
    ['a?.b.c()', 'Chain(Call(Member(Member(a optional b) c)))'],
    ['a?.[0]?.(b)?.#c', 'Chain(Member(Call(Member(a optional computed 0) optional b) optional #c))'],
    ['(a?.b).c = 1', 'Assignment(Member(Paren(Chain(Member(a optional b))) c) = 1)'],
    ['a?.5:b', 'Conditional(a 0.5 b)'],
  ]);
  spans({}, [['««(a)?.b»(«... c»)»', 'ChainExpression', 'MemberExpression', 'SpreadElement']]);
  const template = error('Tagged template expressions are not permitted in an optional chain',
    'Parenthesize the optional chain before the template literal.');
  recovers({}, [['a?.b«`c${»d}`', template], ['a?.«`b`»', template]]);
  fails({}, [
    ['a.«(»', expected("Expected property name after '.'", 'Use an identifier or private identifier (#name) for member access.')],
    ['a‹(›b «c»)', expected("Expected ')' after function arguments",
      "Function calls must end with ')'. Check for missing commas or unclosed parentheses.", 'Opened here')],
    ['a‹[›b«»', expected("Expected ']' after computed property", "Computed member access must end with ']'.", 'Opened here')],
    ['a?.«;»', expected("Expected property name, '[', or '(' after '?.'",
      'Optional chaining must be followed by property access (.x), computed access ([x]), or a call (()).')],
  ]);
});

test('new, import() and meta properties', () => {
  prints({}, [
    ['new a.b[c]`d`(e)(f)', 'Call(New(TaggedTemplate(Member(Member(a b) computed c) Template(`d`)) e) f)'],
    ['new new A(b)(...c)', 'New(New(A b) Spread(c))'],
    ['new A + new async function () {}', 'Binary(New(A) + New(Function(expression async Params Body)))'],
    ['new (import("a")); new super.a', 'New(Paren(Import("a"))); New(Member(super a))'],
    ['import\n(a, b,).c', 'Member(Import(a b) c)'],
    ['import.source(a,), import.defer(a), import.sync(a)', 'Sequence(Import(source a) Import(defer a) Import(sync a))'],
    ['import.meta.url', 'Member(MetaProperty(import meta) url)'],
  ]);
  const newMeta = "The only valid meta property for 'new' is 'new.target'";
  const importMeta = "Expected 'import.meta', 'import.source()', 'import.defer()', or 'import.sync()'";
  recovers({}, [
    ['new.«a»', newMeta],
    ['new.«t\\u0061rget»', newMeta],
    ['new «super»()', error("'super' cannot be used as the target of 'new'",
      "Call the parent constructor with 'super()', or construct a parent member with 'new super.prop()'.")],
    ['new «import("a").b`c`»', error("Dynamic import cannot be used as the target of 'new'",
      'Parenthesize the import call if its result should be constructed')],
    ['new a«?.»b()', 'Optional chaining is not allowed in new expression'],
    ['import.«a»', importMeta],
    ['import.«m\\u0065ta»', importMeta],
    ['import.defer«;»', expected("Expected '(' after import")],
  ]);
  fails({}, [
    ['new.«;»', newMeta, { ...expected("Expected an identifier name after '.'"), at: 0 }],
    ['new A‹(›b«;»', expected("Expected ')' after constructor arguments", "Constructor calls must end with ')'.", 'Opened here')],
    ['new «-»a', common.noExpression],
    ['a = import«;»', "'import' keyword is not allowed here"],
    ['import(«)»', common.noExpression],
    ['import(a, b, «c»)', expected("Expected ')' after import()", "Dynamic import call must end with ')'")],
  ]);
});

test('`in` is an operator again inside anything that nests in the head of a for loop', () => {
  const nested = ['(a in b)', '[a in b]', '{ c: a in b }', '{ [a in b]: c }', 'c(a in b)', 'c[a in b]', 'new C(a in b)',
    'import(a in b)', '`${a in b}`', 'c ? a in b : d', '() => { a in b }', 'function (c = a in b) {}',
    'class { [a in b] = a in b; static { a in b } }'];
  accepts(script, nested.map((expression) => `for (x = ${expression};;);`));
  prints(script, [['for (var a = () => b ? c : d in e);',
    'ForIn(Var(var Declarator(a Arrow(Params Conditional(b c d)))) e Empty)']]);
});
