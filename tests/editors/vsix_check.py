#!/usr/bin/env python3
"""Fails unless the packed VS Code extension holds the manifest (of the
project's version), the client, the grammar, the language settings and the
language client package it loads, and none of the packages that only the
tests and the packing use. A package for every platform carries no server;
one for a platform (TARGET: win32-x64, linux-x64) says so in its manifest
and carries the language server SERVER, byte for byte, as
server/korvel_lsp (.exe on Windows), executable.

    vsix_check.py VSIX VERSION [TARGET SERVER]
"""
import json
import re
import sys
import zipfile

vsix, version = sys.argv[1:3]
target, server = (sys.argv[3:5] + [None, None])[:2]
with zipfile.ZipFile(vsix) as z:
    names = set(z.namelist())
    manifest = json.loads(z.read("extension/package.json"))
    identity = re.search(r"<Identity [^>]*>", z.read("extension.vsixmanifest").decode())
    carried = {i.filename: i for i in z.infolist() if i.filename.startswith("extension/server/")}
    carried_bytes = {name: z.read(name) for name in carried}
failed = False


def fail(message):
    global failed
    print(message)
    failed = True


for name in ("extension/extension.js", "extension/syntaxes/korvel.tmLanguage.json",
             "extension/language-configuration.json",
             "extension/node_modules/vscode-languageclient/node.js"):
    if name not in names:
        fail(f"missing from {vsix}: {name}")
for package in ("vscode-textmate", "vscode-oniguruma", "@vscode/vsce"):
    if any(n.startswith(f"extension/node_modules/{package}/") for n in names):
        fail(f"{vsix} holds {package}, which the extension does not use")
if manifest["version"] != version:
    fail(f"the extension's version is {manifest['version']}, the project's {version}")
platform = re.search(r'TargetPlatform="([^"]*)"', identity.group(0)) if identity else None
if (platform.group(1) if platform else None) != target:
    fail(f"{vsix} is for the platform {platform.group(1) if platform else 'every platform'}, not {target or 'every platform'}")
if target is None:
    if carried:
        fail(f"{vsix}, for every platform, carries {sorted(carried)}")
else:
    expected = "extension/server/korvel_lsp" + (".exe" if target.startswith("win32-") else "")
    with open(server, "rb") as f:
        if list(carried) != [expected]:
            fail(f"{vsix} carries {sorted(carried)}, not {expected}")
        elif carried_bytes[expected] != f.read():
            fail(f"{expected} in {vsix} is not {server}")
        elif (carried[expected].external_attr >> 16) & 0o111 != 0o111:
            fail(f"{expected} in {vsix} is not executable: {oct(carried[expected].external_attr >> 16)}")
if failed:
    sys.exit(1)
print(f"{vsix}: {len(names)} files, the client, grammar and language client in place"
      + (f", for {target} with its server" if target else ""))
