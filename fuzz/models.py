#!/usr/bin/env python3
"""Writes generated model files, for comparing two builds of the translator
with fuzz/compare.sh.

    models.py FAMILY COUNT SEED OUTDIR
    models.py depths KORVEL_PLAIN

The first form writes COUNT files OUTDIR/<family>_<n>.mod, n from 0; the
same arguments always give the same files. FAMILY is one of:

  bench        the kinds of bench/generate.py at 0.005 to 0.3 MB, some of
               them broken (an equation dropped, a stray token, cut short)
  blocks       random model blocks: declarations of every kind, names of 1
               to 80 characters, leads and lags in every spelling, loops,
               sums, indexed names, '#' lines, comments and odd blanks
               between any two tokens, numbers in every spelling, long
               equations, and errors of many kinds; then value and shock
               blocks and commands
  mutations    models of blocks and bench with 1 to 8 random byte edits
  nesting      parentheses, sums and loops nested around the depth at which
               the parser's stack overflows, in several shapes
  limits       names, numbers and comments around the length that fills
               the scanner's input buffer, in several places of a file
  limits_lead  a name followed by a lead or by '(' around that length
  all          COUNT models of all the families above together

Most models of each family translate with status 0; a good part are
meant to fail. The second form measures, with the given translator, the
depth at which each nesting shape overflows the parser's stack, and checks
it against the depths this file writes around (NEST_DEPTH).
"""

import multiprocessing
import os
import random
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# The scanner's input buffer; a match of BUFFER - 1 characters that needs
# more input ends the run.
BUFFER = 16384

STATEMENT_KEYWORDS = [
    "_longnames", "initvalf", "endval", "initval", "model", "periods", "shocks", "mshocks",
    "var", "varexo", "varrecur", "parameters", "kor2vec", "kor2gau", "rplot", "steady",
    "stoch_simul", "resol", "disp_dr", "disp_moments", "irf", "d_corr", "simul", "dsample",
    "check", "optim_weights", "osr_params", "osr", "calib_var", "calib", "korvtype",
    "korvsave", "sigma_e",
]
BLOCK_WORDS = ["var", "periods", "values", "stderr", "do", "to", "by", "endo", "sum", "prod", "end"]
INDEX_NAMES = ["i", "j", "l", "ii", "jj", "idx", "t1"]
FUNCTIONS = ["exp", "log", "ln", "sqrt", "abs"]
LETTERS = "abcdefghijklmnopqrstuvwxyz"
WORD = LETTERS + LETTERS.upper() + "0123456789_"


def chance(rng, p):
    return rng.random() < p


def weighted(rng, table):
    """One item of a table of (weight, item) pairs."""
    total = sum(w for w, _ in table)
    x = rng.random() * total
    for w, item in table:
        x -= w
        if x < 0:
            return item
    return table[-1][1]


# ---------------------------------------------------------------- pieces

def blanks(rng, most=100):
    return "".join(rng.choice(" \t") if chance(rng, 0.2) else " " for _ in range(rng.randint(1, most)))


def comment_text(rng):
    """Text of a comment that holds the characters the readers of a line
    look for. No '/': one where a piece of comment text begins would open
    a comment inside, or a line comment."""
    return "".join(rng.choice(["c", " ", ";", "#", "$", "=", "(", ")", "x(-1)", "end;", "*", "**"])
                   for _ in range(rng.randint(0, 8)))


def block_comment(rng):
    text = comment_text(rng)
    if chance(rng, 0.3):
        text += "\n" + comment_text(rng)
    return "/*" + text + "*/"


def line_comment(rng):
    return "//" + comment_text(rng).replace("\n", " ") + "\n"


def gap(rng, before, after, odd, pound=False, head=False):
    """What stands between two tokens. Two word characters must be kept
    apart; a '/' must not meet a '/' or '*' after it. `odd` is how often
    something other than nothing or a blank is chosen. On a '#' line, a
    line end, also that of a line comment, would end the line. A NUL is an
    operator character, which the `head` of a loop or sum has no room
    for."""
    need = (before[-1:] in WORD or before[-1:] == ".") and (after[:1] in WORD or after[:1] == ".")
    slash = before.endswith("/")
    if chance(rng, odd):
        lines = 0 if pound else 1
        g = weighted(rng, [
            (8 * lines, "\n"), (3 * lines, "\r\n"), (4, "\t"), (1, "\r"), (5, None), (5, "comment"),
            (4 * lines, "line"), (2 * lines, "\n\n  "), (0 if head else 1, "nul"),
        ])
        if g is None:
            g = blanks(rng)
        elif g == "comment":
            g = block_comment(rng).replace("\n", " ") if pound else block_comment(rng)
        elif g == "line":
            g = line_comment(rng)
        elif g == "nul":
            g = "\0"
        if slash and g[:1] == "/":
            g = " " + g
        if need and g in ("\r", "\0"):
            g = " "
        # A '#' after a line end begins a '#' line, which is chosen
        # elsewhere on purpose.
        if g.endswith("\n") and after.startswith("#"):
            g += " "
        return g
    if need or slash or chance(rng, 0.45):
        return " "
    return ""


def join(rng, tokens, odd, pound=False, head=False):
    out = []
    prev = ""
    for t in tokens:
        if out:
            out.append(gap(rng, prev, t, odd, pound, head))
        out.append(t)
        prev = t
    return "".join(out)


VALID_NUMBERS = ["0.36", "1", "2", "10", ".5", "3.", "1.5e-3", "1.e5", "-.5d+2", "1e-3", "1.5e", "2.d+",
                 "0.99", "1E5", "1.0E+2", "007", "12345678901234567890", "1.5D-2", "-1", "-2.5", "4.e",
                 "6.D", "0.000001"]


def number(rng):
    if chance(rng, 0.5):
        return rng.choice(VALID_NUMBERS)
    return rng.choice(["%d" % rng.randint(0, 99), "%.3f" % rng.random(), "%.2f" % rng.uniform(0, 5)])


