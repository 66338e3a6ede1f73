'use strict';

// What the tables of the semantic pass share.

const goal = (lang, sourceType) => ({ lang, sourceType, semantic: true });

// The entry for a redeclaration of `name`, whose first declaration is marked ‹ ›. The second label is at the primary
// span, which is therefore marked twice: «‹a›».
function redeclared(name, first, labelMarks = [0, 1]) {
  return {
    message: `Identifier '${name}' has already been declared`,
    labels: [
      { text: `'${name}' was first declared as ${first} here`, at: labelMarks[0] },
      { text: 'cannot be redeclared here', at: labelMarks[1] },
    ],
    help: `Consider removing or renaming this declaration of '${name}'`,
  };
}

// An entry that has no labels and no help but those given.
const only = (message, extras) => ({ message, labels: [], help: null, ...extras });

module.exports = {
  script: goal('js', 'script'),
  esModule: goal('js', 'module'),
  commonJs: goal('js', 'commonjs'),
  jsx: goal('jsx', 'module'),
  ts: goal('ts', 'module'),
  tsScript: goal('ts', 'script'),
  dts: goal('dts', 'module'),
  redeclared,
  only,
};
