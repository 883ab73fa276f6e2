#!/usr/bin/env python3
"""The language server while someone types: how often fresh diagnostics
come during a burst of edits, how soon a hover sent during it is answered,
and how soon the last edit's diagnostics follow it.

    bench/lsp_typing.py [--server PROGRAM]... [SCENARIO...]

The scenarios (all three when none is named):

  burst1    200 edits 20 ms apart on a 1 MB model
  burst5    60 edits 100 ms apart on a 5 MB model
  small     20 edits 20 ms apart on a 100 KB model
  outline   no edits: the outline of a 1 MB model (documentSymbol) asked
            for, and at once a hover, ten times

Each writes its model with bench/generate.py (flat), opens it in the server
(default build/korvel_lsp; give --server more than once to compare builds)
and waits for its diagnostics; then each edit types a character into the
model block's first equation or takes it back, and every tenth is followed
at once by a hover on a name of that equation. Printed for each run:

  versions  how many versions of the burst had their diagnostics published
  gap       the longest time during the burst (from its first edit to its
            last) without diagnostics of a version newer than any before
  hover     the slowest and the median answer to the hovers, and how many
            had a result (the rest: ContentModified)
  last      from the last edit to the diagnostics of its version
"""
import argparse
import json
import os
import queue
import statistics
import sys
import threading
import time

import lsp_client
from lsp_client import generated_model

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

SCENARIOS = {
    "burst1": (1.0, 200, 0.020),
    "burst5": (5.0, 60, 0.100),
    "small": (0.1, 20, 0.020),
    "outline": (1.0, 0, 0),
}


class Client(lsp_client.Client):
    """The server, its messages read by a thread and kept with the time
    they arrived."""

    def __init__(self, program):
        super().__init__(program)
        self.messages = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            body = self.read_body()
            if body is None:
                self.messages.put(None)
                return
            self.messages.put((time.perf_counter(), json.loads(body)))

    def next(self, timeout=120):
        m = self.messages.get(timeout=timeout)
        if m is None:
            sys.exit("the server ended")
        return m

    def receive(self):
        return self.next()[1]

    def stop(self):
        """Shutdown and exit, without waiting for the answer."""
        self.send({"jsonrpc": "2.0", "id": 2, "method": "shutdown"})
        self.send({"jsonrpc": "2.0", "method": "exit"})
        self.process.wait(30)


def run(program, text, edits, gap):
    lines = text.split("\n")
    line = lines.index("model;") + 1
    name_at = len(lines[line]) - len(lines[line].lstrip())
    uri = "file:///bench/model.mod"
    c = Client(program)
    c.open(uri, text)
    while True:
        _, m = c.next()
        if m.get("method") == "textDocument/publishDiagnostics":
            break

    if edits == 0:
        return outline(c, uri, line, name_at)
    sent = {}        # version: when its change was sent
    hovers = {}      # request id: when it was sent
    for version in range(2, edits + 2):
        typed = version % 2 == 0
        # A blank typed before the equation and taken back: the name stays
        # where the hover looks for it, one column on or not.
        change = {"range": {"start": {"line": line, "character": 0},
                            "end": {"line": line, "character": 0 if typed else 1}},
                  "text": " " if typed else ""}
        sent[version] = time.perf_counter()
        c.send({"jsonrpc": "2.0", "method": "textDocument/didChange",
                "params": {"textDocument": {"uri": uri, "version": version}, "contentChanges": [change]}})
        if version % 10 == 0:
            hovers[1000 + version] = time.perf_counter()
            c.send({"jsonrpc": "2.0", "id": 1000 + version, "method": "textDocument/hover",
                    "params": {"textDocument": {"uri": uri},
                               "position": {"line": line, "character": name_at + 1}}})
        time.sleep(max(0.0, sent[version] + gap - time.perf_counter()))
    last = edits + 1

    published = []   # (when, version)
    answered = {}    # request id: (when, whether a result)
    while last not in (v for _, v in published) or len(answered) < len(hovers):
        when, m = c.next()
        if m.get("method") == "textDocument/publishDiagnostics":
            published.append((when, m["params"].get("version")))
        elif m.get("id") in hovers:
            answered[m["id"]] = (when, "result" in m and m["result"] is not None)
    c.stop()

    start, end = sent[2], sent[last]
    fresh = []
    newest = 1
    for when, version in published:
        if version is not None and version > newest:
            newest = version
            fresh.append(when)
    during = [t for t in fresh if t <= end]
    points = [start] + during + [end]
    longest = max(b - a for a, b in zip(points, points[1:]))
    hover_times = [(answered[i][0] - t) * 1000 for i, t in hovers.items()]
    results = sum(1 for i in hovers if answered[i][1])
    done = next(when for when, version in published if version == last)
    return {
        "versions": len(set(v for _, v in published if v is not None and v >= 2)),
        "gap": longest * 1000,
        "hover_max": max(hover_times),
        "hover_median": statistics.median(hover_times),
        "hover_results": results,
        "hovers": len(hovers),
        "last": (done - end) * 1000,
    }


def outline(c, uri, line, name_at):
    """The outline and a hover sent right after it: how long each takes, and
    how many bytes the outline is."""
    symbols, hovers, size = [], [], 0
    for round in range(10):
        start = time.perf_counter()
        document = {"textDocument": {"uri": uri}}
        c.send({"jsonrpc": "2.0", "id": 10 + 2 * round, "method": "textDocument/documentSymbol",
                "params": document})
        c.send({"jsonrpc": "2.0", "id": 11 + 2 * round, "method": "textDocument/hover",
                "params": {**document, "position": {"line": line, "character": name_at + 1}}})
        for _ in range(2):
            when, m = c.next()
            if m.get("id") == 10 + 2 * round:
                symbols.append((when - start) * 1000)
                size = len(json.dumps(m))
            else:
                hovers.append((when - start) * 1000)
    c.stop()
    return {"symbols": statistics.median(symbols), "hover": statistics.median(hovers),
            "hover_max": max(hovers), "size": size}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--server", action="append")
    parser.add_argument("scenarios", nargs="*", default=list(SCENARIOS))
    args = parser.parse_args()
    servers = args.server or [os.path.join(ROOT, "build", "korvel_lsp")]
    for name in args.scenarios:
        size, edits, gap = SCENARIOS[name]
        text = generated_model("flat", size)
        print(f"{name}: {edits} edits {gap * 1000:.0f} ms apart on {len(text) / 2 ** 20:.2f} MB" if edits
              else f"{name}: {len(text) / 2 ** 20:.2f} MB")
        for program in servers:
            r = run(program, text, edits, gap)
            if edits == 0:
                print(f"  {program}: outline {r['symbols']:.0f} ms ({r['size'] / 2 ** 20:.1f} MB), "
                      f"the hover after it {r['hover']:.0f} ms (slowest {r['hover_max']:.0f} ms)")
                continue
            print(f"  {program}: versions {r['versions']} of {edits}, gap {r['gap']:.0f} ms, "
                  f"hover max {r['hover_max']:.0f} ms median {r['hover_median']:.0f} ms "
                  f"({r['hover_results']} of {r['hovers']} with a result), "
                  f"last {r['last']:.0f} ms")


if __name__ == "__main__":
    main()
