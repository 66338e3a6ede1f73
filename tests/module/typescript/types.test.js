'use strict';

// The type grammar: trees, spans and diagnostics.

const { test } = require('node:test');
const { prints, spans } = require('../../support');
const { error, expected, fails, recovers, common } = require('../../support/syntax_errors');

const ts = { lang: 'ts' };
const inAlias = (rows) => rows.map(([type, ...rest]) => [`type T = ${type}`, ...rest]);
const printsTypes = (rows) =>
  prints(ts, inAlias(rows).map(([source, tree]) => [source, `TsTypeAliasDeclaration(T ${tree})`]));

const noType = expected('Expected a type');
// Each type that a hard error passes through adds its own report, at the same token.
const noTypeAgain = { ...noType, at: 0 };

test('operators bind from postfix forms up to function types', () => {
  printsTypes([
    ['A | B & C[]', 'TsUnionType(Ref(A) TsIntersectionType(Ref(B) TsArrayType(Ref(C))))'],
    ['A & B | C', 'TsUnionType(TsIntersectionType(Ref(A) Ref(B)) Ref(C))'],
    ['| & A', 'TsUnionType(TsIntersectionType(Ref(A)))'],
    ['& A | & B', 'TsUnionType(TsIntersectionType(Ref(A)) TsIntersectionType(Ref(B)))'],
    ['keyof A[K] | B', 'TsUnionType(TsTypeOperator(keyof TsIndexedAccessType(Ref(A) Ref(K))) Ref(B))'],
    ['readonly (unique symbol)[]',
      'TsTypeOperator(readonly TsArrayType(TsParenthesizedType(TsTypeOperator(unique TsSymbol))))'],
    ['() => A | B', 'TsFunctionType(Params :TsUnionType(Ref(A) Ref(B)))'],
    ['A | B extends C ? D : E extends F ? G : H',
      'TsConditionalType(TsUnionType(Ref(A) Ref(B)) Ref(C) Ref(D) TsConditionalType(Ref(E) Ref(F) Ref(G) Ref(H)))'],
    ['A![]?', 'TsJsDocNullableType(TsArrayType(TsJsDocNonNullableType(Ref(A) postfix)) postfix)'],
    ['!A[]', 'TsArrayType(TsJsDocNonNullableType(Ref(A)))'],
    ['?A[]', 'TsJsDocNullableType(TsArrayType(Ref(A)))'],
    ['A<?>', 'Ref(A TypeArgs(TsJsDocUnknownType))'],
  ]);
});

test('a word is a keyword or a name by what follows it', () => {
  printsTypes([
    ['string.if.A', 'Ref(TsQualifiedName(TsQualifiedName(string if) A))'],
    ['\\u0073tring', 'Ref(string)'],
    ['intrinsic', 'TsIntrinsic'],
    ['intrinsic.A', 'Ref(TsQualifiedName(intrinsic A))'],
    ['[intrinsic, abstract, asserts]', 'TsTupleType(Ref(intrinsic) Ref(abstract) Ref(asserts))'],
    ['this is A', 'TsTypePredicate(TsThisType :Ref(A))'],
    ['() => asserts this', 'TsFunctionType(Params :TsTypePredicate(asserts TsThisType))'],
    ['() => asserts a is A', 'TsFunctionType(Params :TsTypePredicate(asserts a :Ref(A)))'],
    ['() => readonly is A', 'TsFunctionType(Params :TsTypePredicate(readonly :Ref(A)))'],
  ]);
});

test('literals, queries and imports', () => {
  printsTypes([
    ['[-1, 1n, true, `a`]',
      'TsTupleType(TsLiteralType(Unary(- 1)) TsLiteralType(1n) TsLiteralType(true) TsLiteralType(Template(`a`)))'],
    ['`a${B<C>}d${E}`', 'TsTemplateLiteralType(`a` Ref(B TypeArgs(Ref(C))) `d` Ref(E) ``)'],
    ['typeof this.a<B>', 'TsTypeQuery(TsQualifiedName(this a) TypeArgs(Ref(B)))'],
    // A query names a value, and may name it with any word.
    ['typeof default.if', 'TsTypeQuery(TsQualifiedName(default if))'],
    ['typeof import("m",)<A>', 'TsTypeQuery(TsImportType("m" TypeArgs(Ref(A))))'],
    ['import("m", {},).A.B<C>', 'TsImportType("m" options:Object TsQualifiedName(A B) TypeArgs(Ref(C)))'],
  ]);
});

