#!/usr/bin/env python3
"""The user's guide and the manual page against the build: the guide's
examples, its table of messages and the messages of the manual page.

    guide_check.py README MANUAL_PAGE SOURCE_DIR BUILD_DIR WORK_DIR

Examples: a comment `<!-- check NAME KIND -->` before a code block of the
guide says what the block is, for the model NAME.mod:
  model    a part of the model file; the parts of one model, in the order of
           the guide, make the file (lines of the comment after its first
           line go before the block: what the guide leaves unsaid)
  stdout   what `korvel_plain NAME` prints, exactly
  program  the program NAME.gau, exactly
  part     lines that NAME.gau holds in a row
Each model is translated in WORK_DIR/NAME by BUILD_DIR/korvel_plain.

Messages: each message of the table under "## Messages" is made by a
model below and printed as the guide writes it (M, N and x stand for any
text), with the exit status of the table; a message that no model here can
make (a full disk, memory running out, the scanner's own failures) is found
in the sources, or in the scanner and parser that the build generates. The
messages that the manual page lists under DIAGNOSTICS (its italic words
stand for any text) are made or found the same way.
"""
import os
import re
import shlex
import shutil
import subprocess
import sys

readme_path, manual_path, source_dir, build_dir, work_dir = sys.argv[1:6]
korvel = os.path.abspath(os.path.join(build_dir, "korvel_plain"))
failures = []


def fail(what):
    failures.append(what)


def code_block(lines, i):
    """The indented code block that begins at or after line i, unindented,
    and the line after it."""
    while i < len(lines) and not lines[i].startswith("    "):
        i += 1
    block = []
    while i < len(lines) and (lines[i].startswith("    ") or lines[i] == ""):
        block.append(lines[i][4:])
        i += 1
    while block and block[-1] == "":
        block.pop()
    return block, i


def translate(name, model, args=None, links=(), dirs=(), stdout_to=None):
    """Runs korvel_plain on `model` (NAME.mod) in a fresh folder; returns
    the standard output, the standard error, the status and the program
    (None when none was written)."""
    work = os.path.join(work_dir, name)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    if model is not None:
        with open(os.path.join(work, name + ".mod"), "w") as f:
            f.write(model)
    for link, target in links:
        os.symlink(target, os.path.join(work, link))
    for d in dirs:
        os.makedirs(os.path.join(work, d))
    out = open(stdout_to, "w") if stdout_to else subprocess.PIPE
    run = subprocess.run([korvel] + (args if args is not None else [name]), cwd=work,
                         stdout=out, stderr=subprocess.PIPE)
    program = os.path.join(work, name + ".gau")
    text = None
    if os.path.isfile(program) and not os.path.islink(program):
        with open(program, encoding="latin-1") as f:
            text = f.read()
    stdout = run.stdout.decode("latin-1") if run.stdout is not None else ""
    return stdout, run.stderr.decode("latin-1"), run.returncode, text


with open(readme_path) as f:
    lines = f.read().split("\n")

# ---- The examples -------------------------------------------------------

models = {}
checks = []
i = 0
marker = re.compile(r"^<!-- check (\S+) (model|stdout|program|part)\b(.*)$")
while i < len(lines):
    m = marker.match(lines[i])
    if not m:
        i += 1
        continue
    name, kind, rest = m.groups()
    hidden = []
    if "-->" not in rest:
        i += 1
        while i < len(lines) and lines[i].strip() != "-->":
            hidden.append(lines[i])
            i += 1
    block, i = code_block(lines, i + 1)
    if kind == "model":
        models.setdefault(name, []).extend(hidden + block)
    else:
        checks.append((name, kind, block))

if not checks:
    fail("the guide marks no example to check")
results = {}
for name, kind, block in checks:
    if name not in models:
        fail(f"{name}: a {kind} without a model")
        continue
    if name not in results:
        results[name] = translate(name, "\n".join(models[name]) + "\n")
    stdout, stderr, status, program = results[name]
    text = "\n".join(block) + "\n"
    if kind == "stdout":
        if stdout != text:
            fail(f"{name}: the guide shows the output\n{text}korvel prints\n{stdout}")
    elif kind == "program":
        if program != text:
            fail(f"{name}: the guide shows the program\n{text}korvel writes\n{program}")
    else:
        got = (program or "").split("\n")
        n = len(block)
        if not any(got[k:k + n] == block for k in range(len(got) - n + 1)):
            fail(f"{name}: the program does not hold these lines in a row:\n{text}"
                 f"it is:\n{program}")

# ---- The messages -------------------------------------------------------

