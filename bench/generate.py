#!/usr/bin/env python3
"""Writes large model files for the translation benchmark.

    generate.py KIND SIZE_MB FILE

KIND is one of the kinds below; SIZE_MB the size to aim for, in MB of
2^20 bytes. For every kind but `loop` that is the size of the model file;
a do loop is small text that expands to many equations, so for `loop` it
is the size of the generated program. The files come out within a few per
cent of the size asked for; the same arguments always give the same file.

  flat      many equations with leads and lags over as many endogenous
            variables, all declared by name
  loop      one do loop over two equations of indexed variables
  sum       equations that each hold sum terms over indexed names
  vars      a large table: long names, many declarations, one short
            equation per endogenous variable
  initval   a small model, then one long initval block
  shocks    a small model, then one long shocks block
  comments  a small model, then long block comments, line comments and
            copied statements

Every model has as many equations as endogenous variables, so each file
translates completely and the translator ends with status 0.
"""

import random
import sys

MB = 1 << 20
SEED = 20240611

# Stems that no statement keyword begins with, so a name never starts a
# statement by accident.
STEMS = ["y", "c", "k", "inv", "lab", "w", "rr", "pi", "q", "gg", "h", "n"]


class Writer:
    """Counts what it writes, in large pieces, and where the model block
    begins and ends."""

    def __init__(self, path):
        self.f = open(path, "w", encoding="ascii", newline="\n")
        self.size = 0
        self.model_start = 0
        self.model_end = 0
        self.parts = []
        self.pending = 0

    def write(self, s):
        self.parts.append(s)
        self.size += len(s)
        self.pending += len(s)
        if self.pending > MB:
            self.flush()

    def begin_model(self):
        self.model_start = self.size
        self.write("model;\n")

    def end_model(self):
        self.write("end;\n")
        self.model_end = self.size

    def flush(self):
        self.f.write("".join(self.parts))
        self.parts = []
        self.pending = 0

    def close(self):
        self.flush()
        self.f.close()


def write_names(out, keyword, names, per_line=12):
    """A declaration, wrapped over several lines."""
    out.write(keyword)
    for i in range(0, len(names), per_line):
        out.write("\n    " + " ".join(names[i:i + per_line]))
    out.write(";\n")


def lead_lag(rng):
    """A lead or lag as written after a variable; often none."""
    d = rng.choice([0, 0, 0, -1, -1, 1, 1, -2, 2, -3, 3])
    if d == 0:
        return ""
    return "(%+d)" % d if rng.random() < 0.5 else "(%d)" % d


def number(rng):
    return rng.choice(["%.2f" % rng.uniform(0, 2), "%.4f" % rng.random(), str(rng.randint(1, 9))])


def near(rng, i, n):
    """A variable for equation i: mostly one of its neighbours, as in a model
    of many sectors or regions whose equations link related variables,
    sometimes any variable of the model."""
    if rng.random() < 0.9:
        return min(n - 1, max(0, i + rng.randint(-200, 200)))
    return rng.randrange(n)


def flat_equation(rng, i, names, exo, params):
    """x_i = a*x(-1) + ... with a few terms, each a variable with a lead or lag."""
    n = len(names)
    terms = []
    for _ in range(rng.randint(3, 6)):
        v = names[near(rng, i, n)] + lead_lag(rng)
        form = rng.randrange(5)
        if form == 0:
            terms.append(rng.choice(params) + "*" + v)
        elif form == 1:
            terms.append(number(rng) + "*" + v)
        elif form == 2:
            terms.append("(" + rng.choice(params) + " - " + number(rng) + ")*" + v)
        elif form == 3:
            terms.append(v + "/" + names[near(rng, i, n)] + lead_lag(rng))
        else:
            terms.append("exp(" + rng.choice(exo) + ")*" + v)
    body = terms[0]
    for t in terms[1:]:
        body += rng.choice([" + ", " - ", " + ", "*"]) + t
    return names[i] + lead_lag(rng) + " = " + body + ";\n"


def write_declarations(out, rng, names, shocks, params):
    """The declarations, and a copied assignment of each parameter."""
    write_names(out, "var", names)
    write_names(out, "varexo", shocks)
    write_names(out, "parameters", params)
    for p in params:
        out.write("%s = %s;\n" % (p, number(rng)))


def write_flat_model(out, rng, names, shocks, params):
    """A model block with one flat equation per endogenous variable."""
    out.begin_model()
    for i in range(len(names)):
        out.write(flat_equation(rng, i, names, shocks, params))
    out.end_model()