test('tuple elements', () => {
  printsTypes([
    ['[A?, ...B,]', 'TsTupleType(TsOptionalType(Ref(A)) TsRestType(Ref(B)))'],
    ['[a?: A, string\n: B?]',
      'TsTupleType(TsNamedTupleMember(a optional Ref(A)) TsNamedTupleMember(string TsOptionalType(Ref(B))))'],
    ['[...if: A]', 'TsTupleType(TsRestType(TsNamedTupleMember(if Ref(A))))'],
    ['[a: ...A]', 'TsTupleType(TsNamedTupleMember(a TsRestType(Ref(A))))'],
  ]);
});

test('a parenthesis opens parameters or a type', () => {
  printsTypes([
    ['(a)', 'TsParenthesizedType(Ref(a))'],
    ['(a) => B', 'TsFunctionType(Params(Param(a)) :Ref(B))'],
    ['(this: A, b?, ...c) => D',
      'TsFunctionType(TsThisParameter(:Ref(A)) Params(Param(b optional) RestParam(c)) :Ref(D))'],
    ['([a])', 'TsParenthesizedType(TsTupleType(Ref(a)))'],
    ['([a, , b = 1]) => C', 'TsFunctionType(Params(Param(ArrayPattern(a _ AssignmentPattern(b 1)))) :Ref(C))'],
    ['({ a: string })', 'TsParenthesizedType(TsTypeLiteral(TsPropertySignature(a :TsString)))'],
    ['({ [a + 1]: b }: C) => D',
      'TsFunctionType(Params(Param(ObjectPattern(BindingProperty(computed Binary(a + 1) b)) :Ref(C))) :Ref(D))'],
    ['abstract new <A>() => A', 'TsConstructorType(abstract TypeParams(TypeParam(A)) Params :Ref(A))'],
  ]);
});

test('`extends` after `infer` is a constraint unless it begins a conditional type', () => {
  printsTypes([
    ['[infer A extends B]', 'TsTupleType(TsInferType(TypeParam(A extends:Ref(B))))'],
    ['X extends infer A extends B ? C : D',
      'TsConditionalType(Ref(X) TsInferType(TypeParam(A extends:Ref(B))) Ref(C) Ref(D))'],
    ['infer A extends B ? C : D', 'TsConditionalType(TsInferType(TypeParam(A)) Ref(B) Ref(C) Ref(D))'],
  ]);
});

test('members of object types', () => {
  printsTypes([
    ['readonly a?: A', 'TsPropertySignature(readonly a optional :Ref(A))'],
    ['readonly\na', 'TsPropertySignature(readonly) TsPropertySignature(a)'],
    ['get\na(), set [b](c); get<A>()',
      'TsMethodSignature(get a Params) TsMethodSignature(set computed b Params(Param(c))) ' +
        'TsMethodSignature(get TypeParams(TypeParam(A)) Params)'],
    ['new\n(): A; new?()', 'TsConstructSignatureDeclaration(Params :Ref(A)) TsMethodSignature(new optional Params)'],
    ['a: A\n<B>(): C',
      'TsPropertySignature(a :Ref(A)) TsCallSignatureDeclaration(TypeParams(TypeParam(B)) Params :Ref(C))'],
    ['a: A\n[b]: B', 'TsPropertySignature(a :Ref(A)) TsPropertySignature(computed b :Ref(B))'],
    ['a: A\nextends: B', 'TsPropertySignature(a :Ref(A)) TsPropertySignature(extends :Ref(B))'],
    ['a(): b\nis: C', 'TsMethodSignature(a Params :Ref(b)) TsPropertySignature(is :Ref(C))'],
    ['readonly [k: A]: B', 'TsIndexSignature(readonly TsIndexSignatureParameter(k :Ref(A)) :Ref(B))'],
  ].map(([members, trees]) => [`{ ${members} }`, `TsTypeLiteral(${trees})`]));
  printsTypes([
    ['{ [K in A] }', 'TsMappedType(K Ref(A))'],
    ['{ readonly [K in A]?: B, }', 'TsMappedType(readonly K Ref(A) ? Ref(B))'],
    ['{ +readonly [K in A as N]-?: B; }', 'TsMappedType(+readonly K Ref(A) as:Ref(N) -? Ref(B))'],
  ]);
});

test('spans of types', () => {
  spans(ts, inAlias([
    ['«| «& A»»;', 'TsUnionType', 'TsIntersectionType'],
    ['A«<B«<C«<D>»>»>»;', ...Array(3).fill('TsTypeParameterInstantiation')],
    ['A«<«<B>»() => B>»', 'TsTypeParameterInstantiation', 'TsTypeParameterDeclaration'],
    ['«abstract new () «=> A»»;', 'TsConstructorType', 'TsTypeAnnotation'],
    ['() => «a is «B»»;', 'TsTypePredicate', 'TsTypeAnnotation'],
    ['[«infer «A extends B»», «C?», «...«d: D»»]', 'TsInferType', 'TsTypeParameter', 'TsOptionalType', 'TsRestType',
      'TsNamedTupleMember'],
    ['{ «readonly a ;» «get b(): B,» «new ()» }', 'TsPropertySignature', 'TsMethodSignature',
      'TsConstructSignatureDeclaration'],
  ]));
});