def spell(rng, name):
    """A name as written in an equation: mostly as declared, sometimes in
    another letter case."""
    if chance(rng, 0.08):
        return "".join(c.upper() if chance(rng, 0.5) else c.lower() for c in name)
    return name


def misspell(rng, name):
    if len(name) > 1 and chance(rng, 0.5):
        i = rng.randrange(len(name))
        return name[:i] + name[i + 1:]
    return name + rng.choice(LETTERS)


def number_lead(rng, n, odd, endogenous=True, pound=False):
    """The lead or lag n as written after a variable, in one of its
    spellings. A long digit string is a lead of millions, which makes the
    incidence table of an endogenous variable that large: there its digits
    are a few zeros, few enough that an edited digit keeps the lead small. On a '#' line a blank is an operator, and one operator at
    most may stand in a lead."""
    if n == 0:
        return rng.choice(["", "", "", "(0)", "(-0)", "(+0)", "(00)"])
    digits = str(abs(n))
    sign = "-" if n < 0 else rng.choice(["+", ""])
    if pound:
        return rng.choice(["(%s%s)", "(/*c*/%s%s)", "(%s0%s)", "(%s%s/**/)"]) % (sign, digits) if sign != "+" or chance(rng, 0.5) \
            else "( %s)" % digits
    form = rng.randrange(14)
    if form == 0:
        return "( %s%s )" % (sign, digits)
    if form == 1:
        return " (%s%s)" % (sign, digits)
    if form == 2 and sign:
        return "(%s %s)" % (sign, digits)
    if form == 3:
        return "(/*c*/%s%s)" % (sign, digits)
    if form == 4:
        return "(%s%s/*;#$=*/)" % (sign, digits)
    if form == 5:
        return "(\n%s%s\n)" % (sign, digits)
    if form == 6:
        return "(%s%s%s)" % (sign, "0" * rng.randint(1, 4), digits)
    if form == 7 and not endogenous:
        return "(%s%s)" % (sign, "".join(rng.choice("0123456789") for _ in range(rng.randint(10, 40))))
    if form == 8:
        return "(%s%s)" % (rng.choice(["*", "^", "/ "]) if n > 0 else sign, digits)
    if form == 9 and chance(rng, odd * 4):
        return "(%s%s\r)" % (sign, digits)
    return "(%s%s)" % (sign, digits)


def index_lead(rng, index, pound=False):
    if pound:
        return rng.choice(["(%s)", "(-%s)", "(+%s)", "( %s)"]) % index
    return rng.choice(["(%s)", "(-%s)", "(+%s)", "(- %s)", "( %s )", "(%s )"]) % index


BROKEN_LEADS = ["(1", "(-1", "(1.5)", "(a)", "()", "(*+1)", "(- -1)", "(1)(2)", "(+)", "(-)"]


# ---------------------------------------------------------------- names

class Names:
    """Names taken so far, without regard to letter case."""

    def __init__(self, rng):
        self.rng = rng
        self.taken = set(BLOCK_WORDS) | set(INDEX_NAMES) | set(FUNCTIONS) | {"e", "f", "y", "z", "a", "b"}

    def length(self):
        rng = self.rng
        return weighted(rng, [(50, rng.randint(1, 6)), (15, rng.randint(7, 20)), (8, rng.randint(21, 57)),
                              (20, rng.randint(58, 70)), (4, rng.randint(71, 80))])

    def new(self, length=None, statement=False):
        """A fresh name; a `statement` name may begin a copied statement, so
        it begins no keyword."""
        rng = self.rng
        while True:
            n = length or self.length()
            s = rng.choice(LETTERS + "_" if chance(rng, 0.1) else LETTERS)
            s += "".join(rng.choice(LETTERS + "0123456789_" if chance(rng, 0.3) else LETTERS) for _ in range(n - 1))
            if chance(rng, 0.1):
                s = s.upper()
            key = s.lower()
            if key in self.taken:
                continue
            if statement and any(key.startswith(k) for k in STATEMENT_KEYWORDS):
                continue
            self.taken.add(key)
            return s

    def family(self, ranges):
        """Indexed names over `ranges` with a fresh stem, which is not
        declared itself and ends in no digit; none of their names is
        taken yet."""
        while True:
            stem = self.new(rng_len(self.rng))
            f = Family(stem, ranges)
            keys = [m.lower() for m in f.members()]
            if not stem[-1].isdigit() and not self.taken.intersection(keys):
                self.taken.update(keys)
                return f


def rng_len(rng):
    return weighted(rng, [(6, rng.randint(1, 4)), (2, rng.randint(5, 30)), (1, rng.randint(55, 66))])


# ---------------------------------------------------------------- blocks

class Family:
    """Indexed names stem$i or stem$i$j: the declared names they stand for."""

    def __init__(self, stem, ranges):
        self.stem = stem
        self.ranges = ranges  # one (first, last, step) per index

    def values(self, k):
        a, b, s = self.ranges[k]
        return list(range(a, b + 1, s))

    def members(self):
        out = [[]]
        for k in range(len(self.ranges)):
            out = [m + [v] for m in out for v in self.values(k)]
        return [self.stem + "_".join(str(v) for v in m) for m in out]


