#!/usr/bin/env python3
"""Writes the editor files that hold the words of the model language, from
editors/words.json: the TextMate grammar whole, and the generated parts of
the Vim and Emacs files and of the language server's words (between their
"generated" marker lines).

    editors/generate.py            rewrite the files
    editors/generate.py --check    rewrite nothing; fail when a file differs
                                   from what would be written
"""
import difflib
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
GRAMMAR = os.path.join(HERE, "vscode", "syntaxes", "korvel.tmLanguage.json")
VIM_SYNTAX = os.path.join(HERE, "vim", "syntax", "korvel.vim")
VIM_FTDETECT = os.path.join(HERE, "vim", "ftdetect", "korvel.vim")
EMACS_MODE = os.path.join(HERE, "emacs", "korvel-mode.el")
SERVER_WORDS = os.path.join(os.path.dirname(HERE), "src", "lsp", "words.h")

# The order in which the statement rules are tried where a statement begins.
# A keyword that begins a longer one of a later group would hide it, which
# generate() refuses.
STATEMENT_GROUPS = ("copied", "matrix", "block", "one_line")


# --- regular expressions ---------------------------------------------------

def ere_parts(pattern):
    """The pieces of an extended regular expression: bracket expressions,
    escapes and single characters."""
    parts = []
    i = 0
    while i < len(pattern):
        c = pattern[i]
        if c == "[":
            j = pattern.index("]", i + 2 if pattern[i + 1] == "]" else i + 1)
            parts.append(pattern[i:j + 1])
            i = j + 1
        elif c == "\\":
            parts.append(pattern[i:i + 2])
            i += 2
        else:
            parts.append(c)
            i += 1
    return parts


def oniguruma(pattern):
    """An extended regular expression for Oniguruma, groups not captured."""
    return "".join("(?:" if p == "(" else p for p in ere_parts(pattern))


def vim_very_magic(pattern):
    """An extended regular expression as a Vim pattern after \\v."""
    return "".join("%(" if p == "(" else p for p in ere_parts(pattern))


def emacs_regexp(pattern):
    """An extended regular expression as an Emacs regexp."""
    table = {"(": "\\(?:", ")": "\\)", "|": "\\|", "{": "\\{", "}": "\\}", "\\s": "[ \t]"}
    return "".join(table.get(p, p) for p in ere_parts(pattern))


def alternatives(words):
    """Words as alternatives, the longest first, so that a word that begins
    another never hides it."""
    return "|".join(re.escape(w) for w in sorted(words, key=lambda w: (-len(w), w)))


def elisp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t") + '"'


def vim_string(text):
    return "'" + text.replace("'", "''") + "'"


# --- the TextMate grammar --------------------------------------------------

