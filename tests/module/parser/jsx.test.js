'use strict';

const { test } = require('node:test');
const { accepts, prints, spans } = require('../../support');
const { error, expected, fails, recovers } = require('../../support/syntax_errors');

const jsx = { lang: 'jsx' };
const tsx = { lang: 'tsx' };

const selfClosing = (inside) => `JsxElement(JsxOpeningElement(${inside} selfClosing))`;
const element = (name, children) => `JsxElement(JsxOpeningElement(${name}) ${children} JsxClosingElement(${name}))`;
const fragment = (children) => `JsxFragment(JsxOpeningFragment ${children} JsxClosingFragment)`;

test('tags', () => {
  prints(jsx, [
    ['< a-b />', selfClosing('a-b')],
    ['<this.é.if/>', selfClosing('JsxMember(JsxMember(this é) if)')],
    ['<a:b c:d e-f/>', selfClosing('JsxNamespacedName(a b) JsxAttribute(JsxNamespacedName(c d)) JsxAttribute(e-f)')],
    ['<a b="\\" c=\'&lt;\n>\'/>', selfClosing('a JsxAttribute(b "\\\\") JsxAttribute(c "&lt;\\n>")')],
    ['<a b={c = d} {...e} f-g/>',
      selfClosing('a JsxAttribute(b JsxExpressionContainer(Assignment(c = d))) JsxSpreadAttribute(e) JsxAttribute(f-g)')],
    ['<a b=<c/> d-e=<>f</>/>', selfClosing(`a JsxAttribute(b ${selfClosing('c')}) JsxAttribute(d-e ${fragment('JsxText("f")')})`)],
    ['<a/> / 2', `Binary(${selfClosing('a')} / 2)`],
  ]);
  prints(tsx, [
    ['<A<B<C>> d-e/>', selfClosing('A TypeArgs(Ref(B TypeArgs(Ref(C)))) JsxAttribute(d-e)')],
    ['<A<B>>=</A>', 'JsxElement(JsxOpeningElement(A TypeArgs(Ref(B))) JsxText("=") JsxClosingElement(A))'],
  ]);
  spans(jsx, [['««<a «b = "c"» «{ ...d }» >»e«< /a >»» ',
    'JsxElement', 'JsxOpeningElement', 'JsxAttribute', 'JsxSpreadAttribute', 'JsxClosingElement']]);
  accepts(jsx, ['for (a = <b c={d in e} {...d in e}>{d in e}</b>;;);', 'new <a/>', '<a.b></a . b>', '<a:b></a : b>']);
});

test('children', () => {
  prints(jsx, [
    ['<a>> b } &amp; // "c\n</a>', element('a', 'JsxText("> b } &amp; // \\"c\\n")')],
    ['<a><b/>\'<c>/*</c>`</a>', element('a', `${selfClosing('b')} JsxText("'") ${element('c', 'JsxText("/*")')} JsxText("\`")`)],
    ['<>{}{a, b}"{...c}<> </></>', fragment('JsxExpressionContainer(JsxEmpty) JsxExpressionContainer(Sequence(a b)) ' +
      `JsxText("\\"") JsxSpreadChild(c) ${fragment('JsxText(" ")')}`)],
  ]);
  spans(jsx, [['«< >»«{« /* a */ »}»« é »«<b/>» «</ >»',
    'JsxOpeningFragment', 'JsxExpressionContainer', 'JsxEmptyExpression', 'JsxText', 'JsxElement', 'JsxClosingFragment']]);
});

test('soft errors', () => {
  const mismatch = ([opening, closing]) => [`<‹${opening}›></«${closing}»>`,
    error(`Expected closing tag for '<${opening}>' but found '</${closing}>'`,
      'JSX opening and closing tags must have matching names', 'opening tag')];
  recovers(jsx, [
    ...[['a', 'b'], ['a.b', 'a.c'], ['a.c', 'b.c'], ['a.b', 'b'], ['a:b', 'a.b'], ['a:b', 'a:c'], ['a:c', 'b:c']].map(mismatch),
    ['<a b=«{ }»/>', error('JSX attribute value cannot be an empty expression',
      'Replace {} with a valid expression or remove the braces to use a string literal')],
  ]);
  recovers(tsx, [['new «<a/>»', 'JSX expressions must be parenthesized in this position in TypeScript']]);
});

test('hard errors', () => {
  const noName = expected('Expected JSX element name', 'JSX element names must start with a valid identifier');
  const openTag = expected("Expected '>' to close JSX opening element", "Add '>' to close the JSX tag");
  const openExpression = expected("Expected '}' to close JSX expression", "Add '}' to close the expression");
  fails(jsx, [
    ['<«1»/>', noName],
    ['<a></«>»', noName],
    ['<a:«/»>', expected("Expected identifier after ':' in namespaced element name",
      "Namespaced element names must have the form 'namespace:name'")],
    ['<a.«/»>', expected("Expected identifier after '.' in JSX member expression",
      "Member expressions in JSX must have the form 'object.property'")],
    ['<a b:«/»>', expected("Expected identifier after ':' in namespaced attribute",
      "Namespaced attributes must have the form 'namespace:name'")],
    ['<a:b«.»c/>', openTag],
    ['<a«<»B>/>', openTag],
    ['<a /«»', openTag],
    ['<a {«b»}/>', expected("Expected '...' after '{' in JSX spread", "Add '...' to spread the expression")],
    ['<a {...b«,» c}/>', expected("Expected '}' to close JSX spread", "Add '}' to close the spread expression")],
    ['<a>{...b «c»}</a>', expected("Expected '}' to close JSX spread", "Add '}' to close the expression")],
    ['<a b={c«,» d}/>', openExpression],
    ['<a>{b «c»}</a>', openExpression],
    ['<a b=«1»/>', expected('Expected string literal or JSX expression for attribute value',
      'JSX attribute values must be either a string literal (e.g. "value") or an expression in braces (e.g. {expression})')],
    ['<a>b«»', expected("Expected '</' to close the JSX element", 'Add a closing tag to match the opening element')],
    ['<a></a «b»>', expected("Expected '>' to close JSX closing element", "Add '>' to complete the closing tag")],
    ['<>a«»', expected("Expected '/' in JSX closing fragment", "Add '/' to close the fragment")],
    ['<></«a»>', expected("Expected '>' to close JSX closing element", "Add '>' to complete the fragment closing tag")],
    ['<a«\\»u0062/>', error('JSX tag names cannot contain escape sequences',
      'Remove the escape sequence and use the literal character instead')],
  ]);
});
