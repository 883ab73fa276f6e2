#!/usr/bin/env python3
"""Fails when editors/words.json and the scanner disagree on the words of the
language: the statement keywords and the state each one leads to, the block
words, the option words, the closing word and the forms of names and numbers;
and when it and the grammar disagree on the options of each command and on
what each option takes.

    scanner_words.py SCANNER_L TOKEN_TEXT_H WORDS_JSON PARSER_Y

TOKEN_TEXT_H is the scanner's header that holds block_word().
"""
import json
import re
import sys

# The state a statement keyword leads to, by its group in words.json.
GROUP_OF_STATE = {"SIMPLE_STATEMENT": "one_line", "BLOCK": "block", "MATRIX": "matrix", "VERBATIM": "copied"}


def rule_sections(text):
    """The rules part of the scanner, as {state: [lines]} for each
    `<STATE>{ ... }` group, in the order the groups stand."""
    rules = text.split("\n%%\n")[1]
    sections = {}
    state = None
    for line in rules.splitlines():
        opening = re.match(r"<([A-Z_]+)>\{\s*$", line)
        if opening:
            state = opening.group(1)
            sections.setdefault(state, [])
        elif line == "}":
            state = None
        elif state is not None:
            sections[state].append(line)
    return sections


def quoted_rules(lines):
    """(word, action) of each rule whose pattern is one quoted word."""
    for line in lines:
        m = re.match(r'"([A-Za-z_0-9]+)"\s+(\{.*)$', line)
        if m:
            yield m.group(1), m.group(2)


def statement_keywords(sections):
    groups = {}
    for word, action in quoted_rules(sections["INITIAL"]):
        state = re.search(r"BEGIN\(([A-Z_]+)\)", action)
        if state is None:
            sys.exit(f"scanner_words: the rule of '{word}' enters no state")
        groups.setdefault(GROUP_OF_STATE[state.group(1)], set()).add(word)
    return groups


def block_words(text):
    """The words of the table in block_word(): {"do", DO} and the like."""
    body = re.search(r"^(?:inline )?int block_word\(.*?\n\}", text, re.S | re.M)
    if body is None:
        sys.exit("scanner_words: no block_word() in the scanner")
    return set(re.findall(r'\{"([a-z_]+)", [A-Z_]+\}', body.group(0)))


def definitions(text):
    """The named patterns of the definitions part, flex quoting turned
    into regular-expression escapes ("." becomes \\.)."""
    head = text.split("\n%%\n")[0]
    found = {}
    for line in head.splitlines():
        m = re.match(r"([A-Z_]+)\s+(\S.*?)\s*$", line)
        if m:
            found[m.group(1)] = re.sub(r'"(.)"', lambda q: re.escape(q.group(1)), m.group(2))
    return found


def command_options(grammar):
    """{command: options} from the rules opt_X_options of the grammar: the
    option_Y alternatives of X_option, or the option words written in
    opt_X_options itself."""
    found = {}
    for command, body in re.findall(r"^opt_([a-z_]+)_options\s*:(.*?);", grammar, re.M | re.S):
        rule = re.search(rf"^{command}_option\s*:(.*?);", grammar, re.M | re.S)
        if rule:
            found[command] = set(re.findall(r"option_([a-z_]+)", rule.group(1)))
        else:
            found[command] = {w.lower() for w in re.findall(r"\b([A-Z_]+)\b", body)
                              if w not in ("INUMBER", "DNUMBER", "NAME")}
    return found


def option_values(grammar):
    """{option: token} from the rules option_X of the grammar: the token
    after its '=', or "" for an option word alone."""
    found = {}
    for option, body in re.findall(r"^option_([a-z_]+)\s*:\s*([^{;]*)", grammar, re.M):
        value = re.fullmatch(r"[A-Z_]+\s*'='\s*([A-Z_]+)", body.strip())
        found[option] = value.group(1) if value else ""
    return found


def main():
    scanner_path, token_text_path, words_path, grammar_path = sys.argv[1:5]
    with open(scanner_path, encoding="utf-8") as f:
        text = f.read()
    with open(token_text_path, encoding="utf-8") as f:
        token_text = f.read()
    with open(words_path, encoding="utf-8") as f:
        words = json.load(f)
    sections = rule_sections(text)
    patterns = definitions(text)

    checks = []
    keywords = statement_keywords(sections)
    for group in sorted(set(keywords) | set(words["statement_keywords"])):
        checks.append((f"statement keywords that lead to '{group}'",
                       keywords.get(group, set()), set(words["statement_keywords"].get(group, []))))
    checks.append(("block words", block_words(token_text), set(words["block_words"])))
    options = {w for w, _ in quoted_rules(sections["SIMPLE_STATEMENT"])}
    checks.append(("option words", options, set(words["option_words"])))
    end = re.fullmatch(r"([a-z]+)\[ \\t\\n\]\*;", patterns.get("END_SEMI", ""))
    checks.append(("closing word", {end.group(1)} if end else set(), {words["closing_word"]}))
    for label, key, value in (("name", "NAME", words["name"]),
                              ("integer", "INTEGER", words["numbers"]["integer"]),
                              ("decimal", "DECIMAL", words["numbers"]["decimal"])):
        checks.append((f"form of a {label}", {patterns.get(key)}, {value}))

    with open(grammar_path, encoding="utf-8") as f:
        grammar_text = f.read()
    grammar = command_options(grammar_text)
    listed = {k: v for k, v in words["command_options"].items() if k != "about"}
    for command in sorted(set(grammar) | set(listed)):
        checks.append((f"options of {command}", grammar.get(command, set()), set(listed.get(command, []))))
    values = {k: v for k, v in words["option_values"].items() if k != "about"}
    checks.append(("values of the options", set(option_values(grammar_text).items()), set(values.items())))

    failed = False
    for label, in_scanner, in_words in checks:
        if in_scanner != in_words:
            failed = True
            print(f"{label} differ:")
            for w in sorted(in_scanner - in_words, key=str):
                print(f"  only in the sources: {w}")
            for w in sorted(in_words - in_scanner, key=str):
                print(f"  only in words.json:  {w}")
    if failed:
        sys.exit(1)
    print("words.json has the scanner's words")


if __name__ == "__main__":
    main()
