'use strict';

const { test } = require('node:test');
const { accepts, prints, spans } = require('../../support');
const { error, expected, fails, recovers, common } = require('../../support/syntax_errors');

const script = { sourceType: 'script' };

test('control flow', () => {
  prints(script, [
    ['if (a) if (b) c; else d', 'If(a If(b c d))'],
    ['while (a) { break; continue b }', 'While(a Block(Break Continue(b)))'],
    ['do a; while (b) c', 'DoWhile(a b); c'],
    ['with (a) debugger', 'With(a Debugger)'],
    ['switch (a) { case b, c: default: d; e }', 'Switch(a SwitchCase(test:Sequence(b c)) SwitchCase(d e))'],
    ['try {} catch ([a]) {} finally { b }', 'Try(Block CatchClause(ArrayPattern(a) Block) Block(b))'],
    ['try {} catch { throw a, b }', 'Try(Block CatchClause(Block(Throw(Sequence(a b)))))'],
    ['a: async: let: using: ;', 'Labeled(a Labeled(async Labeled(let Labeled(using Empty))))'],
    ['if (a) function f() {}', 'If(a Function(f Params Body))'],
  ]);
  spans(script, [
    ['«do; while (a) ;»', 'DoWhileStatement'],
    ['switch (a) { «case b:» «default: c;» }', 'SwitchCase', 'SwitchCase'],
    ['«try {} «catch {}»» ', 'TryStatement', 'CatchClause'],
    ['««a»: «(b)»»\n', 'LabeledStatement', 'LabelIdentifier', 'ExpressionStatement'],
  ]);
  recovers(script, [
    ['try {} «a»', 'Try statement requires catch or finally clause'],
    ['throw\n«a»', 'Illegal newline after throw'],
    ['break «if»', common.reservedLabel],
    ['try {} catch («in») {}', common.reservedBinding],
  ]);

  const heads = [
    ['if', 'if', 'if condition'], ['while', 'while', 'while condition'], ['do; while', 'while', 'while condition'],
    ['with', 'with', 'with expression'], ['switch', 'switch', 'switch expression'],
  ];
  fails(script, [
    ...heads.flatMap(([start, keyword, inside]) => [
      [`${start} «a»`, expected(`Expected '(' after '${keyword}'`)],
      [`${start} (a «b»`, expected(`Expected ')' after ${inside}`)],
    ]),
    ['do; «a»', expected("Expected 'while' after do statement body")],
    ['switch (a) «;»', expected("Expected '{' to start switch body")],
    ['switch (a) { default «}»', expected("Expected ':' after case")],
    ['switch (a) { «b» }', expected("Expected '}' to close switch body")],
    ['try {} catch (a «=» 1) {}', expected("Expected ')' after catch parameter")],
    ['try «a»', expected("Expected '{' to start block statement", 'Block statements must be enclosed in braces: { ... }')],
    ['{ a«»', expected("Expected '}' to close block statement",
      "Add a closing brace '}' to complete the block statement, or check for unbalanced braces inside.")],
    ['(a)«:» b', common.semicolon],
    ['«}»', common.noExpression],
  ]);
});

test('semicolons are inserted at a line break, a closing brace and the end', () => {
  prints({ sourceType: 'commonjs' }, [
    ['{ a } b\nc /*\n*/ d', 'Block(a); b; c; d'],
    ['return\na; break\nb', 'Return; a; Break; b'],
    ['a\n(b)\n[c]\n`d`', 'TaggedTemplate(Member(Call(a b) computed c) Template(`d`))'],
  ]);
  spans({}, [['«a\n;» «var b» /* c */\n', 'ExpressionStatement', 'VariableDeclaration']]);
  // What could have continued a simpler expression starts the next statement, except in the body of another.
  recovers({}, [
    ['a => {} «(»b)', common.semicolon],
    ['a => {} «/»b/', common.semicolon],
    ['import.meta.a++ «[»b]', common.semicolon],
  ]);
  fails({}, [
    ['a «b»', common.semicolon],
    ['a++«.»b', common.semicolon],
    ['if (a) b => {} «(»c)', common.semicolon],
    ['var a = b => {} «(»c)', common.semicolon],
    ['"a" «b»', common.semicolon],
  ]);
});

test('directives are the lone strings that open a program or a function', () => {
  prints({}, [
    ['"a"; \'\\x62\'\n"c" + d; "e"', 'Directive(a); Directive(\\x62); Binary("c" + d); "e"'],
    ['"a"\n(b)', 'Call("a" b)'],
    ['("a"); "b"', 'Paren("a"); "b"'],
    ['{ "a" } () => { "b" }', 'Block("a"); Arrow(Params Body(Directive(b)))'],
  ]);
  spans({}, [['«"a" ;» «"b"» ', 'Directive', 'Directive']]);
});

