// Interface of the flex scanner: it reads the model file and returns one
// token at a time, with nothing of the grammar. What a token is worth to
// the parser, and whether it joins a run of pieces, is the filter's
// (grammar/runs.h), which hands the tokens on.
#pragma once
#include <cstdio>

#include "symbols/var_table.h"

extern std::FILE* yyin;
extern std::FILE* yyout;
extern int yylineno;
// The text of the last match, at its place in the input buffer, up to a
// NUL until the next token is scanned.
extern char* yytext;
extern int yyleng;

// Scans the next token and returns its kind (0 at the end of the input)
// with its value, where it has one: NAME, INDEX, KEYWORD, INUMBER and
// DNUMBER in yylval.string (the text kept, its place noted for a check),
// OPERATORS in yylval.string (the character's text), VAR_ID and VAR_LEAD
// in yylval.p_tok (a token of the variable, with its lead or lag); the
// other kinds have none. With `takers`, a table with a taker for every
// kind the scanner makes (from 0 to the highest token kind), hands each
// token's kind to the taker of its kind instead, which returns -1 to have
// the next one scanned, or the kind that scan_tokens is to return: the
// filter of runs takes the pieces of a run so, without a return for each.
// A taker gets the tokens without the values that a run does not need: a
// number is yytext as matched, a variable is told in last_scan.
// `join_leads`: a variable of the model block and a number in parentheses
// directly after it may be one token, VAR_LEAD (else they are tokens
// apart).
using token_taker = int (*)(int kind);
int scan_tokens(const token_taker* takers, bool join_leads);
// The next token, leads joined.
int scan_token();

// A variable that scan_tokens handed to a taker: its entry, and its lead
// or lag (VAR_LEAD).
struct scan_result {
    var_ref variable;
    int lead_lag = 0;
};
extern scan_result last_scan;

// Whether the next token is read in a block of the model block, where
// runs of pieces may be gathered.
bool scanning_model_block();

// The run has stopped at or just after a name or number whose finding
// waits on the tokens after it: a check reads them from what the buffer
// holds, without reading more input, and notes nothing else.
void scan_what_the_check_awaits();
// Reads the first byte of the model file `in` before the run begins, with
// the read that reads the rest; the scanner's first read of `in` hands it
// on. False when the read fails (a file that opens but cannot be read);
// the end of an empty file is no failure.
bool read_model_start(std::FILE* in);
// Puts the scanner back as a new run finds it: no input and no copy
// stream (the caller sets yyin and yyout), its buffers given back, the
// first state, line 1, no byte read ahead.
void reset_scanner();
