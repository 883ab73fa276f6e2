#!/usr/bin/env python3
"""The language server alone, spoken to over its standard streams as a
client would: the framing of messages, the protocol's errors, shutdown and
exit, the diagnostics of open, changed and saved documents, hostile
documents, and the server's memory over many edits.

    protocol_test.py SERVER... GROUP

SERVER... is the command that starts the server: its path, or a program
that runs it and the path (wine korvel_lsp.exe). GROUP is one of the
functions named group_* below. Each group starts the
server itself and leaves nothing running; it exits with status 1 when a
check failed, 77 when the group does not apply to this build.
"""
import json
import os
import pathlib
import queue
import signal
import subprocess
import sys
import tempfile
import threading
import time

SERVER = sys.argv[1:-1] or ["korvel_lsp"]
SANITIZED = os.environ.get("KORVEL_SANITIZED") == "1"
# The Windows server under Wine, which cannot do all that Windows does: what
# it leaves out is said where it is left out.
WINE = os.environ.get("KORVEL_WINE") == "1"
failures = []


def document_uri(name):
    """The uri of a document named `name`: only a label to the server,
    which opens nothing by it."""
    return pathlib.Path(tempfile.gettempdir(), "korvel-protocol-test", name + ".mod").as_uri()


def check(ok, message):
    if not ok:
        failures.append(message)
    return ok