test('variable declarations', () => {
  prints(script, [
    ['var a, b = 1; const c = 2', 'Var(var Declarator(a) Declarator(b 1)); Var(const Declarator(c 2))'],
    ['let\na; let\n[b] = c', 'Var(let Declarator(a)); Var(let Declarator(ArrayPattern(b) c))'],
    ['let = let in a; l\\u0065t\nb', 'Assignment(let = Binary(let in a)); let; b'],
    ['if (a) let\nb', 'If(a let); b'],
    ['using a = b; using\nc; using [d] = e', 'Var(using Declarator(a b)); using; c; Assignment(Member(using computed d) = e)'],
  ]);
  prints({}, [['await using a = b; await using\nc', 'Var(await using Declarator(a b)); Await(using); c']]);
  accepts({}, ['switch (a) { case 1: let b; { using c = d } }']);

  const wrap = 'Wrap this declaration in a block statement';
  const lexical = error('Lexical declaration cannot appear in a single-statement context', wrap);
  const disposable = (kind) => error(`'${kind}' declarations must be initialized`,
    'Disposable resources require an initial value that implements the dispose protocol.');
  recovers({}, [
    ['if (a) «const b = 1;» else «let [c] = d»', lexical, lexical],
    ['a: «using b = c»', lexical],
    ['const «[a]», «b»',
      error('Destructuring declaration must have an initializer', "Add '= value' to provide the object or array to destructure from."),
      error("'const' declarations must be initialized",
        "Add '= value' to initialize the constant, or use 'let' if you need to assign it later.")],
    ['using «a»; await using «b»', disposable('using'), disposable('await using')],
    ['for (using «a»;;);', disposable('using')],
    ['using «{ a }» = b', 'Using declaration cannot have destructuring patterns.'],
    ['switch (a) { case 1: «using b = c;» }', error('Using declaration cannot appear in the bare case statement.', wrap)],
    ['function f() { «await» using a = b }', "'await using' is only valid in async functions or at the top level of modules"],
    ['var a, «;»', expected("Expected a variable declarator after ','")],
    ['var «class»', common.reservedBinding],
  ]);
  fails(script, [['a: let «b» = 1', common.semicolon]]);
});

test('the heads of for loops', () => {
  prints(script, [
    ['for (;;);', 'For(Empty)'],
    ['for (let a, b; c; d, e);', 'For(init:Var(let Declarator(a) Declarator(b)) test:c update:Sequence(d e) Empty)'],
    ['for (const [a] in b, c);', 'ForIn(Var(const Declarator(ArrayPattern(a))) Sequence(b c) Empty)'],
    ['for ([a] of b);', 'ForOf(ArrayPattern(a) b Empty)'],
    ['for (let in a);', 'ForIn(let a Empty)'],
    ['for (using of a);', 'ForOf(using a Empty)'],
    ['for (using of = a;;);', 'For(init:Var(using Declarator(of a)) Empty)'],
    ['for (using a of b);', 'ForOf(Var(using Declarator(a)) b Empty)'],
    ['for (async of => a;;);', 'For(init:Arrow(async Params(Param(of)) a) Empty)'],
    ['for ((async) of a); for (\\u0061sync of a);', 'ForOf(async a Empty); ForOf(async a Empty)'],
  ]);
  prints({}, [
    ['for await (async of a);', 'ForOf(await async a Empty)'],
    ['for (await using of of a);', 'ForOf(Var(await using Declarator(of)) a Empty)'],
  ]);
  spans({}, [['«for («await using a» of b) c;»', 'ForOfStatement', 'VariableDeclaration']]);

  recovers(script, [
    ['for (const «[a]», «b»;;);', 'Destructuring declaration in for loop initializer must be initialized',
      "'const' declarations in for loop initializer must be initialized"],
    ['for («using a» in b);', error('The left-hand side of a for...in statement cannot be an using declaration.',
      'Did you mean to use a for...of statement?')],
    ['for («let».a of b);', error("The left-hand side of a for-of statement may not start with 'let'",
      "Rename the variable or wrap it in parentheses: 'for ((let).x of ...)'")],
    ['for («async» of a);', "'for (async of ...)' is not allowed, it is ambiguous with 'for await'"],
    ['for «await» (a of b);', "'for await' is only valid in async functions or at the top level of modules"],
  ]);
  fails({}, [
    ['for «a»', expected("Expected '(' after 'for'")],
    ['for await «a»', expected("Expected '(' after 'for await'")],
    ['for await (a«;»;);', "'for await' is only valid with for-of loops"],
    ['for await (a «in» b);', "'for await' requires 'of', not 'in'"],
    ['for (a«)»', expected("Expected ';' after for-loop init")],
    ['for (; a«)»', expected("Expected ';' after for-loop condition")],
    ['for (;; a«;»', expected("Expected ')' after for-loop update")],
    ['for (a in b«;»', expected("Expected ')' after for-in expression")],
    ['for (a of b«,» c);', expected("Expected ')' after for-of expression")],
  ]);
});
