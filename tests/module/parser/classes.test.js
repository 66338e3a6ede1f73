'use strict';

const { test } = require('node:test');
const { prints, spans } = require('../../support');
const { error, expected, fails, recovers, common } = require('../../support/syntax_errors');

const inClass = (rows) => rows.map(([members, ...rest]) => [`class A { ${members} }`, ...rest]);

test('class heads', () => {
  prints({}, [
    ['class A extends b.c() { ;; } (d)', 'Class(A extends:Call(Member(b c)) ClassBody); Paren(d)'],
    ['(class extends (a, b) {})', 'Paren(Class(expression extends:Paren(Sequence(a b)) ClassBody))'],
    ['class A extends new B {}', 'Class(A extends:New(B) ClassBody)'],
  ]);
  recovers({}, [
    ['class «{»}', 'Class declaration requires a name'],
    ['class «if» {}', common.reservedBinding],
    ['if (a) «class B» {}', error('Class declarations are not allowed in single-statement contexts',
      'Wrap the class declaration in a block: { class C {} }')],
  ]);
  const noBody = expected("Expected '{' to start class body", 'Class body must be enclosed in braces: class Name { ... }');
  fails({}, [
    ['class A extends b «+» c {}', noBody],
    ['class A «implements» B {}', noBody],
    ['class A { b«»', expected("Expected '}' to close class body",
      "Add a closing brace '}' to complete the class, or check for unbalanced braces inside.")],
  ]);
});

test('a modifier word is the key unless another key follows it', () => {
  const value = (flags = '') => `Function(expression ${flags}Params Body)`;
  prints({}, inClass([
    ['constructor() {} "constructor"() {}', `Method(constructor constructor ${value()}) Method(constructor "constructor" ${value()})`],
    ['static constructor() {} ["constructor"]() {}',
      `Method(static constructor ${value()}) Method(computed "constructor" ${value()})`],
    ['static async *#a() {}', `Method(static #a ${value('async generator ')})`],
    ['static() {} static static; get = 1', `Method(static ${value()}) Field(static static) Field(get 1)`],
    ['static\nget\n1() {}', `Method(static get 1 ${value()})`],
    ['async\na() {}', `Field(async) Method(a ${value()})`],
    ['get\n*a() {}', `Field(get) Method(a ${value('generator ')})`],
    ['accessor [a] = 1; accessor\nb', 'Field(accessor computed a 1) Field(accessor) Field(b)'],
    ['static\nstatic\na', 'Field(static static) Field(a)'],
    ['public\na', 'Field(public) Field(a)'],
    ['static { "a"; new.target }', 'StaticBlock("a" MetaProperty(new target))'],
  ]).map(([source, members]) => [source, `Class(A ClassBody(${members}))`]));
  spans({}, inClass([
    ['«@a static b«() {}»» ;', 'MethodDefinition', 'Function'],
    ['«a = 1 ;» «b»\n«static {}»', 'PropertyDefinition', 'PropertyDefinition', 'StaticBlock'],
  ]));
});

test('errors in class members', () => {
  const conflict = 'Duplicate or incompatible class member modifier';
  recovers({}, inClass([
    ['static «static» a', conflict],
    ['get «set» a(b) {} async «get» c() {}', conflict, conflict],
    ['«#constructor»() {}', "Classes can't have a private field named '#constructor'"],
    ['static «"constructor"»', "Classes may not have a field named 'constructor'"],
    ['get «constructor»() {}', "Constructor can't have get/set modifier"],
    ['async *««constructor»»() {}', 'Constructor cannot be async', 'Constructor cannot be a generator'],
    ['get static *«a»() {} set static *«b»(c) {}', 'Getter cannot be a generator', 'Setter cannot be a generator'],
    ['get a«(b)» {}', error('Getter must have no parameters', 'Remove all parameters from the getter.')],
    ['«@a» @b static {}', 'Decorators cannot be applied to static blocks'],
    ['«async »static {}', 'Static blocks cannot have modifiers'],
  ]));
  const unterminated = expected("Expected ';' after class field", 'Add a semicolon after the field declaration.');
  fails({}, [
    ...inClass([
      ['a = 1 «b»', unterminated],
      ['get «*»a() {}', unterminated],
      ['st\\u0061tic «a»', unterminated],
      ['[a«,» b]', expected("Expected ']' after computed property key")],
      ['«,»', error("Unexpected token ',' as class element key",
        'Class element keys must be identifiers, strings, numbers, private identifiers (#name), or computed expressions [expr].')],
      ['accessor a«(») {}',
        error('Accessor properties cannot be methods', 'Remove the parentheses to declare an auto-accessor field.')],
      ['a()«;»', expected("Expected '{' to start method body")],
      ['async a «=» 1', expected("Expected '(' for method definition",
        "Method definitions require a parameter list. Use 'method() {}' syntax.")],
      ['get a «=» 1', expected("Expected '(' for getter/setter definition",
        "Getters and setters require parentheses. Use 'get prop() {}' or 'set prop(value) {}' syntax.")],
    ]),
    ['class A { static { b«»', expected("Expected '}' to close static block")],
  ]);
});

test('decorators', () => {
  prints({}, [
    ['@a.#b(c) @(d[0]) @e?.f[0] class A {}', 'Class(Decorator(Call(Member(a #b) c)) Decorator(Paren(Member(d computed 0))) ' +
      'Decorator(Chain(Member(Member(e optional f) computed 0))) A ClassBody)'],
    ['class A { @a [b] }', 'Class(A ClassBody(Field(Decorator(a) computed b)))'],
    ['(@a class {})', 'Paren(Class(Decorator(a) expression ClassBody))'],
  ]);
  spans({}, [['««@a» class A {}»', 'Class', 'Decorator'], ['(«@a class {}»)', 'Class']]);
  fails({}, [
    ['@a «function» f() {}', expected("Expected 'class' keyword")],
    ['@a «abstract» class A {}', expected("Expected 'class' keyword")],
  ]);
});
