'use strict';

// TypeScript's own declarations, and what it adds to functions and classes.

const { test } = require('node:test');
const { accepts, prints, spans } = require('../../support');
const { error, expected, fails, recovers, common } = require('../../support/syntax_errors');

const ts = { lang: 'ts' };
const inClass = (rows) => rows.map(([members, trees]) => [`class A { ${members} }`, `Class(A ClassBody(${trees}))`]);

test('declarations', () => {
  prints(ts, [
    ['declare type A<const in out B extends C = D, in out,> = E',
      'TsTypeAliasDeclaration(declare A TypeParams(TypeParam(const in out B extends:Ref(C) default:Ref(D)) ' +
        'TypeParam(in out)) Ref(E))'],
    ['interface A extends B, C.D<E> {}',
      'TsInterfaceDeclaration(A TsInterfaceHeritage(B) TsInterfaceHeritage(Member(C D) TypeArgs(Ref(E))) ' +
        'TsInterfaceBody)'],
    ['declare const enum A { if, "b" = 1, [`c`], }',
      'TsEnumDeclaration(declare const A TsEnumBody(TsEnumMember(if) TsEnumMember("b" 1) ' +
        'TsEnumMember(computed Template(`c`))))'],
    ['namespace A.B.C { "use strict"; await }',
      'TsModuleDeclaration(namespace TsQualifiedName(TsQualifiedName(A B) C) TsModuleBlock(Directive(use strict) ' +
        'await))'],
    ['declare module "m" with { a: "b" }\nc',
      'TsModuleDeclaration(declare module "m" TsTypeLiteral(TsPropertySignature(a :TsLiteralType("b")))); c'],
    ['global\n{}', 'TsGlobalDeclaration(global TsModuleBlock)'],
    ['declare const a: A; let b!: B',
      'Var(declare const Declarator(a :Ref(A))); Var(let Declarator(b definite :Ref(B)))'],
    ['declare import a = b.c', 'TsImportEqualsDeclaration(a TsQualifiedName(b c))'],
    ['declare async function a(...b,)\nfunction c<D>(this): E;',
      'TsFunction(declare async a Params(RestParam(b))); TsFunction(c TypeParams(TypeParam(D)) ' +
        'TsThisParameter Params :Ref(E))'],
    ['declare abstract class A<B> extends C<D> implements E {}',
      'Class(declare abstract A TypeParams(TypeParam(B)) extends:C TypeArgs(Ref(D)) TsClassImplements(E) ClassBody)'],
    ['@a declare class B extends C<D>\n{}', 'Class(Decorator(a) declare B extends:C TypeArgs(Ref(D)) ClassBody)'],
    ['@a declare abstract class B {}', 'Class(Decorator(a) declare abstract B ClassBody)'],
    ['(class implements A {})', 'Paren(Class(expression TsClassImplements(A) ClassBody))'],
  ]);
});

test('the words that begin declarations are names elsewhere', () => {
  prints(ts, [
    ['type\nA = 1', 'type; Assignment(A = 1)'],
    ['declare\nlet a', 'declare; Var(let Declarator(a))'],
    ['abstract\nclass A {}', 'abstract; Class(A ClassBody)'],
    ['namespace\nA\n{}', 'namespace; A; Block'],
    ['module.a = global in type', 'Assignment(Member(module a) = Binary(global in type))'],
  ]);
});

test('class members', () => {
  prints(ts, inClass([
    ['declare readonly static private a?: B; c!',
      'Field(declare private static readonly a optional :Ref(B)) Field(c definite)'],
    ['protected abstract override a?<B>(): C',
      'TsMethod(protected abstract override a optional TsFunction(TypeParams(TypeParam(B)) Params :Ref(C)))'],
    ['public\nreadonly: A', 'Field(public) Field(readonly :Ref(A))'],
    ['static [k: A]: B\nc', 'TsIndexSignature(static TsIndexSignatureParameter(k :Ref(A)) :Ref(B)) Field(c)'],
    ['constructor(@a private readonly b?, readonly)',
      'TsMethod(constructor constructor TsFunction(Params(TsParameterProperty(Decorator(a) ' +
        'private readonly Param(b optional)) Param(readonly))))'],
  ]));
});