def textmate_grammar(words):
    name_chars = "(?![A-Za-z0-9_])"
    keywords = words["statement_keywords"]
    end_word = re.escape(words["closing_word"])
    # 'end' and its ';' close a block or a statement; blanks may stand
    # between them.
    closing = f"(?i:({end_word})[ \\t]*(;))"
    closing_captures = {"1": {"name": "keyword.other.end.korvel"},
                        "2": {"name": "punctuation.terminator.korvel"}}

    def statement_keyword(group):
        return f"(?i:{alternatives(keywords[group])})"

    def statement_rule(group, patterns):
        """A statement of the keywords of group, up to its ';' or 'end;'."""
        return {
            "begin": statement_keyword(group),
            "beginCaptures": {"0": {"name": "keyword.other.statement.korvel"}},
            "end": f"{closing}|(;)",
            "endCaptures": dict(closing_captures, **{"3": {"name": "punctuation.terminator.korvel"}}),
            "name": "meta.statement.korvel",
            "patterns": patterns,
        }

    def word_rule(group_words, scope):
        return {"match": f"(?i:{alternatives(group_words)}){name_chars}", "name": scope}

    # A statement that begins with no keyword of the model language is
    # copied into the program as it stands, up to its ';' or the end of its
    # line; so are the statements of the copied keywords.
    copied = {"end": ";|$", "name": "meta.embedded.copied.korvel", "patterns": [{"include": "#comments"}]}
    repository = {
        "comments": {"patterns": [{"include": "#line-comment"}, {"include": "#block-comment"}]},
        "line-comment": {"match": re.escape(words["comments"]["line"]) + ".*",
                         "name": "comment.line.double-slash.korvel"},
        # A comment is read in runs, as the scanner reads it: an opener
        # nests only where a run begins (after an opener or a nested
        # closer, at the start of a line, or after a run of '*' and other
        # characters), and '//' there drops the rest of the line, a
        # closer included.
        "block-comment": {
            "begin": re.escape(words["comments"]["block_open"]),
            "end": "\\*+/",
            "name": "comment.block.korvel",
            "patterns": [
                {"include": "#line-comment"},
                {"include": "#block-comment"},
                {"match": "\\*+[^*/\\n]*"},
                {"match": "[^*\\n]+"},
            ],
        },
        "numbers": {"patterns": [
            {"match": f"(?i:{oniguruma(words['numbers']['decimal'])})", "name": "constant.numeric.decimal.korvel"},
            {"match": oniguruma(words["numbers"]["integer"]), "name": "constant.numeric.integer.korvel"},
        ]},
        "name": {"match": f"(?i:{oniguruma(words['name'])})", "name": "variable.other.korvel"},
        "punctuation": {"patterns": [
            {"match": ";", "name": "punctuation.terminator.korvel"},
            {"match": "[,:]", "name": "punctuation.separator.korvel"},
            {"match": "[()\\[\\]]", "name": "punctuation.bracket.korvel"},
            {"match": "\\$", "name": "keyword.operator.index.korvel"},
            {"match": "[-+*/^=<>!&|~]", "name": "keyword.operator.korvel"},
        ]},
        "option-words": word_rule(words["option_words"], "variable.parameter.option.korvel"),
        "block-words": word_rule(words["block_words"], "keyword.control.block.korvel"),
        # Inside a one-line statement: option words, names, numbers, up to
        # its ';' or 'end;'.
        "one-line-body": {"patterns": [
            {"include": "#comments"}, {"include": "#option-words"}, {"include": "#numbers"},
            {"include": "#name"}, {"include": "#punctuation"},
        ]},
        "one-line-statement": statement_rule("one_line", [{"include": "#one-line-body"}]),
        # A '#' that begins a line of a block begins a line of its own
        # kind, which has no words and ends with its line.
        "pound-line": {
            "begin": "^" + re.escape(words["pound_line"]),
            "beginCaptures": {"0": {"name": "keyword.control.directive.pound.korvel"}},
            "end": "$",
            "name": "meta.pound-line.korvel",
            "patterns": [{"include": "#comments"}, {"include": "#numbers"}, {"include": "#name"},
                         {"include": "#punctuation"}],
        },
        "block": {
            "begin": statement_keyword("block"),
            "beginCaptures": {"0": {"name": "keyword.other.statement.korvel"}},
            "end": closing,
            "endCaptures": closing_captures,
            "name": "meta.block.korvel",
            "patterns": [
                {"include": "#comments"}, {"include": "#pound-line"}, {"include": "#block-words"},
                {"include": "#numbers"}, {"include": "#name"}, {"include": "#punctuation"},
            ],
        },
        # The matrix runs from the keyword to ']'; what follows up to ';'
        # is read as a one-line statement.
        "matrix-statement": statement_rule("matrix", [
                {
                    "begin": "\\G",
                    "end": f"(\\])|(?={closing})",
                    "endCaptures": {"1": {"name": "punctuation.bracket.korvel"}},
                    "name": "meta.matrix.korvel",
                    "patterns": [{"include": "#comments"}, {"include": "#numbers"}, {"include": "#name"},
                                 {"include": "#punctuation"}],
                },
                {"include": "#one-line-body"},
            ]),
        "copied-keyword-statement": dict(copied, begin=statement_keyword("copied")),
        "copied-statement": dict(copied, begin="(?=[^\\s;])"),
    }
    statements = {"copied": "#copied-keyword-statement", "matrix": "#matrix-statement",
                  "block": "#block", "one_line": "#one-line-statement"}
    patterns = [{"include": "#comments"}]
    patterns += [{"include": statements[g]} for g in STATEMENT_GROUPS]
    # Last, since a keyword or a ';' where a statement begins wins over it.
    patterns += [{"match": ";", "name": "punctuation.terminator.korvel"}, {"include": "#copied-statement"}]
    return {
        "$comment": "Generated by editors/generate.py from editors/words.json; do not edit.",
        "name": "korvel model",
        "scopeName": "source.korvel",
        "fileTypes": ["mod", "mdl"],
        "patterns": patterns,
        "repository": repository,
    }