test('hard errors in types', () => {
  const inType = ([source, first]) => [source, first, noTypeAgain];
  const qualifiedName = expected("Expected an identifier after '.'", 'A qualified name must end with an identifier');
  const unclosedAngle = (list) =>
    expected(`Expected '>' to close a type ${list} list`, "Each '<' in a type must be matched by a '>'");
  fails(ts, inAlias([
    ['«;»', noType],
    ['«-»a', noType],
    ['(A | «)»', noType, noTypeAgain],
    ['A<B[«;»', noType, noTypeAgain, noTypeAgain],
    ['(a: A) «B»', expected("Expected '=>' in function type", "A function type is written '(params) => ReturnType'")],
    ['new «(this: A)» => B', "A 'this' parameter is not allowed here"],
    ['<A «B»>() => C', unclosedAngle('parameter')],
    ...[
      ['A<B«;»', unclosedAngle('argument')],
      ['A.«"b"»', qualifiedName],
      ['import("m").«;»', qualifiedName],
      ['typeof «1»', common.noIdentifier],
      ['A[B«;»',
        expected("Expected ']' to close an indexed access type", "Each '[' in a type must be matched by a ']'")],
      ['(A«;»', expected("Expected ')' to close a parenthesized type", "Each '(' in a type must be matched by a ')'")],
      ['[A «B»]', expected("Expected ']' to close a tuple type", "Each '[' in a tuple type must be matched by a ']'")],
      ['`${A «B»}`', expected("Expected '}' to close template type interpolation",
        "Template type interpolations must be closed with '}'")],
      ['import «"m"»',
        expected("Expected '(' after 'import' in an import type", `An import type is written 'import("module").Foo'`)],
      ['import("m"«;»',
        expected("Expected ')' to close an import type", "An import type's argument list must end with ')'")],
      ['{ a; «»', expected("Expected '}' to close an object-type body", "Each '{' in a type must be matched by a '}'")],
      ['{ a «b» }', expected("Expected ';', ',', or newline between type members",
        "Separate type members with ';', ',', or a newline, or close the block with '}'")],
      ['{ [a «}»', expected("Expected ']' to close a computed property key", "A computed property key is written '[expr]'")],
      ['{ «%»: A }', error("Unexpected token '%' as signature key",
        'Signature keys must be identifiers, strings, numbers, or computed expressions [expr].')],
      ['{ [a«,» b: B]: C }', expected("Expected ':' after index signature parameter name",
        "Each index signature parameter requires a type: '[k: string]'")],
      ['{ [a: A «}»', expected("Expected ']' to close an index signature parameter list",
        "An index signature is written '[name: KeyType]: ValueType'")],
      ['{ [a: A] «}»', expected("Expected ':' after index signature parameters",
        "An index signature requires a value type: '[k: string]: number'")],
      ['{ [K in A «}»',
        expected("Expected ']' to close a mapped type parameter", "A mapped type parameter must be closed with ']'")],
      ['{ [K in A]+«:» B }', expected("Expected '?' after '+' or '-' in a mapped type",
        "Mapped type '+' and '-' modifiers can only decorate 'readonly' or '?'")],
      ['{ [K in A]: B; «c» }',
        expected("Expected '}' to close a mapped type", "Each '{' in a mapped type must be matched by a '}'")],
    ].map(inType),
  ]));
});

test('soft errors in types', () => {
  const conditional = (mark) =>
    expected(`Expected '${mark}' in a conditional type`, "A conditional type is written 'T extends U ? X : Y'");
  recovers(ts, inAlias([
    ['A extends B «C» «D»', conditional('?'), conditional(':')],
    ['A<«if», ((«for»)), (const)>', noType, noType],
    ['[«default»: A]', noType],
    ['A<«>»', 'A type argument list cannot be empty'],
    ['<«>»() => A', 'A type parameter list cannot be empty'],
    ['<const «const» A, out «in» B>() => A', "Duplicate 'const' modifier on type parameter",
      "'in' modifier must precede 'out' modifier."],
    ['{ set a(b)«: C» }', "A 'set' accessor cannot have a return type annotation"],
    ['{ [«]»: A }', 'An index signature must have exactly one parameter'],
    ['{ [a: A«,» b: B,]: C }', 'An index signature must have exactly one parameter and no trailing comma'],
    ['intrinsic«<»A> | B', expected('Expected a semicolon after an intrinsic type')],
    ['A «\\u0065xtends» B ? C : D', common.escapedKeyword],
  ]));
});
