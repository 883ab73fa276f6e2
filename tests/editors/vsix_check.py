#!/usr/bin/env python3
"""Fails unless the packed VS Code extension holds the manifest (of the
project's version), the client, the grammar, the language settings and the
language client package it loads, and none of the packages that only the
tests and the packing use.

    vsix_check.py VSIX VERSION
"""
import json
import sys
import zipfile

vsix, version = sys.argv[1:3]
with zipfile.ZipFile(vsix) as z:
    names = set(z.namelist())
    manifest = json.loads(z.read("extension/package.json"))
failed = False
for name in ("extension/extension.js", "extension/syntaxes/korvel.tmLanguage.json",
             "extension/language-configuration.json",
             "extension/node_modules/vscode-languageclient/node.js"):
    if name not in names:
        print(f"missing from {vsix}: {name}")
        failed = True
for package in ("vscode-textmate", "vscode-oniguruma", "@vscode/vsce"):
    if any(n.startswith(f"extension/node_modules/{package}/") for n in names):
        print(f"{vsix} holds {package}, which the extension does not use")
        failed = True
if manifest["version"] != version:
    print(f"the extension's version is {manifest['version']}, the project's {version}")
    failed = True
if failed:
    sys.exit(1)
print(f"{vsix}: {len(names)} files, the client, grammar and language client in place")