test('spans of declarations', () => {
  spans(ts, [
    ['«declare type A = B ;» c', 'TsTypeAliasDeclaration'],
    ['«const enum A «{ [«"b"]», [«"c"] = 1» }»»', 'TsEnumDeclaration', 'TsEnumBody', 'TsEnumMember', 'TsEnumMember'],
    ['«module "a";» «module "b"»\nc', 'TsModuleDeclaration', 'TsModuleDeclaration'],
    ['export «declare function a«()»«: B»;»', 'TsFunction', 'FormalParameters', 'TsTypeAnnotation'],
    ['class A { «static [«k: B»]: C,» «d«<E>();»» }', 'TsIndexSignature', 'TsIndexSignatureParameter',
      'TsMethodDefinition', 'TsFunction'],
    ['class A { constructor(«@b public «c: D = 1»») {} }', 'TsParameterProperty', 'FormalParameter'],
  ]);
});

test('hard errors in declarations', () => {
  const memberName = error("Unexpected token '<token>' as enum member name",
    'Enum member names must be identifiers, string literals, or no-substitution templates.');
  fails(ts, [
    ['type A «B»', expected("Expected '=' in type alias declaration", "A type alias is written 'type Foo = Bar'")],
    ['type A = B «C»', common.semicolon],
    ['function a() «b»', common.semicolon],
    ['declare module "m" «a»', common.semicolon],
    ['interface A «;»',
      expected("Expected '{' to start an interface body", "An interface body is written '{ member1; member2 }'")],
    ['interface A extends B.«{»}', expected("Expected property name after '.'",
      'Use an identifier or private identifier (#name) for member access.')],
    ['enum A «;»', expected("Expected '{' to start an enum body", "An enum body is written '{ A, B = 1 }'")],
    ['enum A { b «c» }',
      expected("Expected '}' to close an enum body", "Each '{' in an enum must be matched by a '}'")],
    ['enum A { «1» }', memberName],
    ['enum A { [«b»] }', memberName],
    ['enum A { ["b" «}»', expected("Expected ']' to close a computed enum member name",
      `A computed enum member name is written '["name"]'`)],
    ['namespace A { «»',
      expected("Expected '}' to close a module body", "Each '{' in a module must be matched by a '}'")],
    ['module "m" with «;»', expected("Expected '{' after 'with' in module attributes")],
    ['function a(this «b») {}', expected("Expected ',' after this parameter")],
    ['class A { [k: string]: any «b» = 1 }',
      expected("Expected ';' after class field", 'Add a semicolon after the field declaration.')],
  ]);
});

test('soft errors in declarations', () => {
  recovers(ts, [
    ['enum A { «`b`» }', 'Template literal enum member names must be computed'],
    ['interface A extends B, «{»}', expected("Expected a heritage type after ','")],
    ['namespace A«;»', expected("Expected '{' to start a module body", "A module body is written '{ <statements> }'")],
    ['module "m" with { a: "b", «c?: "d",» e: 1 }', 'Invalid import attribute in module declaration'],
    ['module "m" with { «"resolution-mode": "import"» }', 'Invalid import attribute in module declaration'],
    ['declare namespace A { function b(c = «1») «{»} } function d(e = 1) {}',
      'A parameter initializer is only allowed in a function or constructor implementation',
      'An implementation cannot be declared in ambient contexts'],
    ['class A extends B«,» implements C {}', 'A class extends clause cannot have a trailing comma'],
    ['class A { public «private» «const» b }', 'Duplicate or incompatible class member modifier',
      'Invalid class member modifier'],
    ['class A { «b»!() {} }',
      error('Method cannot have a definite assignment assertion', "Remove the '!' or declare a property instead.")],
    ['class A { constructor(«this») {} }', "A 'this' parameter is not allowed here"],
    ['«d\\u0065clare» «typ\\u0065» A = B', common.escapedKeyword, common.escapedKeyword],
  ]);
});

test('a declaration file is ambient throughout', () => {
  recovers({ lang: 'dts' }, [['function a() «{»}', 'An implementation cannot be declared in ambient contexts']]);
  accepts({ lang: 'dts' }, ['export const a: B;']);
});