def small_model(out, rng, endo=40, exo=10):
    """A model of `endo` variables, used before long value blocks."""
    names = [STEMS[i % len(STEMS)] + str(i) for i in range(endo)]
    shocks = ["e" + str(i) for i in range(exo)]
    params = ["a" + str(i) for i in range(10)]
    write_declarations(out, rng, names, shocks, params)
    out.write("periods 100;\n\n")
    write_flat_model(out, rng, names, shocks, params)
    out.write("\n")
    return names, shocks, params


def gen_flat(out, target, rng):
    exo = ["e" + str(i) for i in range(200)]
    params = ["a" + str(i) for i in range(50)]
    def per_var(n):
        """Size of one equation and its name in the declaration, from a
        sample of names as long as those of n variables."""
        probe = random.Random(SEED)
        sample = [STEMS[i % len(STEMS)] + str(n + i) for i in range(2000)]
        return sum(len(flat_equation(probe, i, sample, exo, params)) + len(sample[i]) + 1
                   for i in range(len(sample))) / len(sample)

    n = max(10, int(target / per_var(10000)))
    n = max(10, int(target / per_var(n)))
    names = [STEMS[i % len(STEMS)] + str(i) for i in range(n)]
    write_declarations(out, rng, names, exo, params)
    out.write("\n")
    write_flat_model(out, rng, names, exo, params)
    out.write("\nsteady;\n")


