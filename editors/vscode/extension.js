// Starts the korvel language server for model files. The server is the
// program named by the setting korvel.server.path; when it is not set, the
// server that a package for one platform carries (server/korvel_lsp, with
// .exe on Windows), else korvel_lsp on PATH. It is spoken to over its
// standard input and output. Without a server the extension still
// highlights: it says once that none started.
const fs = require('fs');
const path = require('path');
const vscode = require('vscode');
const { LanguageClient, TransportKind } = require('vscode-languageclient/node');

let client;

// The server in this package, when it is one for this platform.
function carriedServer(extensionPath) {
  const file = path.join(extensionPath, 'server', process.platform === 'win32' ? 'korvel_lsp.exe' : 'korvel_lsp');
  return fs.existsSync(file) ? file : undefined;
}

function serverOptions(settings, extensionPath) {
  const command = settings.get('server.path') || carriedServer(extensionPath) || 'korvel_lsp';
  const args = settings.get('server.args') || [];
  return { command, args, transport: TransportKind.stdio };
}

async function startClient(extensionPath) {
  const server = serverOptions(vscode.workspace.getConfiguration('korvel'), extensionPath);
  const clientOptions = {
    documentSelector: [{ scheme: 'file', language: 'korvel' }, { scheme: 'untitled', language: 'korvel' }],
  };
  client = new LanguageClient('korvel', 'korvel language server', server, clientOptions);
  try {
    await client.start();
  } catch (err) {
    client = undefined;
    vscode.window.showWarningMessage(
      `korvel: the language server '${server.command}' did not start (${err.message || err}); ` +
        'highlighting works without it. The setting korvel.server.path names the program.');
  }
}

function stopClient() {
  const running = client;
  client = undefined;
  return running ? running.stop() : undefined;
}

async function activate(context) {
  // A changed server setting takes effect at once: the client starts again.
  context.subscriptions.push(vscode.workspace.onDidChangeConfiguration(async (event) => {
    if (event.affectsConfiguration('korvel.server')) {
      await stopClient();
      await startClient(context.extensionPath);
    }
  }));
  await startClient(context.extensionPath);
}

module.exports = { activate, deactivate: stopClient };
