// The parser's error routine: one message with the line, then the run ends.
#include <cstring>

#include "ground/report.h"
#include "parser.hpp"
#include "scanner/scanner.h"

void yyerror(const char* s)
{
    // The parser says "memory exhausted" when its stacks reach their limit
    // and "syntax error" for everything else.
    const char* text =
        std::strcmp(s, "memory exhausted") == 0 ? "parser stack overflow" : "parse error";
    report_fatal(1, "%s at line %d\n", text, yylineno);
}