# A model, or what else a run needs, for each message of the table, as
# the table writes it.
DECLARED = "var y k;\nvarexo e;\nparameters a;\n"
MODEL = DECLARED + "model;\ny = a*k(-1) + e;\nk = y;\nend;\n"
MAKERS = {
    "Error: KORVEL needs the name of the model file": dict(args=[]),
    "Error: x is an invalid filename for KORVEL": dict(args=["m.txt"]),
    "KORVEL: could not open M.mod or M.mdl": dict(model=None),
    "KORVEL: could not open M.gau": dict(dirs=["m.gau"]),
    "KORVEL: M.gau is the model file M.mod; nothing is written": dict(links=[("m.gau", "m.mod")]),
    "KORVEL: could not write M.gau": dict(links=[("m.gau", "/dev/full")]),
    "KORVEL: could not write the messages to standard output": dict(
        model=MODEL + "initval;\ny = 1;\nend;\n", stdout_to="/dev/full"),
    "parse error at line N": dict(model="var y;\nvar ;\n"),
    "parser stack overflow at line N": dict(
        model="var y;\nmodel;\ny = " + "(" * 10001 + "1" + ")" * 10001 + ";\nend;\n"),
    "VAR, VAREXO or VARRECUR: error in name range expression": dict(model="var x1-x12;\n"),
    "Error: x must come after the model block": dict(model=DECLARED + "initval;\ny = 1;\nend;\n"),
    "Error: a model file can hold only one model block": dict(model=MODEL + "model;\n"),
    "KORVEL error: there are N equations for N endogenous variables": dict(
        model=DECLARED + "model;\ny = e;\nend;\n"),
    "Error: the step of loop x must be at least 1": dict(
        model=DECLARED + "model;\ndo i = 1 to 2 by 0;\ny = e;\nendo;\nend;\n"),
    "x is not an indexed variable": dict(
        model=DECLARED + "model;\ny = sum(i = 1 to 2: x$i);\nk = y;\nend;\n"),
    "Error: loop index x is used outside a loop over it": dict(
        model=DECLARED + "model;\ndo i = 1 to 1;\ny = e;\nendo;\nk = i;\nend;\n"),
    "Error: indexed name x is used outside a loop over its index": dict(
        model=DECLARED + "model;\ndo i = 1 to 1;\ny = e;\nendo;\nk = x$i;\nend;\n"),
    "Error: x is declared after the model block": dict(
        model=MODEL + "var c;\ninitval;\nc = 1;\nend;\n"),
    "WARNING: the following variables aren't initialized in INITVAL and therefore set to 0": dict(
        model=MODEL + "initval;\ny = 1;\nend;\n"),
    "WARNING: the following variables aren't initialized in ENDVAL and therefore set to 0": dict(
        model=MODEL + "endval;\ny = 1;\nend;\n"),
    "Error: periods and values don't match for shocks on variable x": dict(
        model=MODEL + "shocks;\nvar e;\nperiods 1 2;\nvalues 0.1;\nend;\n"),
    "Error: x isn't an exogenous variable": dict(
        model=MODEL + "shocks;\nvar y;\nstderr 0.1;\nend;\n"),
    "Error: the number N is out of range": dict(
        model=DECLARED + "model;\ny = e(-99999999999);\nk = y;\nend;\n"),
    "Error: the lead or lag N is beyond 100000 periods": dict(
        model=DECLARED + "model;\ny = e(-1000000);\nk = y;\nend;\n"),
    "Reference to variable name isn't allowed in (m)shocks value statement": dict(
        model=MODEL + "shocks;\nvar e;\nperiods 1;\nvalues (a);\nend;\n"),
    "ERROR: Sigma_e has more rows or columns than exogenous variables in the model!": dict(
        model=MODEL + "Sigma_e = [1 2];\n"),
    "ERROR: Sigma_e isn't in triangular form!": dict(
        model=DECLARED.replace("e;", "e u;") + "model;\ny = e + u;\nk = y;\nend;\n"
              "Sigma_e = [1 2; 3 4];\n"),
    "OPTIM_WEIGHTS ERROR: only endogenous variables can have weights": dict(
        model=MODEL + "optim_weights;\ne 1;\nend;\n"),
    "Error: x is a parameter; calibration targets are variables": dict(
        model=MODEL + "calib_var;\ny, a = 1;\nend;\n"),
    "WARNING: x is not translated; the generated program leaves it out": dict(
        model=MODEL + "stoch_simul;\n"),
    "input buffer overflow, can't enlarge buffer because scanner uses REJECT": dict(
        model="var " + "y" * 16400 + ";\n"),
}


# A stand-in for any text in a message of the guide: M, N or x as a word
# of its own, or "...".
STAND_IN = r"(?<![A-Za-z0-9_])[MNx](?![A-Za-z0-9_])|\.\.\."