class Model:
    """What a generated model declares, and what it is writing."""

    def __init__(self, rng):
        self.rng = rng
        self.names = Names(rng)
        self.odd = weighted(rng, [(3, 0.02), (4, 0.08), (2, 0.2), (1, 0.4)])
        self.errors = weighted(rng, [(62, 0), (26, 1), (12, 2)])
        self.endo, self.exo, self.recur, self.params = [], [], [], []
        self.endo_families, self.param_families = [], []
        self.block_word_params = []
        # The loops and sums open around the text being written: their
        # indices and the values each takes.
        self.indices = []
        self.index_values = []
        self.used_indices = []
        self.pound_names = []
        self.on_pound_line = False

    def error(self, p=0.15):
        """Whether to write a chosen error here: only in a model meant to
        have some, each while the budget lasts."""
        if self.errors > 0 and chance(self.rng, p):
            self.errors -= 1
            return True
        return False

    # -- declarations

    def declare(self):
        rng = self.rng
        n_endo = weighted(rng, [(3, rng.randint(1, 3)), (4, rng.randint(4, 10)), (1, rng.randint(11, 30))])
        self.endo = [self.names.new() for _ in range(n_endo)]
        self.exo = [self.names.new() for _ in range(rng.randint(1, 5))]
        self.recur = [self.names.new() for _ in range(rng.choice([0, 0, 1, 2]))]
        self.params = [self.names.new(statement=True) for _ in range(rng.randint(1, 6))]
        for _ in range(weighted(rng, [(4, 0), (4, 1), (2, 2)])):
            first = rng.randint(0, 3)
            ranges = [(first, first + rng.randint(0, 3), rng.choice([1, 1, 1, 2]))]
            if chance(rng, 0.25):
                first = rng.randint(1, 2)
                ranges.append((first, first + rng.randint(0, 2), 1))
            self.endo_families.append(self.names.family(ranges))
        for _ in range(rng.choice([0, 1, 1])):
            self.param_families.append(self.names.family([(1, rng.randint(1, 4), 1)]))
        if chance(rng, 0.05):
            self.block_word_params.append(rng.choice(BLOCK_WORDS[:-1]))

    def declaration_text(self):
        rng = self.rng
        out = []
        if chance(rng, 0.1):
            out.append("_longnames;\n")
        def names_of(f):
            """The names of a family, or now and then the name range that
            declares them."""
            (a, b, step), = f.ranges if len(f.ranges) == 1 else [(0, 0, 0)]
            if step == 1 and a < b <= 9 and chance(rng, 0.4):
                return ["%s%d-%s%d" % (f.stem, a, f.stem, b)]
            return f.members()

        endo = list(self.endo)
        for f in self.endo_families:
            endo += names_of(f)
        params = list(self.params) + self.block_word_params
        for f in self.param_families:
            params += names_of(f)
        for word, names in (("var", endo), ("varexo", self.exo), ("varrecur", self.recur),
                            ("parameters", params)):
            if not names:
                continue
            names = list(names)
            if chance(rng, 0.3):
                rng.shuffle(names)
            text = word
            for k, n in enumerate(names):
                sep = weighted(rng, [(8, " "), (2, ", "), (1, "\n    "), (1, ","), (1, "\t")])
                text += (" " if k == 0 else sep) + n
            out.append(text + ";\n")
        for p in self.params:
            out.append("%s = %s;\n" % (p, number(rng)))
        if chance(rng, 0.5):
            out.append("periods %d;\n" % rng.randint(1, 200))
        if chance(rng, 0.3):
            out.append(rng.choice(["// the model\n", "/* the model\n   and its parts */\n", "\n\n", "\r\n"]))
        return "".join(out)

    # -- expressions

    def members(self):
        return [m for f in self.endo_families for m in f.members()]

    def variables(self):
        return self.endo + self.members() + self.exo + self.recur

    def open_loop(self, index, values):
        self.indices.append(index)
        self.index_values.append(values)
        self.used_indices.append(index)

    def close_loop(self):
        self.indices.pop()
        self.index_values.pop()

    def variable(self):
        rng = self.rng
        v = rng.choice(self.variables())
        n = weighted(rng, [(5, 0), (3, -1), (3, 1), (1, -2), (1, 2), (1, rng.randint(-9, 9))])
        lead = number_lead(rng, n, self.odd, v in self.endo or v in self.members(), self.on_pound_line)
        if self.indices and chance(rng, 0.15):
            lead = index_lead(rng, rng.choice(self.indices), self.on_pound_line)
        if self.error(0.02):
            lead = rng.choice(BROKEN_LEADS)
        return spell(rng, v) + lead

    def indexed(self):
        """An indexed name of a family whose indices are those of the open
        loops, or None."""
        rng = self.rng
        def fit(f):
            k = len(f.ranges)
            if k > len(self.indices):
                return False
            return all(set(self.index_values[-k + d]) <= set(f.values(d)) for d in range(k))

        families = self.endo_families + self.param_families
        fits = [f for f in families if fit(f)]
        if self.error(0.03):
            fits = [f for f in families if len(f.ranges) <= len(self.indices)]
        if not fits:
            return None
        f = rng.choice(fits)
        t = f.stem + "".join("$" + i for i in self.indices[-len(f.ranges):])
        if f in self.endo_families and chance(rng, 0.4):
            if chance(rng, 0.3):
                t += index_lead(rng, rng.choice(self.indices), self.on_pound_line)
            else:
                t += number_lead(rng, rng.choice([-1, 1, 0]), self.odd, pound=self.on_pound_line)
        return t

    def term(self, depth):
        rng = self.rng
        kind = weighted(rng, [
            (10, "var"), (5, "param"), (6, "number"), (2, "unknown"), (3, "call"), (3, "group"),
            (1, "neg"), (2 if self.indices else 0, "index"), (5 if self.indices else 0, "indexed"),
            (2 if depth < 2 and not self.on_pound_line else 0, "sum"), (1 if self.pound_names else 0, "pound"),
            (1, "odd"),
        ])
        if kind == "var":
            return [self.variable()]
        if kind == "param":
            return [spell(rng, rng.choice(self.params))]
        if kind == "number":
            return [number(rng)]
        if kind == "unknown":
            name = misspell(rng, rng.choice(self.variables()))
            if name.lower() in self.names.taken:
                name = "endogenous"
            return [rng.choice([name, rng.choice(FUNCTIONS), "f", "end", "endogenous", "x_" + str(rng.randint(0, 9))])]
        if kind == "call" and depth < 3:
            f = rng.choice(FUNCTIONS + ["f"])
            args = self.expression(depth + 1)
            if chance(rng, 0.1):
                args += [","] + self.expression(depth + 1)
            return [f, "("] + args + [")"]
        if kind == "group" and depth < 3:
            return ["("] + self.expression(depth + 1) + [")"]
        if kind == "neg":
            return ["-"] + self.term(depth + 1)
        if kind == "index":
            return [self.indices[-1]]
        if kind == "indexed":
            t = self.indexed()
            return [t] if t else [self.variable()]
        if kind == "sum":
            return self.sum_term(depth)
        if kind == "pound":
            return [rng.choice(self.pound_names)]
        if kind == "odd":
            return rng.choice([[":"], [","], ["a", ":", "b"], ["#"], ["1", ",", "2"], ["-."], ["."],
                               ["- .5"], ["a-.5"], ["2", "-1"], ["\0"] if chance(rng, 0.2) else ["x"]])
        return [number(rng)]

    def sum_term(self, depth):
        rng = self.rng
        free = [i for i in INDEX_NAMES if i not in self.indices]
        index = rng.choice(free[:3]) if chance(rng, 0.8) else rng.choice(free)
        a = rng.randint(0, 3)
        b = a + rng.randint(-1, 3)
        step = 1
        head = [rng.choice(["sum", "prod", "SUM", "Sum"]), "(", index, "=", str(a), "to", str(b)]
        if chance(rng, 0.2):
            step = rng.choice([1, 2, 3])
            head += ["by", str(step) if not self.error(0.1) else "0"]
        head = [join(self.rng, head + [":"], self.odd, head=True)]
        # A sum whose start is above its end has one term, for the start.
        self.open_loop(index, list(range(a, b + 1, step)) or [a])
        body = self.expression(depth + 1)
        t = self.indexed()
        if t and chance(rng, 0.7):
            body = [t, "*"] + body
        self.close_loop()
        return head + body + [")"]

    def expression(self, depth=0):
        rng = self.rng
        toks = self.term(depth)
        for _ in range(weighted(rng, [(4, 0), (5, rng.randint(1, 3)), (2, rng.randint(4, 8))])):
            toks.append(rng.choice(["+", "-", "*", "/", "^", "+", "*", " - ", " + "]))
            toks += self.term(depth)
        return toks

    def long_expression(self):
        """An expression of 20 to 60 KB, so that the equation crosses the
        scanner's input buffer."""
        rng = self.rng
        size = rng.randint(20000, 60000)
        toks, total = [], 0
        while total < size:
            part = self.expression(1)
            if toks:
                part = [rng.choice(["+", "-", "*"])] + part
            toks += part
            total += sum(len(t) + 1 for t in part)
            if chance(rng, 0.3):
                toks.append("\n" if chance(rng, 0.8) else "\n\n")
        return toks

    # -- equations

    def break_equation(self, toks):
        """One of the mistakes that the reader of an equation must report
        where it did before."""
        rng = self.rng
        k = rng.randrange(len(toks) + 1)
        mistake = rng.choice([
            ["("], [")"], ["(", ")"], ["="], ["=", "a"], ["(", "a", "=", "b", ")"], ["$"], ["a$"],
            [rng.choice(BLOCK_WORDS[:-1])], ["end;"], ["end", ";"], [rng.choice(self.variables()), "(", "a", ")"],
            [rng.choice(self.variables()), " (", "1", "+", "a", ")"], ["x$"], ["$", "i"],
            [rng.choice(self.block_word_params or ["values"])], [rng.choice(INDEX_NAMES[:3])],
        ])
        return toks[:k] + mistake + toks[k:]

    def equation(self, lhs=None, long=False):
        rng = self.rng
        right = self.long_expression() if long else self.expression()
        if lhs is None:
            lhs = [spell(rng, rng.choice(self.endo))] if chance(rng, 0.7) else self.expression()
        form = weighted(rng, [(12, "eq"), (2, "expr"), (1, "swap")])
        if form == "eq":
            toks = lhs + ["="] + right
        elif form == "expr":
            toks = lhs + ["-", "("] + right + [")"]
        else:
            toks = right + ["="] + lhs
        if self.error(0.12):
            toks = self.break_equation(toks)
        if self.error(0.03):
            toks = rng.choice([["="] + right, lhs + ["="], lhs + ["="] + right + ["="] + lhs])
        # 'end' before the ';' would end the block.
        if toks[-1] == "end":
            toks += ["+", "1"]
        text = join(rng, toks, self.odd)
        if text.startswith("#"):
            text = " " + text
        end = ";" if not self.error(0.03) else rng.choice(["", ";;", ":"])
        return text + gap(rng, "x", ";", self.odd) + end

    def pound_line(self):
        """A '#' line, which stands at the start of a line (indented, its
        '#' is an operator of an equation)."""
        rng = self.rng
        name = self.names.new(rng_len(rng))
        self.on_pound_line = True
        toks = [name, "="] + self.expression(1)
        self.on_pound_line = False
        if chance(rng, 0.2):
            toks += [";", self.names.new(rng_len(rng)), "=", number(rng)]
        if self.error(0.05):
            toks += ["+", "sum", "(", "j", "=", "1", "to", "2", ":", "j", ")"]
        text = "#" + join(rng, toks, self.odd / 2, pound=True)
        self.pound_names.append(name)
        if chance(rng, 0.3):
            text += ";"
        return text

    def loop(self, family, depth=0):
        """A do loop over an endogenous family, one equation for each of its
        names; a second index makes a loop inside."""
        rng = self.rng
        a, b, s = family.ranges[depth]
        free = [i for i in INDEX_NAMES if i not in self.indices]
        index = free[0] if chance(rng, 0.8) else rng.choice(free)
        head = ["do", index, "=", str(a), "to", str(b)]
        if s != 1 or chance(rng, 0.2):
            head += ["by", str(s)]
        if self.error(0.03):
            head[-1] = rng.choice(["0", "-1"])
        self.open_loop(index, family.values(depth))
        body = []
        if chance(rng, 0.2):
            body.append(self.pound_line())
        if depth + 1 < len(family.ranges):
            body.append(self.loop(family, depth + 1))
        else:
            lhs = [family.stem + "".join("$" + i for i in self.indices[-len(family.ranges):])]
            if self.error(0.05):
                lhs = [family.stem + "$" + rng.choice(INDEX_NAMES)]
            body.append(self.equation(lhs))
        self.close_loop()
        text = join(rng, head, self.odd, head=True) + ";"
        prev = ""
        for item in body:
            text += separator(rng, item, prev) + item
            prev = item
        if self.error(0.02):
            return text
        return text + "\n" + rng.choice(["endo;", "endo ;", "ENDO;", "endo\n;"])

    def model_block(self):
        rng = self.rng
        # The left side names the equation's own variable, mostly; one
        # equation may be far longer than the others.
        long = rng.randrange(len(self.endo)) if chance(rng, 0.06) else -1
        items = [self.equation([spell(rng, v)] if chance(rng, 0.6) else None, long=k == long)
                 for k, v in enumerate(self.endo)]
        items += [self.loop(f) for f in self.endo_families]
        if self.error(0.08):
            if chance(rng, 0.5) and len(items) > 1:
                items.pop(rng.randrange(len(items)))
            else:
                items.append(self.equation(None))
        rng.shuffle(items)
        for _ in range(weighted(rng, [(5, 0), (3, 1), (1, 3)])):
            items.insert(rng.randrange(len(items) + 1), self.pound_line())
        # An indented '#' is an operator: the line is one more equation.
        if self.error(0.05):
            items.insert(rng.randrange(len(items) + 1), "  " + self.pound_line() + ";")
        # An index of a loop or sum used again outside it.
        if self.used_indices and self.error(0.15):
            items.insert(rng.randrange(len(items) + 1),
                         self.equation([rng.choice(self.endo), "-", rng.choice(self.used_indices)]))
        text = rng.choice(["model;", "model ;", "MODEL;", "Model;\t", "model;"])
        prev = ""
        for item in items:
            text += separator(rng, item, prev) + item
            prev = item
        return text + "\n" + rng.choice(["end;", "end;", "end ;", "END;", "end\n;"]) + "\n"

    # -- after the model block

    def value(self):
        """A value expression of initval or endval."""
        rng = self.rng
        toks = self.expression(2)
        if chance(rng, 0.1):
            head = join(rng, ["sum", "(", "j", "=", "1", "to", "3", ":"], self.odd / 2, head=True)
            toks += ["+", head, "j", "*", rng.choice(self.params), ")"]
        if toks[-1] == "end":
            toks += ["+", "1"]
        return join(rng, toks, self.odd / 2)

    def tail(self):
        rng = self.rng
        out = []
        members = self.members()
        targets = self.endo + members + self.exo
        for block in ("initval", "endval"):
            if block == "endval" and not chance(rng, 0.3):
                continue
            if block == "initval" and chance(rng, 0.1):
                continue
            lines = []
            chosen = [t for t in targets if chance(rng, 0.9)] or targets[:1]
            for v in chosen:
                lines.append("%s = %s;" % (spell(rng, v), self.value()))
            if chance(rng, 0.3):
                lines.append("%s = %s;" % (rng.choice(self.params), number(rng)))
            out.append(block + ";\n" + "\n".join(lines) + "\nend;\n")
        if chance(rng, 0.4):
            out.append(self.shocks())
        if chance(rng, 0.15):
            rows = rng.randint(1, len(self.exo))
            if self.error(0.2):
                rows += 1
            lower = chance(rng, 0.5)
            matrix = "; ".join(" ".join(rng.choice(["0.01", "1", "(0.1*2)", "2.5e-3", "0"])
                                        for _ in range(r + 1 if lower else rows - r)) for r in range(rows))
            out.append("Sigma_e = [%s];\n" % matrix)
        for _ in range(rng.randint(0, 4)):
            out.append(rng.choice([
                "steady;\n", "check;\n", "resol(order = 1);\n", "simul;\n", "d_corr;\n",
                "rplot %s;\n" % rng.choice(self.endo + members), "stoch_simul(irf = 20) %s;\n" % rng.choice(self.endo + members),
                "dsample 10 20;\n", "kor2vec %s;\n" % rng.choice(self.endo + members), "korvtype results;\n",
                "simul(simul_algo = 1, replic = 5);\n", "x_out = 1; // copied\n", "/* a comment */\n",
                "print %s;\n" % rng.choice(self.params),
            ]))
        return "".join(out)

    def shocks(self):
        rng = self.rng
        entries = []
        for _ in range(rng.randint(1, 4)):
            e = rng.choice(self.exo)
            form = rng.randrange(4)
            if form == 0:
                periods, p = [], 1
                for _ in range(rng.randint(1, 3)):
                    if chance(rng, 0.5):
                        periods.append("%d:%d" % (p, p + rng.randint(1, 4)))
                    else:
                        periods.append(str(p))
                    p += rng.randint(5, 9)
                n = len(periods) + (1 if self.error(0.1) else 0)
                if chance(rng, 0.3):
                    values = " ".join("(%s*2)" % number(rng) for _ in range(n))
                else:
                    values = " ".join(rng.choice(["0.1", "1", "-0.5", "2.e-2"]) for _ in range(n))
                entries.append("var %s;\nperiods %s;\nvalues %s;" % (e, " ".join(periods), values))
            elif form == 1:
                entries.append("var %s; stderr %s;" % (e, rng.choice(["0.01", rng.choice(self.params), "(0.1)"])))
            elif form == 2:
                entries.append("var %s = %s;" % (e, number(rng)))
            else:
                entries.append("var %s, %s = 0.001;" % (e, rng.choice(self.exo)))
        return rng.choice(["shocks", "mshocks"]) + ";\n" + "\n".join(entries) + "\nend;\n"


