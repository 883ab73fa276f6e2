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
// Starts scanning `input` afresh, at the top level, on line 1.
void scanner_restart(std::FILE* input);