def message_parts(text):
    """The literal parts of a message of the guide, between its stand-ins."""
    return re.split(STAND_IN, text)


def manual_messages(path):
    """The messages of the manual page's DIAGNOSTICS, each as its literal
    parts: the words set in italics stand for any text."""
    messages = []
    with open(path) as f:
        page = f.read().split("\n")
    section = False
    for k, line in enumerate(page):
        if line.startswith(".SH"):
            section = line.strip() == ".SH DIAGNOSTICS"
            continue
        if not section or k == 0 or page[k - 1] != ".TP":
            continue
        macro, _, rest = line.partition(" ")
        if macro not in (".B", ".BI", ".IB"):
            continue
        args = shlex.split(rest.replace("\\-", "-")) if macro != ".B" else [rest]
        italic = 1 if macro == ".BI" else 0
        parts = [""]
        for n, arg in enumerate(args):
            if macro != ".B" and n % 2 == italic:
                parts.append("")
            else:
                parts[-1] += arg
        messages.append(parts)
    return messages


def pattern_of(parts):
    return ".+?".join(re.escape(p) for p in parts)


def literals(paths):
    """The string literals of C and C++ sources, adjacent ones joined."""
    found = []
    literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        joined = re.sub(r'"\s*\n\s*"', "", text)
        for s in literal.findall(joined):
            found.append(s.encode().decode("unicode_escape", errors="replace"))
    return found


source_files = [os.path.join(d, f) for d, _, files in os.walk(source_dir) for f in files
                if f.endswith((".cpp", ".h", ".l", ".y"))]
source_files += [os.path.join(build_dir, f) for f in ("scanner.cpp", "parser.cpp")
                 if os.path.isfile(os.path.join(build_dir, f))]
corpus = literals(source_files)
# A literal's conversions (%s, %d) stand for any text too.
corpus_patterns = [re.sub(r"%[-+ #0]*[0-9]*(?:l|ll|z)?[a-z]", "\x00", s) for s in corpus]

start = next((k for k, l in enumerate(lines) if l == "## Messages"), None)
rows = []
if start is None:
    fail("the guide has no section Messages")
else:
    for line in lines[start + 1:]:
        if line.startswith("## "):
            break
        if line.startswith("| `"):
            cells = [c.strip() for c in line.strip("|").split(" | ")]
            rows.append((cells[0], cells[-1]))
if len(rows) < 20:
    fail(f"the table of messages has {len(rows)} rows")


def found_in_sources(parts):
    """Whether one literal of the sources holds the parts, in that order."""
    parts = [p for p in parts if p.strip()]
    for s in corpus_patterns + corpus:
        at = 0
        for p in parts:
            at = s.find(p, at)
            if at < 0:
                break
            at += len(p)
        else:
            return True
    return False


def made(message, parts, cell=""):
    """Whether the build prints the message, with the status the table
    cell gives (when a cell is given)."""
    maker = MAKERS.get(message)
    if maker is None:
        return None
    args = maker.get("args")
    stdout, stderr, got, _ = translate("m", maker.get("model", MODEL), ["m"] if args is None else args,
                                       maker.get("links", ()), maker.get("dirs", ()),
                                       maker.get("stdout_to"))
    stream = stderr if "(standard error)" in cell or maker.get("stdout_to") or \
        "input buffer" in message else stdout
    if not re.search("^" + pattern_of(parts), stream, re.M):
        fail(f"'{message}': korvel prints\n{stream}{stderr}")
    return got


# The makers by the literal parts of their messages, for the manual page.
by_parts = {tuple(p.strip() for p in message_parts(m)): m for m in MAKERS}

for cell, status in rows:
    for message in re.findall(r"`([^`]+)`", cell):
        parts = message_parts(message)
        got = made(message, parts, cell)
        if got is None:
            if not found_in_sources(parts):
                fail(f"'{message}': no model here makes it, and the sources do not hold it")
            continue
        expected = re.match(r"\d+", status)
        if expected and got != int(expected.group()):
            fail(f"'{message}': exit status {got}, the table says {status}")

listed = manual_messages(manual_path)
if len(listed) < 20:
    fail(f"the manual page lists {len(listed)} messages")
for parts in listed:
    text = " ... ".join(parts)
    message = by_parts.get(tuple(p.strip() for p in parts))
    if message is not None:
        made(message, parts)
    elif not found_in_sources(parts):
        fail(f"manual page: '{text}': no model here makes it, and the sources do not hold it")

for f in failures:
    print("FAILED:", f)
sys.exit(1 if failures else 0)