def separator(rng, item, prev):
    """What stands between two items of the model block; a '#' line begins
    a line, and its line end ends it."""
    if item.startswith("#"):
        return rng.choice(["\n", "\r\n", "\n\n"])
    return weighted(rng, [(10, "\n"), (0 if prev.startswith("#") else 3, rng.choice([" ", "\t"])),
                          (1, "\r\n"), (1, "\n\n"), (1, "\n" + block_comment(rng) + "\n"),
                          (1, " " + line_comment(rng)), (1, "\n" + blanks(rng))])


def gen_blocks(rng, errors=True):
    m = Model(rng)
    if not errors:
        m.errors = 0
    m.declare()
    return m.declaration_text() + m.model_block() + m.tail()


# ---------------------------------------------------------------- bench

def bench_module():
    """bench/generate.py, whose kinds of model the bench family writes."""
    bench = os.path.join(HERE, "..", "bench")
    if bench not in sys.path:
        sys.path.insert(0, bench)
    # No compiled copy left in the source tree.
    sys.dont_write_bytecode = True
    import generate
    return generate


class TextOut:
    """The writer of bench/generate.py, into a string."""

    def __init__(self):
        self.parts = []
        self.size = 0

    def write(self, s):
        self.parts.append(s)
        self.size += len(s)

    def begin_model(self):
        self.write("model;\n")

    def end_model(self):
        self.write("end;\n")

    def text(self):
        return "".join(self.parts)


