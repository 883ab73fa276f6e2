// The parser's error routines: one message with the line, then the run ends.
#include "grammar/syntax_error.h"

#include <cstring>
#include <string>

#include "grammar/parser_state.h"
#include "ground/findings.h"
#include "ground/report.h"
#include "parser.hpp"
#include "scanner/scanner.h"
#include "symbols/model_check.h"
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

// The token the parser found where it could not go on, for a check's words;
// where options were expected, a name is none of them.
static std::string found_token(bool options_expected)
{
    int kind = lookahead_kind();
    if (kind <= 0)
        return "the end of the file";
    switch (kind) {
    case NAME: {
        std::string name = yylval.string;
        if (options_expected)
            return "the name '" + name + "', which is no option";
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

// The options' words as the grammar names their tokens (SHOCK_SIZE), in the
// order given: "a, b and c".
static std::string option_list(const std::vector<const char*>& options)
{
    std::string list;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (i > 0)
            list += i + 1 == options.size() ? " and " : ", ";
        for (const char* c = options[i]; *c != '\0'; ++c)
            list += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
    }
    return list;
}

// Where the token the parser found begins: its match without the blanks and
// line end that some matches take before it (a = b, a line's '#'); at the
// end of the file, the scanner's place.
static source_position found_at()
{
    if (lookahead_kind() <= 0 || yytext == nullptr)
        return {};
    const char* p = yytext;
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
        ++p;
    return *p == '\0' ? source_position{} : position_here(p);
}

void report_syntax_error(const std::vector<const char*>& options)
{
    source_position at = found_at();
    int kind = lookahead_kind();
    check_parse_error(kind == NAME ? yylval.string : nullptr,
                      kind == VAR ? "var" : kind == PERIODS ? "periods" : "", yytext, kind <= 0);
    std::string words = "parse error at " + found_token(!options.empty());
    if (!options.empty())
        words += ": this statement's options are " + option_list(options);
    report_fatal_explained(1, at, words, "%s at line %d\n", "parse error", yylineno);
}

void yyerror(const char* s)
{
    // The parser says "memory exhausted" when its stacks reach their limit;
    // a syntax error comes through report_syntax_error.
    if (std::strcmp(s, "memory exhausted") == 0)
        report_fatal(1, "%s at line %d\n", "parser stack overflow", yylineno);
    report_syntax_error({});
}
