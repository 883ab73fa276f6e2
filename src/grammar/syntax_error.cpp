// The parser's error routine: one message with the line, then the run ends.
#include <cstdio>
#include <cstring>

#include "driver/run.h"
#include "parser.hpp"
#include "scanner/scanner.h"

void yyerror(const char* s)
{
    // The parser says "memory exhausted" when its stacks reach their limit
    // and "syntax error" for everything else.
    const char* text =
        std::strcmp(s, "memory exhausted") == 0 ? "parser stack overflow" : "parse error";
    std::printf("%s at line %d\n", text, yylineno);
    end_run(1);
}
