// Interface of the flex scanner.
#pragma once
#include <cstdio>

extern std::FILE* yyin;
extern std::FILE* yyout;
extern int yylineno;

int yylex();
// Classifies a name read in a block against the variable table, fills
// yylval and returns VAR_ID, INDEX or NAME.
int name_var(const char* s, int length);
// The next token may begin an equation of the model block outside loops
// and '#' lines: if it is a plain equation, the scanner reads it whole,
// puts it into the held model and returns PLAIN_EQUATION.
void equation_may_begin();
// Starts scanning `input` afresh, at the top level, on line 1.
void scanner_restart(std::FILE* input);
