// Interface of the flex scanner.
#pragma once
#include <cstdio>

extern std::FILE* yyin;
extern std::FILE* yyout;
extern int yylineno;
// The text of the last match, at its place in the input buffer.
extern char* yytext;

int yylex();
// The next token may go on with an expression of the model block that
// the grammar puts straight into the held model (or begin the next item
// there): the scanner may put the tokens that such an expression takes
// as they stand into the held model itself, and return PIECES for them,
// followed by the token that ended the run.
void pieces_may_follow();
// The parse has stopped at or just after a name or number whose finding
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
// first state, line 1, no byte read ahead, no run of pieces and nothing
// waiting.
void reset_scanner();