class Server:
    """The server in a process of its own, its messages read by a thread."""

    started = 0

    def __init__(self, *args, without_error_stream=False):
        # A mark in the environment, which the server's processes inherit.
        Server.started += 1
        self.mark = f"KORVEL_TEST_SERVER={os.getpid()}.{Server.started}"
        env = dict(os.environ, KORVEL_TEST_SERVER=self.mark.split("=", 1)[1])
        self.process = subprocess.Popen([*SERVER, *args], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        env=env, preexec_fn=(lambda: os.close(2)) if without_error_stream else None)
        self.messages = queue.Queue()
        self.next_id = 100
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        out = self.process.stdout
        while True:
            header = b""
            while not header.endswith(b"\r\n\r\n"):
                c = out.read(1)
                if not c:
                    self.messages.put(None)
                    return
                header += c
            length = [int(line.split(b":")[1]) for line in header.split(b"\r\n")
                      if line.lower().startswith(b"content-length:")][0]
            self.messages.put(json.loads(out.read(length)))

    def write(self, data):
        self.process.stdin.write(data)
        self.process.stdin.flush()

    def send(self, message):
        body = json.dumps(message).encode()
        self.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)

    def receive(self, timeout=20):
        try:
            return self.messages.get(timeout=timeout)
        except queue.Empty:
            return None

    def request(self, method, params=None, timeout=20):
        """Sends a request and gives its response; the notifications that
        come before it are kept in self.notes."""
        self.next_id += 1
        message = {"jsonrpc": "2.0", "id": self.next_id, "method": method}
        if params is not None:
            message["params"] = params
        self.send(message)
        return self.response(self.next_id, timeout)

    def response(self, id, timeout=20):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            m = self.receive(max(0.01, end - time.monotonic()))
            if m is None:
                return None
            if m.get("id") == id and "method" not in m:
                return m
            self.notes.append(m)
        return None

    notes = []

    def notify(self, method, params):
        self.send({"jsonrpc": "2.0", "method": method, "params": params})

    def initialize(self, capabilities=None):
        self.notes = []
        r = self.request("initialize", {"processId": None, "rootUri": None,
                                        "capabilities": capabilities or {}})
        self.notify("initialized", {})
        return r

    def diagnostics(self, uri, version=None, timeout=30):
        """The next diagnostics published for `uri` (of `version`, when
        given), from the notes kept or as they come."""
        end = time.monotonic() + timeout
        while True:
            for i, m in enumerate(self.notes):
                if (m.get("method") == "textDocument/publishDiagnostics" and m["params"]["uri"] == uri
                        and (version is None or m["params"].get("version") == version)):
                    del self.notes[:i + 1]
                    return m["params"]
            if time.monotonic() > end:
                return None
            m = self.receive(max(0.01, end - time.monotonic()))
            if m is None:
                return None
            self.notes.append(m)

    def open(self, uri, text, version=1):
        self.notify("textDocument/didOpen", {"textDocument": {"uri": uri, "languageId": "korvel",
                                                              "version": version, "text": text}})

    def change(self, uri, version, changes):
        self.notify("textDocument/didChange", {"textDocument": {"uri": uri, "version": version},
                                               "contentChanges": changes})

    def children(self):
        """The processes the server has started and that still run. Under
        Wine a process is no child of the one that started it; there they
        are the processes of the server's program that carry its mark."""
        found = []
        for pid in os.listdir("/proc"):
            if pid.isdigit() and int(pid) != self.process.pid:
                try:
                    if WINE:
                        with open(f"/proc/{pid}/environ", "rb") as f:
                            marked = self.mark.encode() in f.read().split(b"\0")
                        with open(f"/proc/{pid}/cmdline", "rb") as f:
                            program = f.read().split(b"\0")[0].split(b" ")[0]
                        if marked and program.lower().endswith(b"korvel_lsp.exe") and running(int(pid)):
                            found.append(int(pid))
                        continue
                    with open(f"/proc/{pid}/stat") as f:
                        fields = f.read().rsplit(")", 1)[1].split()
                    if int(fields[1]) == self.process.pid:
                        found.append(int(pid))
                except OSError:
                    pass
        return found

    def cpu_seconds(self):
        with open(f"/proc/{self.process.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def resident_kb(self):
        with open(f"/proc/{self.process.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def close(self, timeout=10):
        """Closes the server's input and gives its exit status."""
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return None


MODEL = """var y k;
varexo e;
parameters alpha;
alpha = 0.36;
model;
y = alpha*k(-1) + e;
k = y;
end;
"""


def error_code(response):
    return response.get("error", {}).get("code") if response else None


def group_framing():
    s = Server()
    # A request before initialize.
    check(error_code(s.request("textDocument/hover", {})) == -32002, "a request before initialize")
    check(s.initialize()["result"]["capabilities"]["textDocumentSync"]["change"] == 2, "initialize")
    # A message written a byte at a time, and one whose header ends with
    # bare line feeds.
    body = json.dumps({"jsonrpc": "2.0", "id": 1, "method": "shutdown_no_such"}).encode()
    for byte in b"Content-Length: %d\r\n\r\n" % len(body) + body:
        s.write(bytes([byte]))
    check(error_code(s.response(1)) == -32601, "a message written a byte at a time")
    body = json.dumps({"jsonrpc": "2.0", "id": 2, "method": "no/such/method"}).encode()
    s.write(b"content-length:%d\n\n" % len(body) + body)
    check(error_code(s.response(2)) == -32601, "a header of bare line feeds and lower case")
    # Two messages in one write.
    one = json.dumps({"jsonrpc": "2.0", "id": 3, "method": "a"}).encode()
    two = json.dumps({"jsonrpc": "2.0", "id": 4, "method": "b"}).encode()
    s.write(b"Content-Length: %d\r\n\r\n%s" % (len(one), one) + b"Content-Length: %d\r\n\r\n%s" % (len(two), two))
    check(error_code(s.response(3)) == -32601 and error_code(s.response(4)) == -32601, "two messages in one write")
    # Bad JSON, JSON that is no request, a header without a length, a body
    # too long to take: each has its error reply, and the next message is
    # read as usual.
    def framed(text):
        return b"Content-Length: %d\r\n\r\n" % len(text) + text

    for data, code, id, label in (
            (framed(b'{"id": 1,'), -32700, None, "bad JSON"),
            (framed(b"[]"), -32600, None, "an array"),
            (framed(b'{"id": 5}'), -32600, 5, "no method"),
            (framed(b'{"id": true, "method": "x"}'), -32600, None, "an id of the wrong type"),
            (framed(b'{"id": 6, "method": 7}'), -32600, 6, "a method that is no string"),
            (b"Content-Type: x\r\n\r\n", -32700, None, "no Content-Length"),
            (b"Content-Length: 12x\r\n\r\n", -32700, None, "a length that is no number"),
            (b"Content-Length: 99999999999\r\n\r\n" + b"x" * 1000, -32700, None, "a body too long")):
        s.write(data)
        m = s.receive()
        check(m is not None and m.get("id") == id and error_code(m) == code, f"{label}: {m}")
    # The bytes after the body too long are dropped up to the next header.
    check(error_code(s.request("no/such/method")) == -32601, "a request after the body too long")
    # A new server serves in the encoding of positions offered first among
    # those it knows.
    s.close()
    s = Server()
    r = s.initialize({"general": {"positionEncodings": ["utf-32", "utf-8"]}})
    check(r["result"]["capabilities"]["positionEncoding"] == "utf-8", f"the encoding agreed on: {r}")
    # Params of the wrong shape, and an unknown notification, which is
    # ignored: the next response is the next request's.
    check(error_code(s.request("textDocument/hover", {"textDocument": 3})) == -32602, "params of the wrong shape")
    s.notify("no/such/notification", {})
    s.notify("$/setTrace", {"value": "off"})
    check(s.request("shutdown")["result"] is None, "shutdown after an unknown notification")
    check(error_code(s.request("textDocument/hover", {})) == -32600, "a request after shutdown")
    s.notify("exit", {})
    check(s.process.wait(10) == 0, "exit after shutdown ends with status 0")
    # exit without shutdown: status 1; input closed: the server ends.
    s = Server()
    s.initialize()
    s.notify("exit", {})
    check(s.process.wait(10) == 1, "exit without shutdown ends with status 1")
    s = Server()
    s.initialize()
    check(s.close() is not None, "the server ends when its input closes")


def group_documents():
    s = Server()
    s.initialize()
    uri = document_uri("model")
    # Open: a misspelt name.
    s.open(uri, MODEL.replace("k = y;", "k = yy;"))
    d = s.diagnostics(uri, 1)
    found = [(x["range"], x["message"], x["severity"]) for x in d["diagnostics"]] if d else []
    check(({"start": {"line": 6, "character": 4}, "end": {"line": 6, "character": 6}},
           "'yy' is not declared; it is copied into the program as it stands", 2) in found,
          f"the misspelt name on open: {found}")
    # Changes come fast: the check of the newest text is published, at
    # its version; an edit that fixes the name clears the finding.
    for version in range(2, 12):
        s.change(uri, version, [{"range": {"start": {"line": 6, "character": 4},
                                           "end": {"line": 6, "character": 6}}, "text": "yy"}])
    s.change(uri, 12, [{"range": {"start": {"line": 6, "character": 4},
                                  "end": {"line": 6, "character": 6}}, "text": "y"}])
    d = s.diagnostics(uri, 12)
    check(d is not None and not any("yy" in x["message"] for x in d["diagnostics"]),
          f"the fixed name clears its finding: {d}")
    stale = [m for m in s.notes if m.get("method") == "textDocument/publishDiagnostics"
             and m["params"].get("version") not in (12, None)]
    check(len(stale) <= 2, f"fast changes are checked a few times, not each: {len(stale)}")
    # Save: published again.
    s.notify("textDocument/didSave", {"textDocument": {"uri": uri}})
    check(s.diagnostics(uri, 12, timeout=10) is not None, "published on save")
    # A parse error is an error at its line.
    s.change(uri, 13, [{"text": "var y;\nmodel;\ny = 1\nend;\n"}])
    d = s.diagnostics(uri, 13)
    errors = [x for x in d["diagnostics"] if x["severity"] == 1] if d else []
    check(len(errors) == 1 and errors[0]["range"]["start"]["line"] == 3, f"a parse error: {d}")
    # UTF-16: the name after a character of two code units.
    s.change(uri, 14, [{"text": "var y;\nmodel; // \U0001F600 \u00e9\ny = y(-1) + zz; // \U0001F600\nend;\n"}])
    s.change(uri, 15, [{"range": {"start": {"line": 2, "character": 0}, "end": {"line": 2, "character": 0}},
                        "text": "/*\U0001F600*/"}])
    d = s.diagnostics(uri, 15)
    ranges = [x["range"] for x in d["diagnostics"] if "'zz'" in x["message"]] if d else []
    check(ranges == [{"start": {"line": 2, "character": 18}, "end": {"line": 2, "character": 20}}],
          f"a place after a character of two UTF-16 units: {ranges}")
    hover = s.request("textDocument/hover", {"textDocument": {"uri": uri},
                                             "position": {"line": 2, "character": 6}})
    check(hover and "endogenous" in hover["result"]["contents"]["value"], f"hover after the edit: {hover}")
    # Close: the diagnostics are emptied.
    s.notify("textDocument/didClose", {"textDocument": {"uri": uri}})
    d = s.diagnostics(uri)
    check(d is not None and d["diagnostics"] == [], "closed: no diagnostics")
    s.request("shutdown")
    s.notify("exit", {})
    check(s.process.wait(10) == 0, "exit")


def group_features():
    """The queries beside the names over the protocol: each announced, and
    a parameter's rename with its copied statements as edits to confirm
    where the client takes them, with a message where it does not."""
    text = MODEL + "rplot y kapa;\n"
    for annotations in (True, False):
        s = Server()
        capabilities = {"workspace": {"workspaceEdit": {"documentChanges": True,
                                                        "changeAnnotationSupport": {}}}} if annotations else {}
        caps = s.initialize(capabilities)["result"]["capabilities"]
        for provider in ("semanticTokensProvider", "codeActionProvider", "foldingRangeProvider",
                         "documentHighlightProvider", "signatureHelpProvider"):
            check(provider in caps, f"{provider} announced: {caps}")
        uri = document_uri("features")
        s.open(uri, text, version=3)
        s.diagnostics(uri, 3)
        doc = {"textDocument": {"uri": uri}}
        tokens = s.request("textDocument/semanticTokens/full", doc)
        legend = caps["semanticTokensProvider"]["legend"]
        data = tokens["result"]["data"] if tokens else []
        check(len(data) % 5 == 0 and data[:2] == [0, 0] and legend["tokenTypes"][data[3]] == "keyword"
              and data[5:7] == [0, 4] and legend["tokenTypes"][data[8]] == "variable",
              f"semantic tokens, var and y first: {tokens}")
        # The modifiers beyond the protocol's own are those the VS Code
        # extension declares.
        standard = {"declaration", "definition", "readonly", "static", "deprecated", "abstract",
                    "async", "modification", "documentation", "defaultLibrary"}
        manifest = pathlib.Path(__file__).resolve().parents[2] / "editors" / "vscode" / "package.json"
        declared = {m["id"] for m in json.loads(manifest.read_text())["contributes"]["semanticTokenModifiers"]}
        check(set(legend["tokenModifiers"]) - standard == declared,
              f"the modifiers of the legend and of the extension: {legend}, {declared}")
        folds = s.request("textDocument/foldingRange", doc)
        check(folds and {"startLine": 4, "endLine": 6} in folds["result"], f"folding ranges: {folds}")
        actions = s.request("textDocument/codeAction", dict(doc, range={
            "start": {"line": 8, "character": 8}, "end": {"line": 8, "character": 12}},
            context={"diagnostics": []}))
        titles = [a["title"] for a in actions["result"]] if actions else []
        check(len(titles) == 3 and all("'kapa'" in t for t in titles), f"the fixes of kapa: {actions}")
        s.notes = []
        rename = s.request("textDocument/rename", dict(doc, position={"line": 5, "character": 4},
                                                       newName="a0"))
        result = rename["result"] if rename else {}
        # A message follows its answer: a request after both sees it first.
        s.request("textDocument/hover", dict(doc, position={"line": 0, "character": 4}))
        messages = [m for m in s.notes if m.get("method") == "window/showMessage"]
        if annotations:
            edits = result["documentChanges"][0]["edits"] if "documentChanges" in result else []
            confirmed = [e["range"]["start"]["line"] for e in edits if "annotationId" in e]
            check(confirmed == [3] and result["documentChanges"][0]["textDocument"]["version"] == 3
                  and result["changeAnnotations"]["copied"]["needsConfirmation"],
                  f"the copied assignment as an edit to confirm: {result}")
            check(not messages, f"no message beside the edit to confirm: {messages}")
        else:
            check("changes" in result and not any(e["range"]["start"]["line"] == 3
                                                  for e in result["changes"][uri]),
                  f"the copied assignment left as it is: {result}")
            check(len(messages) == 1 and "line 4" in messages[0]["params"]["message"],
                  f"the message about the copied assignment: {messages}")
        s.request("shutdown")
        s.notify("exit", {})
        check(s.process.wait(10) == 0, "exit")


def hostile_cases(s, cases):
    """Opens each document, waits for its diagnostics and sees the server
    answer about another document after it."""
    other = document_uri("other")
    s.open(other, MODEL)
    check(s.diagnostics(other) is not None, "the plain model")
    for name, text, expected in cases:
        uri = document_uri(name)
        s.open(uri, text)
        d = s.diagnostics(uri, timeout=120)
        messages = [x["message"] for x in d["diagnostics"]] if d else []
        check(d is not None, f"{name}: no diagnostics")
        if expected:
            check(any(expected in m for m in messages), f"{name}: {messages[:3]}")
        hover = s.request("textDocument/hover", {"textDocument": {"uri": other},
                                                 "position": {"line": 5, "character": 0}})
        check(hover is not None and hover.get("result") is not None, f"{name}: the server serves on: {hover}")
        s.notify("textDocument/didClose", {"textDocument": {"uri": uri}})


# Ten thousand variables with leads and lags of 50000 periods: an incidence
# of a billion entries, which takes seconds to write.
SLOW = "var y0000-y9999;\nmodel;\ny0 = y0(50000) + y0(-50000);\nend;\n"


def group_hostile():
    s = Server("--time-limit=2", "--memory-limit=512")
    s.initialize()
    cases = [
        ("binary", bytes(range(256)).decode("latin-1") * 40, None),
        ("nested", "var y;\nmodel;\ny = " + "(" * 10000 + "1" + ")" * 10000 + ";\nend;\n", "parser stack"),
        ("slow", SLOW, "took too long"),
        # A lead beyond 100000 periods ends the check at once, as it ends
        # the translation, well within the time limit.
        ("far lead", "var y;\nmodel;\ny = y(123456789) + y(-123456789);\nend;\n",
         "the lead or lag 123456789 is beyond 100000 periods"),
    ]
    # The address checker has no limit of address space to run into, and
    # Wine does not hold a process to the memory limit of its job object.
    if not SANITIZED and not WINE:
        cases.append(("range", "var huge1-huge999999999;\nmodel;\nhuge1 = 1;\nend;\n", "out of memory"))
    hostile_cases(s, cases)
    # Input closed during a check: the check's process ends with the server.
    # Another document waits for that check without the server spinning.
    s.open(document_uri("slow2"), SLOW)
    time.sleep(0.3)
    s.open(document_uri("waiting"), MODEL)
    busy = s.cpu_seconds()
    time.sleep(1)
    busy = s.cpu_seconds() - busy
    check(busy < 0.3, f"the server's own processor time while a document waits: {busy} s")
    workers = s.children()
    check(len(workers) == 1, f"a check runs in a process of its own: {workers}")
    s.close()
    # Wine ends a job's processes through its server, which takes longer.
    left = left_running(workers, 5 if WINE else 1)
    check(not left, f"left running: {left}")


def group_large():
    # 100 MB of equations, checked within the default limits.
    s = Server()
    s.initialize()
    line = "y = 0.5*y(-1) + 0.25*y(+1) + 0.125;\n"
    equations = line * (50 * 2 ** 20 // len(line))
    cases = [("large", "var y;\nmodel;\n" + equations * 2 + "end;\n", None),
             # The check ends half way, with a report larger than a pipe
             # holds, while the rest of the text waits.
             ("broken half way", "var y;\nmodel;\n" + equations + "y = ;\n" + equations + "end;\n",
              "parse error")]
    hostile_cases(s, cases)
    # A save once the findings are out, while the rest of the report is on
    # its way: published again once it has come.
    uri = document_uri("saved between")
    s.open(uri, "var y;\nmodel;\n" + equations + "end;\n")
    check(s.diagnostics(uri, 1, timeout=120) is not None, "saved between: the findings")
    s.notify("textDocument/didSave", {"textDocument": {"uri": uri}})
    check(s.diagnostics(uri, 1, timeout=60) is not None, "saved between: published again")
    s.notify("textDocument/didClose", {"textDocument": {"uri": uri}})
    # A worker killed once its findings are out, while the rest of its
    # report (hundreds of megabytes of records) is on its way: the one error
    # diagnostic follows the findings, at their version.
    uri = document_uri("killed between")
    s.open(uri, "var y;\nmodel;\n" + equations * 2 + "y = yy;\nend;\n")
    d = s.diagnostics(uri, 1, timeout=120)
    check(d is not None and any("'yy'" in x["message"] for x in d["diagnostics"]), f"the findings first: {d and d['diagnostics'][:2]}")
    workers = s.children()
    for pid in workers:
        os.kill(pid, signal.SIGKILL)
    d = s.diagnostics(uri, 1, timeout=60)
    messages = [x["message"] for x in d["diagnostics"]] if d else []
    check(len(workers) == 1 and len(messages) == 1 and messages[0].startswith("korvel could not check this text: "),
          f"killed after its findings ({workers}): {messages}")
    hover = s.request("textDocument/hover", {"textDocument": {"uri": uri}, "position": {"line": 0, "character": 4}})
    check(hover is not None and "result" in hover, f"killed after its findings: a request: {hover}")
    s.close()


def group_memory():
    s = Server()
    s.initialize()
    uri = document_uri("model")
    s.open(uri, MODEL)
    s.diagnostics(uri, 1)
    version = 1
    sizes = []
    for round in range(10):
        for edit in range(1000):
            version += 1
            # Type a name and take it back.
            line, text = (5, "+ e") if version % 2 == 0 else (5, "")
            end = 22 if text == "" else 19
            s.change(uri, version, [{"range": {"start": {"line": line, "character": 19},
                                               "end": {"line": line, "character": end}}, "text": text}])
            # Now and then the change is checked.
            if edit % 100 == 99:
                check(s.diagnostics(uri, version, timeout=30) is not None, f"{version}: diagnostics")
                s.notes = []
        sizes.append(s.resident_kb())
    # Measured from the higher of the first two rounds: the first takes what
    # the server keeps for good, and the resident size may dip by a
    # megabyte after it (seen under Wine) without anything given back.
    check(sizes[-1] - max(sizes[:2]) < 1024, f"resident memory over 10,000 edits (KB): {sizes}")
    print("resident memory after each 1000 edits (KB):", sizes)
    s.close()


def group_faults():
    """Input the server does not expect: each fault has its answer, and the
    next request is answered as usual."""
    s = Server()
    s.initialize()

    def request_bytes(id, params=None, length=None, header=b"Content-Length: %d\r\n\r\n"):
        body = json.dumps({"jsonrpc": "2.0", "id": id, "method": "no/such/method",
                           "params": params or {}}, ensure_ascii=False).encode()
        return (header % (len(body) if length is None else length(body)) if b"%d" in header else header) + body

    # A wrong length loses nothing after it; where the body's JSON shows
    # where it ends, the message itself is read (None: it is answered with
    # an error of its own).
    chars = lambda body: len(body.decode())
    for label, data, recovered in (
            ("too short", request_bytes(11, length=lambda b: len(b) - 5), True),
            ("too long", request_bytes(12, length=lambda b: len(b) + 20), True),
            ("counted in characters", request_bytes(13, {"text": "// \u00fc\u00fc \u00e9"}, length=chars), True),
            ("negative", request_bytes(14, length=lambda b: -len(b)), False),
            ("missing", request_bytes(15, header=b"Content-Type: x\r\n\r\n"), False),
            ("no number", request_bytes(16, header=b"Content-Length: 1x\r\n\r\n"), False),
            ("huge", request_bytes(17, length=lambda b: 10 ** 17), False),
            ("junk before the header", b"}}garbage\r\n" + request_bytes(18), True),
            ("a broken body", b"Content-Length: 9\r\n\r\n{\"id\": 1," + request_bytes(19), True)):
        s.notes = []
        s.write(data)
        answer = s.request("no/such/method", timeout=10)
        check(error_code(answer) == -32601, f"{label}: the next request: {answer}")
        own = [m for m in s.notes if m.get("error", {}).get("code") == -32601]
        errors = [m for m in s.notes if m.get("error", {}).get("code") in (-32700, -32600)]
        if recovered:
            check(len(own) == 1, f"{label}: the message itself is read: {s.notes}")
        else:
            check(len(errors) >= 1 and not own, f"{label}: the message is refused: {s.notes}")

    # Nesting: up to the limit a message is read, beyond it refused with its
    # own error, however deep (a request about a document keeps its params).
    uri = document_uri("positions")
    s.open(uri, MODEL)
    s.diagnostics(uri, 1)
    for depth, code in ((98, None), (99, -32600), (150000, -32600), (1000000, -32600)):
        s.next_id += 1
        body = (b'{"jsonrpc": "2.0", "id": %d, "method": "textDocument/hover", "params": {"textDocument": '
                b'{"uri": "%s"}, "position": {"line": 0, "character": 0}, "more": ' % (s.next_id, uri.encode()) +
                b"[" * depth + b"]" * depth + b"}}")
        s.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
        m = s.response(s.next_id) if code is None else s.receive()
        check(m is not None and (error_code(m) == code if code else "result" in m), f"nesting {depth}: {str(m)[:200]}")
        check(error_code(s.request("no/such/method")) == -32601, f"nesting {depth}: the next request")

    # Positions beyond any int, and below zero, are the ends of the text.
    for line, character in ((2 ** 40, 2 ** 63 - 1), (-(2 ** 63), -5), (3, 2 ** 33 + 6), (1.5e300, 0)):
        r = s.request("textDocument/hover", {"textDocument": {"uri": uri},
                                             "position": {"line": line, "character": character}})
        check(r is not None and "result" in r, f"hover at {line}, {character}: {r}")
    s.change(uri, 2, [{"range": {"start": {"line": 2 ** 40, "character": 0},
                                 "end": {"line": 2 ** 41, "character": 2 ** 62}}, "text": "rplot zz;\n"}])
    d = s.diagnostics(uri, 2)
    found = [x["range"]["start"] for x in d["diagnostics"] if "'zz'" in x["message"]] if d else []
    check(found == [{"line": 8, "character": 6}], f"a change far past the end is at the end: {found}")

    # A second initialize is refused; after shutdown nothing is checked.
    check(error_code(s.request("initialize", {"capabilities": {}})) == -32600, "a second initialize")
    check(s.request("shutdown")["result"] is None, "shutdown")
    s.notes = []
    s.open(document_uri("late"), MODEL)
    s.change(uri, 3, [{"text": "var y;\n"}])
    time.sleep(0.5)
    check(not [m for m in s.notes if m.get("method") == "textDocument/publishDiagnostics"]
          and s.receive(timeout=0.5) is None and not s.children(), "checked after shutdown")
    s.notify("exit", None)
    check(s.process.wait(10) == 0, "exit with null params after shutdown: status 0")

    # Null params are no params.
    s = Server()
    for id, method, result in ((1, "initialize", lambda r: "capabilities" in r), (2, "shutdown", lambda r: r is None),
                               (None, "exit", None)):
        s.send({"jsonrpc": "2.0", "method": method, "params": None, **({"id": id} if id else {})})
        if id:
            r = s.response(id)
            check(r is not None and "result" in r and result(r["result"]), f"{method} with null params: {r}")
    check(s.process.wait(10) == 0, "exit with null params: status 0")


def group_surrogates():
    """An escaped surrogate without its other half is no character: a
    request that holds one is refused, a change is taken with U+FFFD in its
    place, one UTF-16 unit as the surrogate was, and the text stays in step."""
    s = Server()
    s.initialize()
    uri = document_uri("surrogate")
    s.open(uri, "var y;\nmodel;\ny = y(-1) /*\ud800*/ + zz;\nend;\n")
    shown = s.receive()
    check(shown and shown.get("method") == "window/showMessage" and shown["params"]["type"] == 1,
          f"the client is told: {shown}")
    d = s.diagnostics(uri, 1)
    found = [x["range"] for x in d["diagnostics"] if "'zz'" in x["message"]] if d else []
    check(found == [{"start": {"line": 2, "character": 18}, "end": {"line": 2, "character": 20}}],
          f"the name after a lone surrogate: {found}")
    # A change after it, at its place, and one that holds a lone second half.
    s.change(uri, 2, [{"range": {"start": {"line": 2, "character": 18}, "end": {"line": 2, "character": 20}},
                       "text": "y"},
                      {"range": {"start": {"line": 1, "character": 6}, "end": {"line": 1, "character": 6}},
                       "text": " // \udc00"}])
    d = s.diagnostics(uri, 2)
    check(d is not None and not [x for x in d["diagnostics"] if x["severity"] == 1 or "zz" in x["message"]],
          f"the change after the surrogate in step: {d}")
    r = s.request("textDocument/rename", {"textDocument": {"uri": uri}, "position": {"line": 0, "character": 4},
                                          "newName": "a\ud800"})
    check(error_code(r) == -32602, f"a request with a lone surrogate: {r}")
    s.close()


def group_versions():
    """A request is answered from the text of the version it was sent on:
    from the check of that version, or with ContentModified once the text
    has changed; never from another text's check."""
    s = Server()
    s.initialize()
    uri = document_uri("versions")
    zeta = "var zeta;\nmodel;\nzeta = 1;\nend;\n"
    y = "var y;\nmodel;\ny = 1;\nend;\n"
    s.open(uri, zeta)
    check(s.diagnostics(uri, 1) is not None, "the first check")
    version = 1
    answers = []
    # The hover is sent on a text that reads y; a text that reads zeta
    # follows after a while, before or after the check of the first.
    for delay in (0, 0, 0.002, 0.005, 0.01, 0.02, 0.05, 0.2, None):
        s.change(uri, version + 1, [{"text": y}])
        s.next_id += 1
        id = s.next_id
        s.send({"jsonrpc": "2.0", "id": id, "method": "textDocument/hover",
                "params": {"textDocument": {"uri": uri}, "position": {"line": 0, "character": 4}}})
        if delay is not None:
            time.sleep(delay)
            s.change(uri, version + 2, [{"text": zeta}])
        r = s.response(id)
        text = (r or {}).get("result", {}) or {}
        text = text.get("contents", {}).get("value", "")
        check(error_code(r) == -32801 or (text.startswith("**y**")), f"after {delay}: {r}")
        answers.append("modified" if error_code(r) == -32801 else text.split()[0])
        version += 2
        s.diagnostics(uri, version if delay is not None else version - 1)
    check(answers[-1] == "**y**", f"a hover on a text left as it is gets its answer: {answers}")
    print("answers:", answers)
    s.close()


def group_workers():
    """The checks run in processes of their own, one per document at a time
    and several documents at once: a slow document holds up no other; a
    worker holds no descriptor of the server's but its pipes and the
    standard error, and ends when the server is killed."""
    s = Server("--time-limit=5", "--memory-limit=512")
    s.initialize()
    slow = [("time", SLOW)]
    if not SANITIZED:
        slow.append(("memory", "var huge1-huge999999999;\nmodel;\nhuge1 = 1;\nend;\n"))
    quick = document_uri("quick")
    for label, text in slow:
        s.notes = []
        uri = document_uri("slow-" + label)
        s.open(uri, text)
        time.sleep(0.1)
        start = time.monotonic()
        s.open(quick, MODEL)
        d = s.diagnostics(quick, timeout=10)
        hover = s.request("textDocument/hover", {"textDocument": {"uri": quick},
                                                 "position": {"line": 5, "character": 0}})
        took = time.monotonic() - start
        check(d is not None and hover and hover.get("result"), f"{label}: the other document: {hover}")
        check(took < (2.5 if SANITIZED else 1.0), f"{label}: the other document served in {took:.2f} s")
        s.notify("textDocument/didClose", {"textDocument": {"uri": uri}})
        s.notify("textDocument/didClose", {"textDocument": {"uri": quick}})
    # What a worker holds.
    s.open(document_uri("slow-fds"), SLOW)
    time.sleep(0.3)
    workers = s.children()
    check(len(workers) == 1, f"one worker: {workers}")
    # The requests that wait for a check are bounded: those beyond are
    # refused at once.
    first = s.next_id + 1
    for i in range(1010):
        s.next_id += 1
        s.send({"jsonrpc": "2.0", "id": s.next_id, "method": "textDocument/hover",
                "params": {"textDocument": {"uri": document_uri("slow-fds")}, "position": {"line": 0, "character": 4}}})
    refused = []
    while len(refused) < 10:
        m = s.receive(timeout=2)
        if m is None:
            break
        if "id" in m:
            refused.append(m)
    check([error_code(m) for m in refused] == [-32803] * 10 and refused[0]["id"] == first + 1000,
          f"requests beyond the bound: {refused[:2]}")
    # A newer text waits for the check of the older: one check of a
    # document at a time.
    s.change(document_uri("slow-fds"), 2, [{"text": SLOW + "\n"}])
    time.sleep(0.3)
    check(s.children() == workers, f"one check of a document at a time: {s.children()} after {workers}")

    def links(pid):
        found = {}
        for fd in os.listdir(f"/proc/{pid}/fd") if os.path.isdir(f"/proc/{pid}/fd") else []:
            try:
                found[int(fd)] = os.readlink(f"/proc/{pid}/fd/{fd}")
            except OSError:
                pass
        return found

    # The client's pipe to the server, and the server's to the client.
    protocol = {os.readlink(f"/proc/{s.process.pid}/fd/0"),
                os.readlink(f"/proc/self/fd/{s.process.stdout.fileno()}")}
    # Beside them the worker keeps the server's standard error only.
    errors = os.readlink(f"/proc/{s.process.pid}/fd/2")
    # Under Wine a process's handles are Wine's, not descriptors of its own.
    for pid in [] if WINE else workers:
        held = links(pid)
        pipes = {target for target in held.values() if target.startswith("pipe:")} - {errors}
        check(len(pipes) == 2 and not protocol & pipes, f"a worker's pipes: {held}, the protocol's {protocol}")
    # Killed: the worker goes with it.
    s.process.kill()
    s.process.wait()
    # A check of SLOW takes seconds; the signal ends it at once.
    left = left_running(workers, 1)
    check(not left, f"workers left running after the server was killed: {left}")

    # Started without a standard error, the server and its worker each give
    # the descriptor to the null device, so that no pipe or file of theirs
    # takes it and receives their messages. Under Wine the descriptor is
    # taken by Wine itself.
    if not WINE:
        s = Server(without_error_stream=True)
        s.initialize()
        s.open(document_uri("slow-closed"), SLOW)
        time.sleep(0.3)
        held = {pid: links(pid).get(2) for pid in [s.process.pid, *s.children()]}
        check(len(held) == 2 and set(held.values()) == {"/dev/null"},
              f"descriptor 2 of a server started without it, and of its worker: {held}")
        s.process.kill()
        s.process.wait()


def running(pid):
    """Whether the process runs (a zombie has ended)."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def left_running(pids, seconds):
    """Those of the processes that still run after at most `seconds`."""
    end = time.monotonic() + seconds
    left = list(pids)
    while left and time.monotonic() < end:
        time.sleep(0.05)
        left = [pid for pid in left if running(pid)]
    return left


def main():
    group = sys.argv[-1]
    if group == "memory" and SANITIZED:
        print("skipped: the address checker's own memory varies")
        sys.exit(77)
    if group == "large" and SANITIZED:
        print("skipped: 100 MB under the address checker take too long")
        sys.exit(77)
    globals()["group_" + group]()
    for f in failures:
        print("FAILED:", f)
    if failures:
        sys.exit(1)
    print(f"protocol {group}: every check passed")


if __name__ == "__main__":
    main()
