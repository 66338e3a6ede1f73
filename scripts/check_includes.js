'use strict';

// Checks that the includes in src/ point one way, and that nothing there reaches for the operating system but the one
// file that gives it advice.

const fs = require('node:fs');
const path = require('node:path');

const SRC = path.join(__dirname, '..', 'src');

// A folder may include itself and the ones after it.
const FOLDERS = ['bridge', 'driver', 'output', 'semantic', 'regex', 'parser', 'lexer', 'ast', 'unicode', 'memory'];
// These work on the finished tree, and must not know how it was made.
const FORBIDDEN = { output: ['parser', 'lexer'], semantic: ['parser', 'lexer'] };
// The C++ standard library, the compiler's own headers and our dependencies.
const PORTABLE_HEADER = /^(\w+|\w+intrin\.h|arm_neon\.h|(sanitizer|boost|fmt)\/.*|mimalloc\.h)$/;
// Asks for huge pages where the system has them, and compiles to nothing elsewhere.
const SYSTEM_HEADERS = { [path.join('memory', 'huge_pages.cpp')]: ['sys/mman.h'] };

function mayIncludeOwn(folder, header) {
  const [target] = header.split('/');
  const rank = FOLDERS.indexOf(folder);
  return rank !== -1 && FOLDERS.indexOf(target) >= rank && !FORBIDDEN[folder]?.includes(target);
}

function mayIncludeForeign(file, folder, header) {
  if (SYSTEM_HEADERS[file]?.includes(header)) return true;
  return PORTABLE_HEADER.test(header) || (header === 'node_api.h' && folder === 'bridge');
}

for (const file of fs.readdirSync(SRC, { recursive: true }).filter((name) => /\.(h|cpp|inc)$/.test(name))) {
  const [folder] = file.split(path.sep);
  const text = fs.readFileSync(path.join(SRC, file), 'utf8');
  for (const [, quote, header] of text.matchAll(/^\s*#\s*include\s*(["<])([^">]+)/gm)) {
    if (quote === '"' ? mayIncludeOwn(folder, header) : mayIncludeForeign(file, folder, header)) continue;
    console.error(`src/${file} must not include ${header}`);
    process.exitCode = 1;
  }
}