def model_span(text):
    """Where the model block is: from the end of its head to the end of
    its 'end;' (the whole text when there is none)."""
    head = re.search(r"(?im)^model[ \t]*;", text)
    if head is None:
        return 0, len(text)
    tail = re.search(r"(?i)\bend[ \t\n]*;", text[head.end():])
    return head.end(), (len(text) if tail is None else head.end() + tail.end())


def gen_bench(rng, most_mb=0.3):
    g = bench_module()
    kind = rng.choice(sorted(g.KINDS))
    mb = 0.005 * (most_mb / 0.005) ** rng.random()
    out = TextOut()
    g.KINDS[kind](out, int(mb * g.MB), random.Random(rng.getrandbits(32)))
    text = out.text()
    start, end = model_span(text)
    lines = text[start:end].split("\n")
    change = weighted(rng, [(60, None), (8, "drop"), (10, "token"), (5, "cut"), (7, "crlf"), (5, "rename"),
                            (5, "comments")])
    k = rng.randrange(max(1, len(lines) - 1))
    if change == "drop":
        del lines[k]
    elif change == "token":
        line = lines[k]
        p = rng.randrange(len(line) + 1)
        lines[k] = line[:p] + rng.choice(["(", ")", "$", " = ", "()", "x(1", " values ", " end; ", "(1", "#"]) + line[p:]
    elif change == "rename":
        lines[k] = lines[k].replace("(-1)", "( - 1 )").replace("(+1)", "(+ 1)").replace("*", " * ")
    elif change == "comments":
        lines = [l.replace(" + ", " /* + */ + ").replace("(-1)", "(/**/-1)") for l in lines]
    text = text[:start] + "\n".join(lines) + text[end:]
    if change == "cut":
        text = text[:rng.randint(start, end)]
    elif change == "crlf":
        text = text.replace("\n", "\r\n")
    return text