def gen_loop(out, target, rng):
    # The generated program takes about this many bytes per pass, more as
    # the numbers grow longer.
    digits = len(str(target // 363))
    n = max(200, int(target / (230 + 33 * digits)))
    # A name range needs ends whose numbers differ in their first digit
    # (x10-x99, x1000-x3999): the passes run from a power of ten to a last
    # number of the same length.
    first = 10 ** (len(str(n)) - 1)
    if first + n - 1 >= 10 * first:
        first //= 10
    while first + n - 1 < 2 * first:
        n += 1
    last = first + n - 1
    out.write("var x%d-x%d y%d-y%d;\nvarexo e%d-e%d;\nparameters a b;\n"
              % (first, last, first, last, first, last))
    out.write("a = 0.5;\nb = 0.25;\n\n")
    out.begin_model()
    out.write("do i = %d to %d;\n" % (first, last))
    out.write("  x$i = a*x$i(-1) + b*y$i(+1) - 0.5*(x$i(+1) - y$i) + e$i;\n")
    out.write("  y$i = 0.9*y$i(-1) + (1 - a)*x$i(-1)/y$i(+1) + exp(e$i(-1));\n")
    out.write("endo;\n")
    out.end_model()
    out.write("\nsteady;\n")


def sum_equation(rng, lhs, names):
    n = len(names)
    parts = [rng.choice(["0.9", "a1", "(1 - a2)"]) + "*" + lhs + "(-1)"]
    for _ in range(rng.randint(1, 2)):
        top = rng.randint(2, 5)
        v = names[rng.randrange(n)] + lead_lag(rng)
        body = rng.choice(["w$j*%s" % v, "w$j*%s$j" % "u", "(w$j - a3)*%s" % v])
        parts.append("sum(j = 1 to %d: %s)" % (top, body))
    parts.append(rng.choice(["e0", "exp(e1)", "a4*e2(-1)"]))
    return lhs + " = " + " + ".join(parts) + ";\n"


def gen_sum(out, target, rng):
    def per_var(n):
        probe = random.Random(SEED)
        sample = [STEMS[i % len(STEMS)] + str(n + i) for i in range(2000)]
        return sum(len(sum_equation(probe, v, sample)) + len(v) + 1 for v in sample) / len(sample)

    n = max(10, int(target / per_var(10000)))
    n = max(10, int(target / per_var(n)))
    names = [STEMS[i % len(STEMS)] + str(i) for i in range(n)]
    write_names(out, "var", names)
    out.write("varexo e0 e1 e2;\nvarrecur u1-u5;\nparameters a1-a4 w1-w5;\n")
    out.write("a1 = 0.5;\na2 = 0.1;\na3 = 0.2;\na4 = 1;\n\n")
    out.begin_model()
    for v in names:
        out.write(sum_equation(rng, v, names))
    out.end_model()
    out.write("\nsteady;\n")


def gen_vars(out, target, rng):
    words = ["household", "consumption", "investment", "capital", "labour", "output",
             "sector", "region", "price", "wage", "export", "import"]

    def long_name(i):
        return "%s_%s_%s_%d" % (words[i % 12], words[(i // 12) % 12], words[(i // 144) % 12], i)

    per_var = 2.3 * len(long_name(123456)) + 84
    n = max(10, int(target / per_var))
    names = [long_name(i) for i in range(n)]
    n_exo = max(1, n // 10)
    shocks = ["shock_to_%s" % long_name(i) for i in range(n_exo)]
    params = ["rho_%d" % i for i in range(max(1, n // 20))]
    # One declaration statement per thousand names.
    for i in range(0, n, 1000):
        write_names(out, "var", names[i:i + 1000], per_line=4)
    for i in range(0, n_exo, 1000):
        write_names(out, "varexo", shocks[i:i + 1000], per_line=4)
    write_names(out, "parameters", params)
    out.write("\n")
    out.begin_model()
    # Each variable has the persistence of its group and a shock of its own
    # group, mostly.
    for i, v in enumerate(names):
        e = i // 10 if rng.random() < 0.9 else rng.randrange(n_exo)
        out.write("%s = %s*%s(-1) + %s;\n" % (v, params[min(i // 20, len(params) - 1)], v, shocks[min(e, n_exo - 1)]))
    out.end_model()
    out.write("\nsteady;\n")


def gen_initval(out, target, rng):
    names, shocks, params = small_model(out, rng)
    out.write("initval;\n")
    targets = names + shocks + params
    while out.size < target - 16:
        v = rng.choice(targets)
        form = rng.randrange(4)
        if form == 0:
            value = number(rng)
        elif form == 1:
            value = "%s*%s + %s" % (rng.choice(params), number(rng), rng.choice(names))
        elif form == 2:
            value = "(%s - %s)/%s" % (rng.choice(names), number(rng), rng.choice(params))
        else:
            value = "exp(%s) + sum(j = 1 to 3: j*%s)" % (number(rng), rng.choice(params))
        out.write("%s = %s;\n" % (v, value))
    out.write("end;\n")
    out.write("\nsteady;\n")


def gen_shocks(out, target, rng):
    names, shocks, params = small_model(out, rng)
    out.write("shocks;\n")
    while out.size < target - 16:
        e = rng.choice(shocks)
        form = rng.randrange(5)
        if form <= 2:
            periods = []
            p = 1
            for _ in range(rng.randint(1, 4)):
                p += rng.randint(0, 5)
                if rng.random() < 0.5:
                    q = p + rng.randint(1, 8)
                    periods.append("%d:%d" % (p, q))
                    p = q + 1
                else:
                    periods.append(str(p))
                    p += 1
            if form == 2:
                values = " ".join("(%s*%s)" % (number(rng), number(rng)) for _ in periods)
            else:
                values = " ".join(number(rng) for _ in periods)
            out.write("var %s;\nperiods %s;\nvalues %s;\n" % (e, " ".join(periods), values))
        elif form == 3:
            out.write("var %s;\nstderr %s*%s;\n" % (e, number(rng), rng.choice(params)))
        else:
            out.write("var %s, %s = %s;\n" % (e, rng.choice(shocks), number(rng)))
    out.write("end;\n")
    out.write("\nsteady;\n")


def gen_comments(out, target, rng):
    names, shocks, params = small_model(out, rng)
    words = ["the", "model", "steady", "state", "of", "capital", "is", "found", "by",
             "iteration", "and", "each", "sector", "has", "its", "own", "prices", "*", "/"]
    while out.size < target - 16:
        form = rng.randrange(3)
        if form == 0:
            lines = []
            for _ in range(rng.randint(1, 20)):
                lines.append(" ".join(rng.choice(words) for _ in range(rng.randint(4, 14))))
            out.write("/* " + "\n   ".join(lines) + " */\n")
        elif form == 1:
            out.write("// " + " ".join(rng.choice(words) for _ in range(rng.randint(4, 14))) + "\n")
        else:
            p = rng.choice(params)
            out.write("tmp_%d = %s*%s + beta_%d; x_%d = %s;\n"
                      % (rng.randrange(100), p, number(rng), rng.randrange(10),
                         rng.randrange(100), number(rng)))
    out.write("steady;\n")


KINDS = {
    "flat": gen_flat,
    "loop": gen_loop,
    "sum": gen_sum,
    "vars": gen_vars,
    "initval": gen_initval,
    "shocks": gen_shocks,
    "comments": gen_comments,
}


def main(argv):
    if len(argv) != 4 or argv[1] not in KINDS:
        sys.stderr.write("usage: generate.py {%s} SIZE_MB FILE\n" % "|".join(KINDS))
        return 2
    target = int(float(argv[2]) * MB)
    out = Writer(argv[3])
    KINDS[argv[1]](out, target, random.Random(SEED))
    out.close()
    # For run.sh: the size of the file and of its model block, in bytes.
    print(out.size, out.model_end - out.model_start)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
