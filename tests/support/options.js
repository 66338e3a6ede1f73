'use strict';

// Packs { sourceType, lang, preserveParens, commentMode, semantic } into the options word of parseSync. An option that
// is left out keeps the module's default: 'module', 'js', true, 'all', false.

const PRESENCE_BIT = 1;
const FIELDS = {
  sourceType: { shift: 1, members: ['module', 'script', 'commonjs', 'unambiguous'] },
  lang: { shift: 4, members: ['js', 'ts', 'jsx', 'tsx', 'dts'] },
  preserveParens: { shift: 7, members: [false, true] },
  commentMode: { shift: 9, members: ['all', 'none'] },
  semantic: { shift: 11, members: [false, true] },
};

function packOptions(options = {}) {
  let word = PRESENCE_BIT;
  for (const [name, value] of Object.entries(options)) {
    const field = FIELDS[name];
    if (!field?.members.includes(value)) throw new TypeError(`Unknown option ${name}: ${value}`);
    word |= (field.members.indexOf(value) + 1) << field.shift;
  }
  return word;
}

module.exports = { packOptions };