# ---------------------------------------------------------------- mutations

MUTATION_PIECES = ["\0", ";", "(", ")", "//", "/*", "*/", "#", "$", "=", "\n", "\r", " "]


def mild_mutation(rng, text, lo, hi):
    """An edit after which the model mostly still translates: a blank, tab,
    line end or carriage return next to a blank, a digit for a digit, a
    letter for a letter. Returns the position, how many characters go and
    what comes in their place, or None when the span has no such place."""
    for _ in range(20):
        p = rng.randint(lo, max(lo, hi - 1))
        c = text[p:p + 1]
        if c in (" ", "\t", "\n"):
            return p, 0, rng.choice([" ", "\t", "\r", "\n", "  ", "\r\n"])
        if c.isdigit():
            return p, 1, rng.choice("0123456789")
        if c.isalpha() and text[p - 1:p].isalpha():
            return p, 1, rng.choice(LETTERS)
    return None


def gen_mutations(rng):
    """A model of blocks (mostly one without errors of its own) or bench,
    with 1 to 8 edits, most in the model block. Most edits are mild; the
    others insert, delete or replace a character at any place."""
    if chance(rng, 0.75):
        text = gen_blocks(rng, errors=chance(rng, 0.3))
    else:
        text = gen_bench(rng, most_mb=0.05)
    start, end = model_span(text)
    for _ in range(weighted(rng, [(5, 1), (3, 2), (2, rng.randint(3, 8))])):
        lo, hi = (start, end) if chance(rng, 0.8) and end > start else (0, len(text))
        edit = mild_mutation(rng, text, lo, hi) if chance(rng, 0.8) else None
        if edit is None:
            p = rng.randint(lo, hi)
            piece = rng.choice(MUTATION_PIECES + ["digit", "letter"])
            if piece == "digit":
                piece = rng.choice("0123456789")
            elif piece == "letter":
                piece = rng.choice(LETTERS + "E")
            edit = (p, rng.choice([0, 1, 1, 2, 3]), piece)
            if chance(rng, 0.3):
                edit = (p, 0, piece)
            elif chance(rng, 0.3):
                edit = (p, rng.randint(1, 3), "")
        p, n, piece = edit
        text = text[:p] + piece + text[p + n:]
        end += len(piece) - n
    return text


# ---------------------------------------------------------------- nesting

NEST_HEAD = "var y x;\nvarexo e;\nparameters a;\na = 0.5;\n"
NEST_TAIL = "initval;\ny = 1;\nx = 1;\nend;\nsteady;\n"


