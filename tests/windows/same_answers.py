#!/usr/bin/env python3
"""The Windows language server answers as the Linux one does: one session
(initialize, a document with findings, hover, definition, references,
document symbols, completion, rename, shutdown, exit) is sent to each, and
every answer and the diagnostics must be the same, and not empty.

    same_answers.py LINUX_SERVER WINDOWS_SERVER

WINDOWS_SERVER is a command that runs korvel_lsp.exe (under Wine).
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "lsp"))
import protocol_test  # noqa: E402

MODEL = """var y k c;
varexo e;
parameters alpha beta;
alpha = 0.36;
model;
y = alpha*k(-1) + e;
k = y - c + yy;
c = beta*y;
end;
initval;
y = 1;
end;
"""


def session(command):
    """The answers of the server that `command` starts, in order."""
    protocol_test.SERVER = [command]
    s = protocol_test.Server()
    uri = protocol_test.document_uri("answers")
    answers = [s.initialize().get("result")]
    s.open(uri, MODEL)
    answers.append(s.diagnostics(uri, 1))
    doc = {"textDocument": {"uri": uri}}

    def at(line, character, **more):
        return dict(doc, position={"line": line, "character": character}, **more)

    for method, params in (
            ("textDocument/hover", at(6, 0)),
            ("textDocument/hover", at(5, 5)),
            ("textDocument/definition", at(7, 4)),
            ("textDocument/references", at(5, 0, context={"includeDeclaration": True})),
            ("textDocument/documentSymbol", doc),
            ("textDocument/completion", at(7, 5)),
            ("textDocument/rename", at(6, 0, newName="capital"))):
        r = s.request(method, params)
        answers.append((method, r.get("result") if r else None))
    r = s.request("shutdown")
    answers.append(("shutdown", r is not None and "result" in r and r["result"] is None))
    s.notify("exit", {})
    answers.append(("exit status", s.process.wait(20)))
    return answers


linux, windows = (session(command) for command in sys.argv[1:3])
failed = False
for mine, theirs in zip(linux, windows):
    if mine != theirs:
        print(f"differs:\n  Linux:   {mine}\n  Windows: {theirs}")
        failed = True
# Two servers that answer nothing would agree too.
names = [a[0] for a in linux[2:] if isinstance(a, tuple)]
empty = [name for name, answer in linux[2:-2] if not answer]
if not linux[1] or not linux[1].get("diagnostics") or empty:
    print(f"the Linux server's answers are empty: {linux[1]}, {empty}")
    failed = True
if failed:
    sys.exit(1)
print(f"the same answers from both servers: {len(linux[1]['diagnostics'])} diagnostics, " + ", ".join(names))
