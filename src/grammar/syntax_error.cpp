// The parser's error routine: one message with the line, then the run ends.
#include <cstring>
#include <string>

#include "grammar/parser_state.h"
#include "ground/report.h"
#include "parser.hpp"
#include "scanner/scanner.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"

// The text of a match without the blanks around it.
static std::string trimmed(const char* text)
{
    std::string s = text != nullptr ? text : "";
    std::size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return s;
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The token the parser found where it could not go on, for a check's words.
static std::string found_token()
{
    int kind = lookahead_kind();
    if (kind <= 0)
        return "the end of the file";
    switch (kind) {
    case NAME: {
        std::string name = yylval.string;
        return "the name '" + name + "'" +
               (var_search(name) == nullptr ? ", which is not declared" : "");
    }
    case INUMBER:
    case DNUMBER:
        return std::string("the number '") + yylval.string + "'";
    case INDEX:
        return std::string("the loop index '") + yylval.string + "'";
    case OPERATORS:
    case KEYWORD:
        return std::string("'") + yylval.string + "'";
    case VAR_ID:
    case VAR_LEAD: {
        const token* t = yylval.p_tok;
        std::string name = t->var_ptr != nullptr ? t->var_ptr->name : t->name;
        return "the variable '" + name + "'";
    }
    case END:
        return "'end;'";
    case EOL:
        return "the end of the '#' line";
    case PIECES:
        return "an expression";
    default:
        break;
    }
    if (kind < 256) {
        unsigned char c = static_cast<unsigned char>(kind);
        if (c >= 0x20 && c < 0x7f)
            return std::string("'") + static_cast<char>(c) + "'";
        return "the byte " + std::to_string(c);
    }
    return "'" + trimmed(yytext) + "'";
}

void yyerror(const char* s)
{
    // The parser says "memory exhausted" when its stacks reach their limit
    // and "syntax error" for everything else.
    if (std::strcmp(s, "memory exhausted") == 0)
        report_fatal(1, "%s at line %d\n", "parser stack overflow", yylineno);
    report_fatal_explained(1, {}, "parse error at " + found_token(), "%s at line %d\n",
                           "parse error", yylineno);
}
