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
// Starts scanning `input` afresh, at the top level, on line 1.
void scanner_restart(std::FILE* input);
