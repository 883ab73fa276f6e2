#!/usr/bin/env python3
"""How soon the language server publishes the diagnostics of a large model
after an edit.

    bench/lsp_latency.py [--server PROGRAM] [--size MB] [--edits N] [--kind KIND]

Writes a model of SIZE MB (default 1) with bench/generate.py (KIND, default
flat) into a temporary folder, opens it in the server (default
build/korvel_lsp) as an editor would, then makes N edits (default 20), one
at a time: each types a character into an equation or takes it back, and
the time from sending the change to receiving the diagnostics of that very
version is measured. Prints the median and the slowest of them, which
include the server's wait for more changes (its debounce), the check in a
process of its own, and the diagnostics' JSON on both sides.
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
    parser.add_argument("--edits", type=int, default=20)
    parser.add_argument("--kind", default="flat")
    args = parser.parse_args()

    text = generated_model(args.kind, args.size)
    lines = text.split("\n")
    # The line of the model block's first equation, where the edits go.
    line = lines.index("model;") + 1

    client = Client(args.server)
    send = client.send
    receive = client.receive

    def diagnostics_of(version):
        while True:
            m = receive()
            if m.get("method") == "textDocument/publishDiagnostics" and m["params"]["version"] == version:
                return m["params"]["diagnostics"]

    uri = "file:///bench/model.mod"
    client.open(uri, text)
    count = len(diagnostics_of(1))

    times = []
    for version in range(2, args.edits + 2):
        typed = version % 2 == 0
        change = {"range": {"start": {"line": line, "character": 0},
                            "end": {"line": line, "character": 0 if typed else 1}},
                  "text": " " if typed else ""}
        start = time.perf_counter()
        send({"jsonrpc": "2.0", "method": "textDocument/didChange",
              "params": {"textDocument": {"uri": uri, "version": version}, "contentChanges": [change]}})
        diagnostics_of(version)
        times.append((time.perf_counter() - start) * 1000)
        # Edits a little apart, as typing is.
        time.sleep(0.05)

    client.close()
    size = len(text.encode()) / 2 ** 20
    print(f"diagnostics of a {size:.1f} MB model ({args.kind}, {count} diagnostics) after an edit: "
          f"median {statistics.median(times):.0f} ms, slowest {max(times):.0f} ms over {len(times)} edits")


if __name__ == "__main__":
    main()
