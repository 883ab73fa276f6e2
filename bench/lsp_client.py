"""A language server in a process of its own, spoken to over its standard
streams one message at a time, for the benchmarks of bench/lsp_*.py."""
import json
import os
import subprocess
import sys
import tempfile

BENCH = os.path.dirname(os.path.abspath(__file__))


def generated_model(kind, size):
    """The text of a model file of SIZE MB of KIND, as bench/generate.py
    writes it."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "model.mod")
        subprocess.run([sys.executable, os.path.join(BENCH, "generate.py"), kind, str(size), path],
                       check=True, stdout=subprocess.DEVNULL)
        with open(path, encoding="ascii") as f:
            return f.read()


class Client:
    def __init__(self, server):
        self.process = subprocess.Popen([server], stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def send(self, message):
        body = json.dumps(message).encode()
        self.process.stdin.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
        self.process.stdin.flush()

    def read_body(self):
        """The next message's body, as it came; None when the server has
        ended."""
        length = 0
        while True:
            header = self.process.stdout.readline()
            if not header:
                return None
            if header in (b"\r\n", b"\n"):
                break
            if header.lower().startswith(b"content-length:"):
                length = int(header.split(b":")[1])
        return self.process.stdout.read(length)

    def receive_bytes(self):
        """The next message's body, as it came."""
        body = self.read_body()
        if body is None:
            sys.exit("the server ended")
        return body

    def receive(self):
        return json.loads(self.receive_bytes())

    def open(self, uri, text, capabilities=None):
        """Initializes the server and opens the document."""
        self.send({"jsonrpc": "2.0", "id": 1, "method": "initialize",
                   "params": {"capabilities": capabilities or {}}})
        self.receive()
        self.send({"jsonrpc": "2.0", "method": "initialized", "params": {}})
        self.send({"jsonrpc": "2.0", "method": "textDocument/didOpen",
                   "params": {"textDocument": {"uri": uri, "languageId": "korvel", "version": 1, "text": text}}})

    def close(self):
        self.send({"jsonrpc": "2.0", "id": 2, "method": "shutdown"})
        self.receive()
        self.send({"jsonrpc": "2.0", "method": "exit"})
        self.process.wait(10)
