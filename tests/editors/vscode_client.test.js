// The VS Code extension without VS Code: its manifest agrees with the
// grammar and with editors/words.json, and its client starts the server
// command that the settings name, else the server the package carries, else
// korvel_lsp, for model files, survives a server that does not start, and
// stops the client it started.
// The vscode module and the language client are stand-ins that record
// what the extension asks of them.
//
//   KORVEL_SOURCE_DIR=... node --test vscode_client.test.js
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const Module = require('node:module');
const os = require('node:os');

const root = process.env.KORVEL_SOURCE_DIR;
const extensionDir = path.join(root, 'editors/vscode');
const readJson = (file) => JSON.parse(fs.readFileSync(file, 'utf8'));

test('the manifest names the language, its files, grammar and comments', () => {
  const manifest = readJson(path.join(extensionDir, 'package.json'));
  const words = readJson(path.join(root, 'editors/words.json'));
  const [language] = manifest.contributes.languages;
  assert.strictEqual(language.id, 'korvel');
  assert.deepStrictEqual(language.extensions.sort(), ['.mdl', '.mod']);
  const [grammar] = manifest.contributes.grammars;
  assert.strictEqual(grammar.language, language.id);
  assert.strictEqual(readJson(path.join(extensionDir, grammar.path)).scopeName, grammar.scopeName);
  const configuration = readJson(path.join(extensionDir, language.configuration));
  assert.deepStrictEqual(configuration.comments, {
    lineComment: words.comments.line,
    blockComment: [words.comments.block_open, words.comments.block_close],
  });
  assert.strictEqual(manifest.contributes.configuration.properties['korvel.server.path'].default, '');
  assert.strictEqual(manifest.main, './extension.js');
});

// A fresh copy of the extension, loaded against stand-ins.
function loadExtension({ settings = {}, startFails = false } = {}) {
  const seen = { clients: [], warnings: [], configListeners: [] };
  const vscode = {
    workspace: {
      getConfiguration: (section) => {
        assert.strictEqual(section, 'korvel');
        return { get: (key) => settings[key] };
      },
      onDidChangeConfiguration: (listener) => {
        seen.configListeners.push(listener);
        return { dispose() {} };
      },
    },
    window: { showWarningMessage: (message) => seen.warnings.push(message) },
  };
  class LanguageClient {
    constructor(id, name, serverOptions, clientOptions) {
      Object.assign(this, { id, serverOptions, clientOptions, started: false, stopped: false });
      seen.clients.push(this);
    }

    async start() {
      if (startFails) throw new Error('spawn korvel_lsp ENOENT');
      this.started = true;
    }

    async stop() {
      this.stopped = true;
    }
  }
  const languageClient = { LanguageClient, TransportKind: { stdio: 0, ipc: 1 } };
  const file = path.join(extensionDir, 'extension.js');
  const load = Module._load;
  Module._load = function stand_in(request, ...rest) {
    if (request === 'vscode') return vscode;
    if (request === 'vscode-languageclient/node') return languageClient;
    return load.call(this, request, ...rest);
  };
  try {
    delete require.cache[require.resolve(file)];
    return { extension: require(file), seen };
  } finally {
    Module._load = load;
  }
}

// The folder the extension is installed in: one without a server, as the
// package for every platform is, or one that carries the server.
const context = (extensionPath = extensionDir) => ({ subscriptions: [], extensionPath });
function carryingServer() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'korvel-extension-'));
  const server = path.join(dir, 'server', process.platform === 'win32' ? 'korvel_lsp.exe' : 'korvel_lsp');
  fs.mkdirSync(path.dirname(server));
  fs.writeFileSync(server, '');
  return { dir, server };
}

test('the client starts korvel_lsp over stdio for model files', async () => {
  const { extension, seen } = loadExtension();
  await extension.activate(context());
  assert.strictEqual(seen.clients.length, 1);
  const [client] = seen.clients;
  assert.deepStrictEqual(client.serverOptions, { command: 'korvel_lsp', args: [], transport: 0 });
  assert.ok(client.clientOptions.documentSelector.every((s) => s.language === 'korvel'));
  assert.ok(client.started);
  await extension.deactivate();
  assert.ok(client.stopped);
});

test('the settings name the server and its arguments', async () => {
  const { extension, seen } = loadExtension({
    settings: { 'server.path': '/opt/korvel/bin/korvel_lsp', 'server.args': ['--log', 'x'] },
  });
  await extension.activate(context());
  assert.strictEqual(seen.clients[0].serverOptions.command, '/opt/korvel/bin/korvel_lsp');
  assert.deepStrictEqual(seen.clients[0].serverOptions.args, ['--log', 'x']);
});

test('the server the package carries, unless the setting names one', async () => {
  const { dir, server } = carryingServer();
  try {
    for (const [settings, command] of [[{}, server], [{ 'server.path': '/opt/korvel_lsp' }, '/opt/korvel_lsp']]) {
      const { extension, seen } = loadExtension({ settings });
      await extension.activate(context(dir));
      assert.strictEqual(seen.clients[0].serverOptions.command, command);
    }
  } finally {
    fs.rmSync(dir, { recursive: true });
  }
});

test('a server that does not start leaves a warning, and nothing to stop', async () => {
  const { extension, seen } = loadExtension({ startFails: true });
  await extension.activate(context());
  assert.strictEqual(seen.warnings.length, 1);
  assert.match(seen.warnings[0], /korvel_lsp/);
  assert.strictEqual(await extension.deactivate(), undefined);
});

test('a changed server setting starts the client again', async () => {
  const { extension, seen } = loadExtension();
  const ctx = context();
  await extension.activate(ctx);
  assert.strictEqual(ctx.subscriptions.length, 1);
  const [listener] = seen.configListeners;
  await listener({ affectsConfiguration: (s) => s === 'editor.fontSize' });
  assert.strictEqual(seen.clients.length, 1);
  await listener({ affectsConfiguration: (s) => s === 'korvel.server' });
  assert.strictEqual(seen.clients.length, 2);
  assert.ok(seen.clients[0].stopped);
  assert.ok(seen.clients[1].started);
});
