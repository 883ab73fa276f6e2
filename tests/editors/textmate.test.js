// The TextMate grammar read by the engine that VS Code uses
// (vscode-textmate with the Oniguruma regular expressions): the example
// models are read without error and end outside every block, and the parts
// of the highlighting fixture land in the scopes of their kinds.
//
//   KORVEL_SOURCE_DIR=... NODE_PATH=.../node_modules node --test textmate.test.js
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vsctm = require('vscode-textmate');
const oniguruma = require('vscode-oniguruma');

const root = process.env.KORVEL_SOURCE_DIR;
const grammarPath = path.join(root, 'editors/vscode/syntaxes/korvel.tmLanguage.json');

async function loadGrammar() {
  const wasm = fs.readFileSync(require.resolve('vscode-oniguruma/release/onig.wasm'));
  await oniguruma.loadWASM(wasm.buffer.slice(wasm.byteOffset, wasm.byteOffset + wasm.byteLength));
  const registry = new vsctm.Registry({
    onigLib: Promise.resolve({
      createOnigScanner: (patterns) => new oniguruma.OnigScanner(patterns),
      createOnigString: (s) => new oniguruma.OnigString(s),
    }),
    loadGrammar: async (scopeName) =>
      scopeName === 'source.korvel'
        ? vsctm.parseRawGrammar(fs.readFileSync(grammarPath, 'utf8'), grammarPath)
        : null,
  });
  return registry.loadGrammar('source.korvel');
}

// Each line of a file as its tokens, and the state after the last line.
function tokenize(grammar, file) {
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  if (lines[lines.length - 1] === '') lines.pop();
  let state = vsctm.INITIAL;
  const tokenized = lines.map((text) => {
    const result = grammar.tokenizeLine(text, state);
    state = result.ruleStack;
    return { text, tokens: result.tokens };
  });
  return { lines: tokenized, state };
}

// The kind of a character from its scopes, the innermost that tells.
const KINDS = [
  ['comment', 'comment.'],
  ['end', 'keyword.other.end.'],
  ['keyword', 'keyword.other.statement.'],
  ['blockword', 'keyword.control.block.'],
  ['option', 'variable.parameter.option.'],
  ['number', 'constant.numeric.'],
  ['pound', 'keyword.control.directive.pound.'],
  ['copied', 'meta.embedded.copied.'],
  ['name', 'variable.other.'],
];

function kindOf(scopes) {
  for (const [kind, prefix] of KINDS) {
    if (scopes.some((s) => s.startsWith(prefix))) return kind;
  }
  return 'plain';
}

function scopesAt(line, column) {
  const token = line.tokens.find((t) => t.startIndex <= column && column < t.endIndex);
  return token ? token.scopes : [];
}

// FILE:LINE KIND [@N] TEXT, as highlight_cases.txt has them.
function readCases() {
  const text = fs.readFileSync(path.join(root, 'tests/editors/highlight_cases.txt'), 'utf8');
  return text.split('\n').filter((l) => l && !l.startsWith('#')).map((l) => {
    const m = /^(\S+):(\d+) (\S+) (?:@(\d+) )?(.+)$/.exec(l);
    assert.ok(m, `a case that cannot be read: ${l}`);
    return { file: m[1], line: Number(m[2]), kind: m[3], nth: Number(m[4] || 1), text: m[5], source: l };
  });
}

function columnOf(text, part, nth) {
  let at = -1;
  for (let i = 0; i < nth; i += 1) {
    at = text.indexOf(part, at + 1);
    if (at < 0) return -1;
  }
  return at;
}

test('the grammar reads each example model and ends outside every block', async () => {
  const grammar = await loadGrammar();
  const examples = fs.readdirSync(path.join(root, 'examples')).filter((f) => f.endsWith('.mod'));
  assert.strictEqual(examples.length, 4);
  for (const name of examples) {
    const { lines, state } = tokenize(grammar, path.join(root, 'examples', name));
    assert.strictEqual(state.depth, 1, `${name}: a block or statement is still open at the end`);
    // The examples copy only assignments of parameter values.
    lines.forEach((line, i) => {
      const first = line.tokens.find((t) => line.text.slice(t.startIndex, t.endIndex).trim() !== '');
      if (first && kindOf(first.scopes) === 'copied') {
        assert.match(line.text, /^[a-z_]+ = /, `${name}:${i + 1} is copied: ${line.text}`);
      }
    });
  }
});

test('each part of the fixture lands in the scope of its kind', async () => {
  const grammar = await loadGrammar();
  const files = new Map();
  const wrong = [];
  for (const c of readCases()) {
    if (!files.has(c.file)) files.set(c.file, tokenize(grammar, path.join(root, c.file)).lines);
    const line = files.get(c.file)[c.line - 1];
    const column = line ? columnOf(line.text, c.text, c.nth) : -1;
    assert.ok(column >= 0, `not on its line: ${c.source}`);
    for (let i = column; i < column + c.text.length; i += 1) {
      const scopes = scopesAt(line, i);
      const kind = kindOf(scopes);
      if (kind !== c.kind) {
        wrong.push(`${c.source}: column ${i + 1} is ${kind} (${scopes.join(' ')})`);
        break;
      }
    }
  }
  assert.deepStrictEqual(wrong, []);
});