def check_statement_order(words):
    groups = words["statement_keywords"]
    for i, first in enumerate(STATEMENT_GROUPS):
        for later in STATEMENT_GROUPS[i + 1:]:
            for short in groups[first]:
                for long in groups[later]:
                    if long != short and long.startswith(short):
                        sys.exit(f"generate.py: '{short}' ({first}) would hide '{long}' ({later})")


# --- the generated parts of the Vim and Emacs files -------------------------

def vim_syntax_words(words):
    keywords = words["statement_keywords"]
    lines = [f"let s:{group}_keywords = {vim_string(alternatives(keywords[group]))}" for group in STATEMENT_GROUPS]
    lines += [
        f"let s:closing_word = {vim_string(words['closing_word'])}",
        f"let s:block_words = {vim_string(' '.join(words['block_words']))}",
        f"let s:option_words = {vim_string(' '.join(words['option_words']))}",
        f"let s:name = {vim_string(vim_very_magic(words['name']))}",
        f"let s:integer = {vim_string(vim_very_magic(words['numbers']['integer']))}",
        f"let s:decimal = {vim_string(vim_very_magic(words['numbers']['decimal']))}",
    ]
    return lines


def model_line(words):
    """A line that declares names (and no types, as other languages' var
    lines do) or opens the model block."""
    declarations = alternatives(words["model_file"]["declarations"])
    blocks = alternatives(words["model_file"]["blocks"])
    name = words["name"]
    return f"^\\s*(({declarations})\\s+{name}(\\s*[,-]?\\s*{name})*\\s*(;|$)|({blocks})\\s*;)"


def vim_ftdetect_words(words):
    return [f"let s:model_line = {vim_string(vim_very_magic(model_line(words)))}",
            f"let s:model_lines = {words['model_file']['lines']}"]


def emacs_words(words):
    def string_list(items):
        return "'(" + " ".join(elisp_string(w) for w in items) + ")"

    keywords = words["statement_keywords"]
    lines = [f"(defconst korvel--{group.replace('_', '-')}-keywords {string_list(keywords[group])})"
             for group in STATEMENT_GROUPS]
    lines += [
        f"(defconst korvel--closing-word {elisp_string(words['closing_word'])})",
        f"(defconst korvel--block-words {string_list(words['block_words'])})",
        f"(defconst korvel--option-words {string_list(words['option_words'])})",
        f"(defconst korvel--name-regexp {elisp_string(emacs_regexp(words['name']))})",
        f"(defconst korvel--integer-regexp {elisp_string(emacs_regexp(words['numbers']['integer']))})",
        f"(defconst korvel--decimal-regexp {elisp_string(emacs_regexp(words['numbers']['decimal']))})",
        f"(defconst korvel--model-line-regexp {elisp_string(emacs_regexp(model_line(words)))})",
        f"(defconst korvel--model-lines {words['model_file']['lines']})",
    ]
    return lines


