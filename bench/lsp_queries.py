#!/usr/bin/env python3
"""How long the language server takes to answer each kind of query about a
large model, as an editor asks it.

    bench/lsp_queries.py [--server PROGRAM] [--size MB] [--kind KIND] [--rounds N]

Writes a model of SIZE MB (default 1) with bench/generate.py (KIND, default
flat), opens it in the server (default build/korvel_lsp), waits for its
diagnostics, then sends each query ROUNDS times (default 10), one at a
time, and prints for each the median and the slowest time from sending it
to reading its whole answer, and the size of the answer: semantic tokens
and folding ranges of the whole text, the outline, and hover, references,
highlights, fixes, signature help and completion at a place of the model
block.
"""
import argparse
import os
import statistics
import time

from lsp_client import Client, generated_model

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--server", default=os.path.join(ROOT, "build", "korvel_lsp"))
    parser.add_argument("--size", type=int, default=1)
    parser.add_argument("--kind", default="flat")
    parser.add_argument("--rounds", type=int, default=10)
    args = parser.parse_args()

    text = generated_model(args.kind, args.size)
    lines = text.split("\n")
    # A place in the model block: the first name of an equation half way.
    model = lines.index("model;")
    end = lines.index("end;", model)
    line = (model + end) // 2
    character = 0
    place = {"line": line, "character": character}

    client = Client(args.server)
    send = client.send
    receive = client.receive_bytes
    uri = "file:///bench/model.mod"
    client.open(uri, text, {"textDocument": {"documentSymbol": {"hierarchicalDocumentSymbolSupport": True}}})
    while b"publishDiagnostics" not in receive():
        pass

    doc = {"textDocument": {"uri": uri}}
    queries = [
        ("semantic tokens", "textDocument/semanticTokens/full", doc),
        ("folding ranges", "textDocument/foldingRange", doc),
        ("outline", "textDocument/documentSymbol", doc),
        ("hover", "textDocument/hover", dict(doc, position=place)),
        ("references", "textDocument/references", dict(doc, position=place,
                                                       context={"includeDeclaration": True})),
        ("highlights", "textDocument/documentHighlight", dict(doc, position=place)),
        ("fixes", "textDocument/codeAction", dict(doc, range={"start": place, "end": place},
                                                  context={"diagnostics": []})),
        ("signature help", "textDocument/signatureHelp", dict(doc, position=place)),
        ("completion", "textDocument/completion", dict(doc, position=place)),
    ]
    next_id = 10
    size = len(text.encode()) / 2 ** 20
    print(f"answers about a {size:.1f} MB model ({args.kind}), {args.rounds} of each:")
    for label, method, params in queries:
        times = []
        answer = b""
        for _ in range(args.rounds):
            next_id += 1
            start = time.perf_counter()
            send({"jsonrpc": "2.0", "id": next_id, "method": method, "params": params})
            while True:
                answer = receive()
                if b'"id":%d' % next_id in answer and b'"method"' not in answer[:40]:
                    break
            times.append((time.perf_counter() - start) * 1000)
        print(f"  {label:16} median {statistics.median(times):6.1f} ms, slowest {max(times):6.1f} ms, "
              f"{len(answer) / 1024:8.0f} KB")

    client.close()


if __name__ == "__main__":
    main()
