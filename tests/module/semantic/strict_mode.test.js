'use strict';

const { test } = require('node:test');
const { accepts, diagnoses } = require('../../support');
const { script, esModule, commonJs, jsx, ts, tsScript, dts, only } = require('./rows');

const strictWith = only("'with' statements are not allowed in strict mode");
const escapeHelp = { help: 'Use \\xHH (hex) or \\uHHHH (unicode) escape instead' };
const octalEscape = only('Octal escape sequences are not allowed in strict mode.', escapeHelp);
const decimalEscape = only('\\8 and \\9 are not allowed in strict mode.', escapeHelp);
const octal = only('Octal literals are not allowed in strict mode', {
  help: 'Use the 0o prefix for octal literals (e.g., 0o77), or a decimal equivalent',
});
const reserved = (word, role) => only(`'${word}' is reserved in strict mode and cannot be used as ${role}`);

test('code is strict in modules, in classes and under a directive', () => {
  diagnoses(esModule, [['«with (a) «010»»', { ...octal, at: 1 }, { ...strictWith, at: 0 }]]);
  diagnoses(commonJs, [['"use strict"; «010»', octal]]);
  diagnoses(tsScript, [['namespace N { "use strict"; «010» } 010', octal]]);
  diagnoses(script, [
    ['"a"; "use strict"; «010»', octal],
    ['function f() { "use strict"; () => «010» } 010', octal],
    ['() => { "use strict"; «010» }', octal],
    ['class A extends f(«010») { m() { «010» } }', octal, octal],
    ['function f() { «"\\01"»; "use strict" }', octalEscape],
  ]);
  accepts(script, ['with (a) 010', '"use\\x20strict"; 010', 'a; "use strict"; 010', '@f(010) class A {}']);
  accepts(commonJs, ['with (a) 010']);
});

test('legacy numbers and escapes', () => {
  const leadingZero = only('Decimals with leading zeros are not allowed in strict mode', {
    help: 'Remove the leading zero, or use 0o for octal, 0x for hex, or 0b for binary notation',
  });
  diagnoses(esModule, [
    ['«00», «08», «09.5», ({ «0189»: 1 })', octal, leadingZero, leadingZero, leadingZero],
    ['x = [«"\\1"», «"\\08"», «"\\9"»]', octalEscape, octalEscape, decimalEscape],
    ['x = [«"\\8\\1"», «"\\1\\8"»]', octalEscape, decimalEscape],
    ['import { «"\\1"» as a } from «"\\2"» with { «"\\3"»: «"\\4"» }', ...Array(4).fill(octalEscape)],
    ['export { «"\\1"» as «"\\2"» } from "m"; export * as «"\\3"» from "m"', ...Array(3).fill(octalEscape)],
  ]);
  accepts(esModule, ['0, 0.5, 0x1F, 0o17, 0e1', 'x = ["\\0", "\\\\1"]', 'tag`\\01`']);
  accepts(ts, ['type T = "\\01" | 010']);
  accepts(jsx, ['<input pattern="(a)\\1" />']);
  diagnoses(jsx, [['<a b={«"\\1"»} {...«010»}><>{«010»}</></a>', octalEscape, octal, octal]]);
});

test('reserved words', () => {
  const words = ['let', 'static', 'public', 'private', 'package', 'protected', 'implements', 'interface', 'yield'];
  diagnoses(script, [
    ...words.map((word) => [`function «${word}»() { "use strict" }`, reserved(word, 'a binding identifier')]),
    ['"use strict"; x = «package»', reserved('package', 'an identifier')],
    ['"use strict"; «public»: break «public»', reserved('public', 'a label'), reserved('public', 'a label')],
    ['"use strict"; const «let» = 1', reserved('let', 'a binding identifier')],
    ['const «let» = 1', only("'let' is not allowed as a variable name in a lexical declaration")],
  ]);
  accepts(script, [`var ${words}`, '"use strict"; a.public, { static: 1 }, packages']);
  accepts(ts, ['declare const package: 1', 'type F = (public: 1) => package', 'declare function f(static: 1): void']);
  accepts(dts, ['declare const package: 1; export default package;']);
});

test('eval and arguments', () => {
  const bound = (name) => only(`'${name}' is not allowed as a binding identifier in strict mode`);
  const assigned = only("Cannot assign to 'eval' or 'arguments' in strict mode");
  diagnoses(esModule, [
    ['let «eval»; function f(«arguments») {}', bound('eval'), bound('arguments')],
    ['«eval» = 1; «arguments» += 1', assigned, assigned],
    ['«eval++»; «(eval)++»', assigned, assigned],
    ['[, «eval» = 1, { a: «arguments», ...«eval» }, ...«eval»] = a', ...Array(4).fill(assigned)],
    ['for («eval» of a); for ([«eval»] in a);', assigned, assigned],
  ]);
  accepts(esModule, ['a.eval = eval; [a = eval, arguments[0]] = b']);
  accepts(script, ['let eval; arguments++; eval = 1']);
});

test('delete', () => {
  const variable = only('Deleting a variable in strict mode is not allowed');
  const member = only('Private properties cannot be deleted');
  diagnoses(esModule, [
    ['«delete a», «delete ((a))»', variable, variable],
    ['class A { #x = [«delete this.#x», «delete (this?.#x)», delete this.#x.y] }', member, member],
  ]);
  accepts(script, ['delete a']);
  accepts(esModule, ['delete a.b, delete a[b], delete (0, a)']);
});

test('"use strict" needs simple parameters', () => {
  const illegal = only("Illegal 'use strict' directive in function with non-simple parameter list", {
    labels: ['non-simple parameter'],
  });
  diagnoses(script, [
    ['function f(a, ‹b = 1›, [c]) { «"use strict";» }', illegal],
    ['(‹{ a }›) => { «"use strict";» }', illegal],
    ['({ m(a = 1, ‹...b›) { «"use strict";» } })', illegal],
  ]);
  accepts(script, ['(a, b) => { "use strict" }', 'function f(a = 1) { () => { "use strict" } }']);
});