# The shapes of nests: the text before the nest, the pieces of each level
# that open it, those of the middle, those that close a level, and the text
# after it.
EQUATION_NEST = ("model;\ny = ", ";\nx = e;\nend;\n" + NEST_TAIL)
NEST_SHAPES = {
    "parens": (["("], ["y"], [")"]) + EQUATION_NEST,
    "plus": (["(", "a", "+"], ["a"], [")"]) + EQUATION_NEST,
    "lead": (["("], ["x(-1)"], [")"]) + EQUATION_NEST,
    "lead_chain": (["(", "x(-1)", "+"], ["y(1)"], [")"]) + EQUATION_NEST,
    "sum": (["sum(", "j = 1 to 1", ":"], ["x"], [")"]) + EQUATION_NEST,
    "prod": (["prod(", "j = 1 to 1", ":", "("], ["x"], [")", ")"]) + EQUATION_NEST,
    "in_loop": (["("], ["x(i)"], [")"], "model;\ndo i = 1 to 1;\ny = ", ";\nendo;\nx = e;\nend;\n" + NEST_TAIL),
    "loops": (["do i = 1 to 1;"], ["y = x;"], ["endo;"], "model;\n", "\nx = e;\nend;\n" + NEST_TAIL),
    "pound": (["("], ["a"], [")"], "model;\n#t = ", "\ny = t;\nx = e;\nend;\n" + NEST_TAIL),
    "initval": (["("], ["1"], [")"], "model;\ny = x;\nx = e;\nend;\ninitval;\ny = ",
                ";\nx = 1;\nend;\nsteady;\n"),
}


def nest_shape(shape, d):
    """The model of a shape at depth d, as pieces, each with the nesting
    level at which it stands, or None where no separator may follow it."""
    opening, middle, closing, before, after = NEST_SHAPES[shape]
    pieces = [(before, None)]
    for k in range(d):
        pieces += [(p, k) for p in opening]
    pieces += [(p, d) for p in middle]
    for k in range(d, 0, -1):
        pieces += [(p, k) for p in closing]
    return pieces + [(after, None)]


# The depth at which each shape overflows the parser's stack (the first
# depth that does), as `models.py depths` measures it.
NEST_DEPTH = {
    "parens": 9991, "plus": 4996, "lead": 9989, "lead_chain": 4995, "sum": 2498,
    "prod": 1999, "in_loop": 9986, "loops": 3331, "pound": 9991, "initval": 9991,
}
NEST_LAYOUTS = ["lines", "band", "band_comments", "band_crlf"]
NEST_BAND = 12


def nest_text(shape, d, layout, band_at, prefix=""):
    """Shape `shape` at depth d. Separators stand after every piece
    (`lines`), or only within NEST_BAND levels of `band_at` and a blank or
    nothing elsewhere. A separator holds a line end, in a comment on a '#'
    line, where a line end would end the line."""
    out = [NEST_HEAD, prefix]
    for piece, lev in nest_shape(shape, d):
        out.append(piece)
        if lev is None:
            continue
        near = layout == "lines" or abs(lev - band_at) <= NEST_BAND
        if not near:
            out.append(" " if piece[-1:] in WORD and shape != "pound" else "")
        elif shape == "pound" or layout == "band_comments":
            out.append("/*\n*/")
        elif layout == "band_crlf":
            out.append("\r\n")
        else:
            out.append("\n")
    return "".join(out)


def nest_cases():
    return [(s, off, lay) for s in sorted(NEST_DEPTH) for off in range(-3, 4) for lay in NEST_LAYOUTS]


def gen_nesting(rng, n):
    cases = nest_cases()
    shape, offset, layout = cases[n % len(cases)]
    prefix = ""
    if n >= len(cases):
        # Later rounds move the nest down by some lines and copied text.
        prefix = "".join(rng.choice(["b = 1;\n", "// line\n", "/* a\n b */\n", "\n"]) for _ in range(rng.randint(1, 40)))
    d = NEST_DEPTH[shape] + offset
    return nest_text(shape, d, layout, NEST_DEPTH[shape], prefix)


