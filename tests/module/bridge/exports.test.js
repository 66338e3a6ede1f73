'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const { test } = require('node:test');
const bridge = require('../../..');

const BINARY = require.resolve('../../../build/kiv_varn_parser_bridge.node');

function dynamicSymbols(filter) {
  const listing = execFileSync('nm', ['--dynamic', '--demangle', '--just-symbols', filter, BINARY]);
  return listing.toString().trim().split('\n');
}

test('the module has three functions and three enumerations', () => {
  assert.deepEqual(Object.keys(bridge), [
    'parseSync', 'sourceTypeFromPath', 'langFromPath', 'CommentMode', 'Lang', 'SourceType',
  ]);
  const members = {
    CommentMode: { All: 'all', None: 'none' },
    Lang: { Js: 'js', Ts: 'ts', Jsx: 'jsx', Tsx: 'tsx', Dts: 'dts' },
    SourceType: { Module: 'module', Script: 'script', CommonJs: 'commonjs', Unambiguous: 'unambiguous' },
  };
  // In order, and as writable, enumerable and configurable as the properties of a literal.
  const properties = (object) => Object.entries(Object.getOwnPropertyDescriptors(object));
  for (const name of Object.keys(members)) assert.deepEqual(properties(bridge[name]), properties(members[name]));
});

test('a path gives a source type and a language', () => {
  const rows = [
    ['a.js', 'unambiguous', 'js'],
    ['a.mjs', 'module', 'js'],
    ['a.cjs', 'commonjs', 'js'],
    ['a.jsx', 'unambiguous', 'jsx'],
    ['.ts', 'unambiguous', 'ts'],
    ['a.mts', 'module', 'ts'],
    ['.cts', 'commonjs', 'ts'],
    ['a.d.tsx', 'unambiguous', 'tsx'],
    ['.d.ts', 'unambiguous', 'dts'],
    ['a.d.mts', 'module', 'dts'],
    ['a.d.cts', 'commonjs', 'dts'],
    ['d.ts', 'unambiguous', 'ts'],
    ['a.MTS', 'unambiguous', 'js'],
    ['a.mts/b', 'unambiguous', 'js'],
    ['mts', 'unambiguous', 'js'],
    ['', 'unambiguous', 'js'],
    [`${'é😀/'.repeat(2000)}\0\ud800.d.mts`, 'module', 'dts'],
  ];
  assert.deepEqual(rows.map(([path]) => [path, bridge.sourceTypeFromPath(path), bridge.langFromPath(path)]), rows);
});

test('the binary exports its registration entry and nothing else', () => {
  assert.deepEqual(dynamicSymbols('--defined-only'), ['napi_register_module_v1']);
});

test("the binary allocates with mimalloc and takes nothing from the host's C++ runtime", () => {
  const imports = dynamicSymbols('--undefined-only');
  assert.ok(imports.includes('mi_malloc'));
  assert.deepEqual(imports.filter((name) => /^operator |std::/.test(name)), []);
});
