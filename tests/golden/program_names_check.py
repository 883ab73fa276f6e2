#!/usr/bin/env python3
"""Every name that the generated programs of the golden cases and examples
write, beyond the words of their own model files, is one of the names
that src/ground/program_names.cpp lists as the program's own.

    program_names_check.py SOURCE_DIR
"""
import os
import re
import sys

root = sys.argv[1]
listing = open(os.path.join(root, "src/ground/program_names.cpp")).read()
listed = set(re.findall(r'"([^"]+)"', listing.split("program names: begin")[1].split("program names: end")[0]))

# Names of the program, and what is no name to GAUSS: strings, numbers
# (1e5 is one), comments.
WORD = re.compile(r'"[^"\n]*"|/\*.*?(?:\*/|\Z)|[0-9][A-Za-z0-9_.]*|([A-Za-z_][A-Za-z0-9_]*)', re.S)
missing = {}
cases = os.path.join(root, "tests/golden")
for group in ("cases", "examples"):
    for name in sorted(os.listdir(os.path.join(cases, group))):
        case = os.path.join(cases, group, name)
        program = os.path.join(case, "expected.gau")
        if not os.path.isfile(program):
            continue
        models = [os.path.join(case, f) for f in os.listdir(case) if f.endswith((".mod", ".mdl"))]
        inputs = os.path.join(case, "inputs")
        if os.path.exists(inputs):
            models += [os.path.join(case, line.strip()) for line in open(inputs) if line.strip()]
        # The model's words as the scanner reads them (it drops carriage
        # returns), and the words of the arguments, which name the model's
        # file and so the program's log.
        texts = [open(m, encoding="latin-1", newline="").read().replace("\r", "") for m in models if os.path.isfile(m)]
        args = os.path.join(case, "args")
        texts.append(open(args).read() if os.path.exists(args) else "model")
        own = set(w.lower() for text in texts for w in re.findall(r"[A-Za-z_][A-Za-z0-9_]*", text))
        # The files an '#include' line names are no names of the program.
        text = re.sub(r"(?m)^#include [^;\n]*;", "", open(program, encoding="latin-1").read())
        for m in WORD.finditer(text):
            word = m.group(1)
            if word and word.lower() not in own and word.lower() not in listed:
                missing.setdefault(word.lower(), f"{group}/{name}")

for word, case in sorted(missing.items()):
    print(f"{case}: the program writes '{word}', which the program's names do not list")
sys.exit(1 if missing else 0)