def overflows(korvel, text, work):
    path = os.path.join(work, "nest.mod")
    with open(path, "wb") as f:
        f.write(text.encode("latin-1"))
    r = subprocess.run([korvel, path], stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    return b"parser stack overflow" in r.stdout, r.returncode


def measure_depths(korvel):
    """Bisects the first overflowing depth of each shape, then checks that
    the depths of NEST_DEPTH hold in every layout."""
    ok = True
    with tempfile.TemporaryDirectory() as work:
        for shape in sorted(NEST_DEPTH):
            lo, hi = 1, 20000
            if not overflows(korvel, nest_text(shape, hi, "band", hi), work)[0]:
                print("%-12s no overflow up to %d" % (shape, hi))
                ok = False
                continue
            while lo < hi:
                mid = (lo + hi) // 2
                if overflows(korvel, nest_text(shape, mid, "band", mid), work)[0]:
                    hi = mid
                else:
                    lo = mid + 1
            line = "%-12s %6d" % (shape, lo)
            if lo != NEST_DEPTH[shape]:
                line += "   (NEST_DEPTH says %d)" % NEST_DEPTH[shape]
                ok = False
            for layout in NEST_LAYOUTS:
                below = overflows(korvel, nest_text(shape, lo - 1, layout, lo), work)
                at = overflows(korvel, nest_text(shape, lo, layout, lo), work)
                if below[0] or below[1] != 0 or not at[0]:
                    line += "   %s: below %s, at %s" % (layout, below, at)
                    ok = False
            print(line)
    return ok


# ---------------------------------------------------------------- limits

LIMIT_KINDS = ["name", "integer", "decimal", "line_comment", "comment_line"]
LIMIT_PLACES = ["model", "initval", "statement", "copied"]
LIMIT_LENGTHS = range(BUFFER - 5, BUFFER + 2)


def pad(rng):
    """Text before the long token, so that it starts at another place in
    the buffer: nothing, any length, or just before or after a buffer's
    worth. Copied comment lines, which the scanner reads in short pieces."""
    size = weighted(rng, [(2, 0), (3, rng.randint(1, 3 * BUFFER)),
                          (3, rng.choice([1, 2, 3]) * BUFFER + rng.randint(-40, 40))])
    size = max(0, size)
    lines = []
    while size > 0:
        n = min(size, rng.randint(10, 70))
        lines.append("/*" + "p" * max(0, n - 5) + "*/\n" if n >= 5 else "\n" * n)
        size -= n
    return "".join(lines)


def long_token(rng, kind, length):
    if kind == "name":
        return "n" + "".join(rng.choice("abcxyz_019") for _ in range(length - 1))
    if kind == "integer":
        return "7" + "".join(rng.choice("0123456789") for _ in range(length - 1))
    if kind == "decimal":
        dot = rng.randint(1, length - 1)
        return "1" * dot + "." + "5" * (length - dot - 1)
    if kind == "line_comment":
        return "//" + "".join(rng.choice("ab ;=$#(") for _ in range(length - 2))
    return "".join(rng.choice("ab ;=$#(/") for _ in range(length)).replace("/", "a")


def gen_limits(rng, n):
    cases = [(k, p, l) for k in LIMIT_KINDS for p in LIMIT_PLACES for l in LIMIT_LENGTHS]
    kind, place, length = cases[n % len(cases)]
    tok = long_token(rng, kind, length)
    after = rng.choice([" ", "\n", "", "\t"]) if kind not in ("line_comment", "comment_line") else "\n"
    if kind == "line_comment":
        use = "1 " + tok + "\n"
    elif kind == "comment_line":
        use = "1 /*\n" + tok + "\n*/"
    else:
        use = tok + after
    head = "var y x;\nvarexo e;\nparameters a;\na = 0.5;\n"
    model = "model;\ny = a*x(-1) + e;\nx = y(1);\nend;\n"
    rest = "initval;\ny = 1;\nx = 1;\nend;\nsteady;\n"
    if place == "model":
        text = head + "model;\ny = a*" + use + "+ e;\nx = y(1);\nend;\n" + rest
    elif place == "initval":
        text = head + model + "initval;\ny = " + use + ";\nx = 1;\nend;\nsteady;\n"
    elif place == "statement":
        statement = {
            "name": "parameters b " + use + ";\n",
            "integer": "periods " + use + ";\n",
            "decimal": "irf(shock_size = " + use + ");\n",
        }.get(kind, "dsample " + use + ";\n")
        text = head + statement + model + rest
    else:
        text = head + "b = " + use + ";\n" + model + rest
    text = pad(rng) + text
    if chance(rng, 0.1):
        # The long token at the very end of the file.
        cut = text.find(tok) + len(tok)
        text = text[:cut]
    return text


def lead_cases():
    """The forms of limits_lead: (form, place, length, what follows)."""
    cases = []
    for place in ("model", "initval"):
        for length in range(BUFFER - 14, BUFFER):
            for lead in ("(1)", "(-1)"):
                cases.append(("lead", place, length, lead))
        for length in range(BUFFER - 14, BUFFER + 1):
            cases.append(("digits", place, length, None))
        for length in range(BUFFER - 4, BUFFER):
            for rest in ("y)", "-1 )", "+ 1)", "1.5)"):
                cases.append(("open", place, length, rest))
    return cases


def gen_limits_lead(rng, n):
    cases = lead_cases()
    form, place, length, extra = cases[n % len(cases)]
    name = "v" + "".join(rng.choice("abcxyz_019") for _ in range(length - 1))
    declared = form == "lead" or (form == "open" and chance(rng, 0.5))
    decl = "var y x %s;\nvarexo e;\nparameters a;\n" % (name if declared else "")
    if form == "lead":
        use = name + extra
    elif form == "digits":
        decl = "var y x f;\nvarexo e;\nparameters a;\n"
        # Zeros, then a small lead: a lead of millions would make the
        # incidence table, and the run, that large.
        use = "f(" + "0" * (length - 1) + rng.choice("0123456789") + ")"
    else:
        use = name + "(" + extra
    own = "%s = e;\n" % name if declared and form != "digits" else ""
    if form == "digits":
        own = "f = e;\n"
    if place == "model":
        text = decl + "model;\ny = a*" + use + " + e;\nx = y(1);\n" + own + "end;\ninitval;\ny = 1;\nend;\nsteady;\n"
    else:
        text = decl + "model;\ny = a*x(-1) + e;\nx = y(1);\n" + own + "end;\ninitval;\ny = " + use + ";\nend;\nsteady;\n"
    return pad(rng) + text


# ---------------------------------------------------------------- main

FAMILIES = {
    "bench": lambda rng, n: gen_bench(rng),
    "blocks": lambda rng, n: gen_blocks(rng),
    "mutations": lambda rng, n: gen_mutations(rng),
    "nesting": gen_nesting,
    "limits": gen_limits,
    "limits_lead": gen_limits_lead,
}
# How `all` shares its count among the families.
SHARES = [("bench", 5), ("blocks", 45), ("mutations", 40), ("nesting", 4), ("limits", 3), ("limits_lead", 3)]


def write_model(job):
    family, n, seed, outdir = job
    rng = random.Random("%s:%s:%d" % (family, seed, n))
    text = FAMILIES[family](rng, n)
    with open(os.path.join(outdir, "%s_%d.mod" % (family, n)), "wb") as f:
        f.write(text.encode("latin-1"))


def write_models(jobs):
    """Each model depends on its family, seed and number alone, so they are
    written by four processes in any order."""
    if len(jobs) < 50:
        for job in jobs:
            write_model(job)
        return
    with multiprocessing.Pool(min(4, os.cpu_count() or 1)) as pool:
        for _ in pool.imap_unordered(write_model, jobs, chunksize=16):
            pass


def main(argv):
    if len(argv) == 3 and argv[1] == "depths":
        return 0 if measure_depths(argv[2]) else 1
    usage = "usage: models.py {%s|all} COUNT SEED OUTDIR\n       models.py depths KORVEL_PLAIN\n" % "|".join(FAMILIES)
    if len(argv) != 5 or (argv[1] not in FAMILIES and argv[1] != "all") or not argv[2].isdigit():
        sys.stderr.write(usage)
        return 2
    family, count, seed, outdir = argv[1], int(argv[2]), argv[3], argv[4]
    os.makedirs(outdir, exist_ok=True)
    if family == "all":
        total = sum(w for _, w in SHARES)
        counts = [(name, max(1, count * w // total)) for name, w in SHARES]
    else:
        counts = [(family, count)]
    write_models([(name, n, seed, outdir) for name, c in counts for n in range(c)])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