def server_words(words):
    """The words the language server completes, as C++ arrays."""
    def array(items):
        return "{" + ", ".join(json.dumps(w) for w in items) + "}"

    keywords = words["statement_keywords"]
    statements = [w for group in ("one_line", "block", "matrix") for w in keywords[group]]
    commands = {k: v for k, v in words["command_options"].items() if k != "about"}
    widest = max(len(v) for v in commands.values())
    lines = [
        f"constexpr const char* statement_keywords[] = {array(statements)};",
        f"constexpr const char* block_keywords[] = {array(keywords['block'] + keywords['matrix'])};",
        f"constexpr const char* block_words[] = {array(words['block_words'] + [words['closing_word']])};",
        f"constexpr const char* copied_keywords[] = {array(keywords['copied'])};",
        f"constexpr const char* option_words[] = {array(words['option_words'])};",
        "struct command_options {",
        "    const char* command;",
        f"    const char* options[{widest + 1}];",
        "};",
        "constexpr command_options options_of_commands[] = {",
    ]
    lines += [f"    {{{json.dumps(c)}, {array(o)}}}," for c, o in commands.items()]
    lines.append("};")
    # What follows an option's '=': an integer, a decimal number, a name, or
    # nothing (the option is a word alone).
    values = {k: v for k, v in words["option_values"].items() if k != "about"}
    lines += [
        "struct option_value {",
        "    const char* option;",
        "    const char* value;",
        "};",
        "constexpr option_value option_values[] = {",
    ]
    lines += [f"    {{{json.dumps(o)}, {json.dumps(v)}}}," for o, v in values.items()]
    lines.append("};")
    return lines


BEGIN_MARK = "generated by editors/generate.py from editors/words.json: begin"
END_MARK = "generated by editors/generate.py from editors/words.json: end"


def replace_generated(text, lines, comment, path):
    begin = text.find(BEGIN_MARK)
    end = text.find(END_MARK)
    if begin < 0 or end < begin:
        sys.exit(f"generate.py: {path} has no generated part between its marker lines")
    begin = text.index("\n", begin) + 1
    end = text.rindex("\n", 0, end) + 1
    return text[:begin] + "".join(line + "\n" for line in lines) + text[end:]


def generate(words):
    """{path: text} of every file with generated text."""
    check_statement_order(words)
    files = {GRAMMAR: json.dumps(textmate_grammar(words), indent=2) + "\n"}
    for path, lines, comment in ((VIM_SYNTAX, vim_syntax_words(words), '"'),
                                 (VIM_FTDETECT, vim_ftdetect_words(words), '"'),
                                 (EMACS_MODE, emacs_words(words), ";;"),
                                 (SERVER_WORDS, server_words(words), "//")):
        with open(path, encoding="utf-8") as f:
            files[path] = replace_generated(f.read(), lines, comment, path)
    return files


def main():
    check = sys.argv[1:] == ["--check"]
    if sys.argv[1:] and not check:
        sys.exit(__doc__)
    with open(os.path.join(HERE, "words.json"), encoding="utf-8") as f:
        words = json.load(f)
    stale = []
    for path, text in generate(words).items():
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
        if old == text:
            continue
        if check:
            stale.append(path)
            rel = os.path.relpath(path, os.path.dirname(HERE))
            sys.stdout.writelines(difflib.unified_diff(old.splitlines(True), text.splitlines(True), rel, rel + " (from words.json)"))
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            print(f"wrote {os.path.relpath(path)}")
    if stale:
        print("these files differ from editors/words.json; run editors/generate.py:")
        for path in stale:
            print(f"  {os.path.relpath(path, os.path.dirname(HERE))}")
        sys.exit(1)
    if check:
        print("the editor files agree with editors/words.json")


if __name__ == "__main__":
    main()
