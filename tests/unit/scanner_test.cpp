// Token sequences of the scanner's states and the text it copies.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "grammar/runs.h"
#include "ground/findings.h"
#include "parser.hpp"
#include "scanner/scanner.h"
#include "symbols/held_model.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"
#include "test_streams.h"

namespace {

struct Scan {
    std::string tokens; // kinds separated by blanks, texts in brackets
    std::string copied; // what went straight to the output
    int lines;          // the line counter at the end
    std::string held;   // what runs put into the held model, each item in brackets
};

// Renders the held model: texts as they are, variables as v<number>(<lead/lag>).
struct held_renderer {
    std::string out;
    void equation(bool) {}
    void text(std::string_view piece) { out += "[" + std::string(piece) + "]"; }
    void variable(int, int nbr, int lead_lag)
    {
        out += "[v" + std::to_string(nbr) + "(" + std::to_string(lead_lag) + ")]";
    }
    void queued(const queue* q)
    {
        for (std::size_t i = 0; i < q->ptr.size(); ++i) {
            const token* t = token_at(q, i);
            out += t->nbr == NBR_TEXT ? "[" + std::string(t->name) + "]"
                                      : "[v" + std::to_string(t->nbr) + "(" + std::to_string(t->lead_lag) + ")]";
        }
    }
};

// Scans `text` as the parser reads it, through the filter of runs, with
// room on the parser's stack for the tokens apart that runs and VAR_LEAD
// join, or without. With `runs`, the filter is told before every token
// that runs of pieces may follow, as the grammar tells it wherever an
// expression of the model block goes on.
Scan scan(const std::string& text, bool runs = false, bool room = true)
{
    std::FILE* in = text_input(text);
    reset_scanner();
    reset_runs();
    reset_held_model();
    yyin = in;
    capture_output();
    Scan result;
    for (;;) {
        if (runs)
            pieces_may_follow();
        int kind = yylex(room);
        if (kind == 0)
            break;
        if (!result.tokens.empty())
            result.tokens += ' ';
        // A character is its own token, which the grammar may not know.
        result.tokens += kind < 256 ? "'" + std::string(1, static_cast<char>(kind)) + "'" : token_name(kind);
        switch (kind) {
        case INUMBER: case DNUMBER: case NAME: case OPERATORS: case INDEX: case KEYWORD:
            result.tokens += std::string("[") + yylval.string + "]";
            break;
        case VAR_ID:
            result.tokens += "[" + yylval.p_tok->var_ptr->name + "]";
            break;
        case VAR_LEAD:
            result.tokens += "[" + yylval.p_tok->var_ptr->name + "," +
                             std::to_string(yylval.p_tok->lead_lag) + "]";
            break;
        default:
            break;
        }
    }
    result.lines = yylineno;
    result.copied = captured_output();
    end_put_equation();
    held_renderer r;
    visit_held_model(r);
    result.held = r.out;
    reset_held_model();
    std::fclose(in);
    return result;
}

class Scanner : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"x", "y", "values"})
            add_var(name, KIND_ENDO);
        add_var("i", KIND_INDEX);
        var_search("y")->nbr = 1;
    }
};

// Texts and the tokens the parser gets for them.
struct TokensCase {
    const char* text;
    const char* tokens;
};

void expect_tokens(std::initializer_list<TokensCase> cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(scan(c.text).tokens, c.tokens) << c.text;
}

TEST_F(Scanner, Tokens)
{
    expect_tokens({
        // Statement keywords have no word boundary.
        {"variance = 1;", "VAR NAME[iance] '=' INUMBER[1] ';'"},
        {"Model;", "MODEL ';'"},
        {"MODEL;", "MODEL ';'"},
        {"var x1-x5;", "VAR NAME[x1] '-' NAME[x5] ';'"},
        {"osr_paramsx;", "OSR_PARAMS NAME[x] ';'"},
        {"varexo a; varrecur b;", "VAREXO NAME[a] ';' VARRECUR NAME[b] ';'"},
        {"kor2gau; KOR2VEC;", "KOR2VEC ';' KOR2VEC ';'"},
        {"check; CHECK;", "KEYWORD[check] ';' KEYWORD[CHECK] ';'"},
        // Option words are whole words; statement keywords are names here.
        {"stoch_simul(dr_algo=0, irf = 20) y;",
         "STOCH_SIMUL '(' DR_ALGO '=' INUMBER[0] ',' IRF '=' INUMBER[20] ')' NAME[y] ';'"},
        {"irf(periods=10);", "IRF '(' NAME[periods] '=' INUMBER[10] ')' ';'"},
        {"simul drop dropx drop2 Linear;", "SIMUL DROP NAME[dropx] NAME[drop2] LINEAR ';'"},
        {"var a varexo b;", "VAR NAME[a] VAREXO NAME[b] ';'"},
        {"steady x ! -.5 -;", "STEADY NAME[x] '!' DNUMBER[-.5] '-' ';'"},
        {"var x\r\n y;", "VAR NAME[x] NAME[y] ';'"},
        // Text that begins a longer token and ends without one gives back
        // what is not part of the shorter one.
        {"varendo y; osr_x; calib_vx; optim_x = 1; mod;", "VAR NAME[endo] NAME[y] ';' OSR NAME[_x] ';' "
         "CALIB NAME[_vx] ';'"},
        {"steady 1.5e+x 2.d -.x end x;", "STEADY DNUMBER[1.5] NAME[e] '+' NAME[x] DNUMBER[2.] NAME[d] "
         "'-' '.' NAME[x] NAME[end] NAME[x] ';'"},
        {"model; y(-x y( end\n -.5e- end;", "MODEL ';' VAR_ID[y] '(' OPERATORS[-] VAR_ID[x] VAR_ID[y] '(' "
         "NAME[end] DNUMBER[-.5] NAME[e] OPERATORS[-] END"},
        // Blocks: names are classified, block words are whole words.
        // In the model block a variable and its number in parentheses are
        // one token; other names, block words and other spellings of a
        // lead/lag are tokens apart, as in the other blocks.
        {"model; y(-1) X(+12) x(3)(4) end;",
         "MODEL ';' VAR_LEAD[y,-1] VAR_LEAD[x,12] VAR_LEAD[x,3] '(' INUMBER[4] ')' END"},
        {"model; y(- 1) y( 1) y(*1) y(1.5) y(i) end;",
         "MODEL ';' VAR_ID[y] '(' OPERATORS[-] INUMBER[1] ')' VAR_ID[y] '(' INUMBER[1] ')' "
         "VAR_ID[y] '(' OPERATORS[*] INUMBER[1] ')' VAR_ID[y] '(' DNUMBER[1.5] ')' "
         "VAR_ID[y] '(' INDEX[i] ')' END"},
        {"model; exp(1) i(-1) Sum(1) values(2) end;",
         "MODEL ';' NAME[exp] '(' INUMBER[1] ')' INDEX[i] '(' INUMBER[-1] ')' "
         "SUM '(' INUMBER[1] ')' VALUES '(' INUMBER[2] ')' END"},
        {"initval; y(-1) end;", "INITVAL ';' VAR_ID[y] '(' INUMBER[-1] ')' END"},
        {"model;\n#x(-1)\nend;", "MODEL ';' POUND VAR_ID[x] '(' INUMBER[-1] ')' EOL END"},
        // Digits followed directly by an exponent are one number; an
        // exponent letter without digits is a name.
        {"model; 1e-3 2E5 -3e+2 1d-2 1.5e-3 .5 3. -.5d+2 - 1 1e 2e+ 3dx 1e5x end;",
         "MODEL ';' DNUMBER[1e-3] DNUMBER[2E5] DNUMBER[-3e+2] DNUMBER[1d-2] DNUMBER[1.5e-3] DNUMBER[.5] "
         "DNUMBER[3.] DNUMBER[-.5d+2] OPERATORS[-] INUMBER[1] INUMBER[1] NAME[e] INUMBER[2] NAME[e] "
         "OPERATORS[+] INUMBER[3] NAME[dx] DNUMBER[1e5] VAR_ID[x] END"},
        {"steady 1e-3 2e 3e- ; Sigma_e = [1e2 2d];",
         "STEADY DNUMBER[1e-3] INUMBER[2] NAME[e] INUMBER[3] NAME[e] '-' ';' SIGMA_E '=' '[' DNUMBER[1e2] "
         "INUMBER[2] NAME[d] ']' ';'"},
        {"model; 2x i k = a:b, c$d [ end;",
         "MODEL ';' INUMBER[2] VAR_ID[x] INDEX[i] NAME[k] EQUAL NAME[a] ':' NAME[b] ',' "
         "NAME[c] DOLLAR NAME[d] OPERATORS[[] END"},
        {"model; values do sum Prod to by endo stderr var periods end;",
         "MODEL ';' VALUES DO SUM PROD TO BY ENDO STDERR VAR PERIODS END"},
        {"model; endx end\n\t ;", "MODEL ';' NAME[endx] END"},
        // Blanks next to an operator are dropped as any blanks are; a '-'
        // before digits still begins a number.
        {"initval; a + b\t*\tc  ^d -e -1 - -1 a -.5 a - .5 x /y = 2 =3 end;",
         "INITVAL ';' NAME[a] OPERATORS[+] NAME[b] OPERATORS[*] NAME[c] OPERATORS[^] NAME[d] "
         "OPERATORS[-] NAME[e] INUMBER[-1] OPERATORS[-] INUMBER[-1] NAME[a] DNUMBER[-.5] NAME[a] "
         "OPERATORS[-] DNUMBER[.5] VAR_ID[x] OPERATORS[/] VAR_ID[y] EQUAL INUMBER[2] EQUAL INUMBER[3] END"},
        {"model;\n#x = y;;z\nend;",
         "MODEL ';' POUND VAR_ID[x] OPERATORS[ ] OPERATORS[=] OPERATORS[ ] VAR_ID[y] ';' ';' "
         "NAME[z] EOL END"},
        {"model;\n  #x = y;\nend;",
         "MODEL ';' OPERATORS[#] VAR_ID[x] EQUAL VAR_ID[y] ';' END"},
        {"model; x = 1;\n/* c */#x\nend;", "MODEL ';' VAR_ID[x] EQUAL INUMBER[1] ';' OPERATORS[#] VAR_ID[x] END"},
        {"model;\n# x;\n# y;\nend;",
         "MODEL ';' POUND OPERATORS[ ] VAR_ID[x] ';' EOL POUND OPERATORS[ ] VAR_ID[y] ';' EOL END"},
        {"model; x; // c\r\n#y\nx#\nend;",
         "MODEL ';' VAR_ID[x] ';' POUND VAR_ID[y] EOL VAR_ID[x] OPERATORS[#] END"},
        // The matrix of Sigma_e.
        {"Sigma_e = [1, 2; 3 (a^2)];",
         "SIGMA_E '=' '[' INUMBER[1] OPERATORS[,] INUMBER[2] ';' INUMBER[3] '(' NAME[a] "
         "OPERATORS[^] INUMBER[2] ')' ']' ';'"},
        // A copied statement ends at its line; the next line is a statement again.
        {"x = 1 +\n    var_y;", "VAR NAME[_y] ';'"},
        {"initvalf foo; sigma_e_x = 1;", ""},
        {"end;", ""},
    });
}

// Where the grammar lets runs of pieces follow, the tokens an expression
// takes as they stand are put into the held model and come as one PIECES
// token; every other token ends the run and comes after it. A name waits
// for a '$' and a variable for a '(' after it: before them they are
// tokens of their own.
TEST_F(Scanner, RunsOfPieces)
{
    struct Case {
        std::string text;
        const char* tokens;
        const char* held;
    } cases[] = {
        {"model; y = a*x(-1) + 2.5e-3 -b, c ^d; end;", "MODEL ';' PIECES EQUAL PIECES ';' END",
         "[v1(0)][a][*][v0(-1)][+][2.5e-3][-][b][,][c][^][d]"},
        // Every other token ends a run: an index and the block words do,
        // '#' only at the start of a line.
        {"model; a ; a ( a ) a = a : a $ a i a do a to a # a\n#b\nend;",
         "MODEL ';' PIECES ';' PIECES '(' PIECES ')' PIECES EQUAL PIECES ':' NAME[a] DOLLAR "
         "PIECES INDEX[i] PIECES DO PIECES TO PIECES POUND NAME[b] EOL END",
         "[a][a][a][a][a][a][a][a][a][#][a]"},
        // A variable before '(' is a token of its own; with a number as
        // its lead or lag it is a piece.
        {"model; x (1) a x( -1) y(+1) x(i) y\t(2) a y; end;",
         "MODEL ';' VAR_ID[x] '(' PIECES ')' PIECES VAR_ID[x] '(' PIECES ')' PIECES VAR_ID[x] '(' "
         "INDEX[i] ')' VAR_ID[y] '(' PIECES ')' PIECES ';' END",
         "[1][a][-1][v1(1)][2][a][v1(0)]"},
        // A name before '$' too; before '(' it is a piece (a call).
        {"model; a + b$i + f(a) $ end;",
         "MODEL ';' PIECES NAME[b] DOLLAR INDEX[i] PIECES '(' PIECES ')' DOLLAR END",
         "[a][+][+][f][a]"},
        // A NUL is a text of no characters, as its OPERATORS token is.
        {std::string("model; a \0 b;\0; end;", 21), "MODEL ';' PIECES ';' PIECES ';' END", "[a][][b][]"},
        // Numbers and names that end where a longer token could have gone on.
        {"model; 1.5e 2.d3 -.5 a -1 - 1 end end\n;", "MODEL ';' PIECES END",
         "[1.5][e][2.d3][-.5][a][-1][-][1][end]"},
        // Comments and blanks inside a run.
        {"model; a /* c; */ + b // d;\n\r + c; end;", "MODEL ';' PIECES ';' END", "[a][+][b][+][c]"},
        // The end of the input ends a run.
        {"model; a + b", "MODEL ';' PIECES", "[a][+][b]"},
        // Runs are for the model block only.
        {"initval; a + b; end;", "INITVAL ';' NAME[a] OPERATORS[+] NAME[b] ';' END", ""},
    };
    for (const auto& c : cases) {
        Scan s = scan(c.text, true);
        EXPECT_EQ(s.tokens, c.tokens) << c.text;
        EXPECT_EQ(s.held, c.held) << c.text;
    }
}

// After a variable of the model block directly followed by '(', one rule
// reads what may be its lead or lag: '(', a sign, one to three digits, ')'
// make one token with the variable; of anything else it gives back all it
// read, which is scanned again as the tokens apart.
TEST_F(Scanner, WhatTheLeadRuleGivesBack)
{
    expect_tokens({
        {"model; y(+012) y(-7)(3) end;", "MODEL ';' VAR_LEAD[y,12] VAR_LEAD[y,-7] '(' INUMBER[3] ')' END"},
        {"model; y(1234) y(+1234) end;",
         "MODEL ';' VAR_ID[y] '(' INUMBER[1234] ')' VAR_ID[y] '(' OPERATORS[+] INUMBER[1234] ')' END"},
        {"model; y(+) y() y(-a) end;",
         "MODEL ';' VAR_ID[y] '(' OPERATORS[+] ')' VAR_ID[y] '(' ')' VAR_ID[y] '(' OPERATORS[-] NAME[a] "
         "')' END"},
        {"model; y(/* c */1) y(1 ) end;",
         "MODEL ';' VAR_ID[y] '(' INUMBER[1] ')' VAR_ID[y] '(' INUMBER[1] ')' END"},
        {"model; y(12", "MODEL ';' VAR_ID[y] '(' INUMBER[12]"},
    });
}

// A variable and its lead, and a run, take one entry of the parser's stack
// where their tokens apart take up to five: they are made only while the
// stack has room for those five, so that a nesting overflows it where the
// tokens apart would (the boundary itself: ScannerDepth below).
TEST_F(Scanner, JoinedTokensOnlyWhereTheStackHasRoomForTheTokensApart)
{
    const std::string text = "model; y = a * y(-1); end;";
    Scan roomy = scan(text, true, true);
    EXPECT_EQ(roomy.tokens, "MODEL ';' PIECES EQUAL PIECES ';' END");
    EXPECT_EQ(roomy.held, "[v1(0)][a][*][v1(-1)]");
    Scan tight = scan(text, true, false);
    EXPECT_EQ(tight.tokens, "MODEL ';' VAR_ID[y] EQUAL NAME[a] OPERATORS[*] VAR_ID[y] '(' INUMBER[-1] ')' "
                            "';' END");
    EXPECT_EQ(tight.held, "");
}

TEST_F(Scanner, CopiedText)
{
    struct Case {
        const char* text;
        const char* tokens;
        const char* copied;
    } cases[] = {
        {"/* a /* b */ k */ var x;\n", "", "/* a /* b */k */ var x;\n"},
        {"/*/* b */ k */ steady;\n", "STEADY ';'", "/*/* b */ k */\n"},
        {"/* outer\n/* inner */\nstill */ steady;\n", "STEADY ';'",
         "/* outer\n/* inner */\nstill */\n"},
        {"/* outer\n  /* inner */\nstill */ steady;\n", "",
         "/* outer\n  /* inner */\nstill */ steady;\n"},
        {"/* a\n// b */\nk */ steady;\n", "STEADY ';'", "/* a\n\nk */\n"},
        {"/* a **/ /* a *** b */", "", "/* a **//* a *** b */"},
        {"model; x = y /* note */ + 1; end;",
         "MODEL ';' VAR_ID[x] EQUAL VAR_ID[y] OPERATORS[+] INUMBER[1] ';' END", "/* note */"},
        {"  print x;  \n\n;\nsteady;\n", "STEADY ';'", "print x;\n\n;\n\n"},
        {"x = 1 // note\n;\n", "", "x = 1 \n;\n"},
        {"#include foo.src;\n", "", "#include foo.src;\n"},
        {"x = a/b;", "", "x = a/b;"},
        {"var x; /* unterminated", "VAR NAME[x] ';'", "/* unterminated"},
        {"initvalf foo;\nsigma_e_x = 1;\nsigma_e = [1];", "SIGMA_E '=' '[' INUMBER[1] ']' ';'",
         "initvalf foo;\nsigma_e_x = 1;\n"},
        {"a\rb;", "", "ab;"},
    };
    for (const auto& c : cases) {
        Scan s = scan(c.text);
        EXPECT_EQ(s.tokens, c.tokens) << c.text;
        EXPECT_EQ(s.copied, c.copied) << c.text;
    }
}

TEST_F(Scanner, EveryMatchedNewlineIsCounted)
{
    struct Case {
        const char* text;
        int lines;
    } cases[] = {
        {"", 1},
        {"var x\n\ny;", 3},
        {"model; x end\n\n;\n", 4},
        {"/* a\nb\n*/ x = 1;\nq\n", 5},
        {"x = 1 // c\n", 2},
        {"\r\n\r\n", 3},
        {"model;\n# a = b;\n# c;\nx;\nend;", 5},
        {"Sigma_e = [1;\n2 3]\n;\n", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scan(c.text).lines, c.lines) << c.text;
}

// The column of each token is its byte on its line, from 1, wherever the
// buffer was refilled before it or within its line: the text here runs
// over several fills, with lines longer than the buffer. The byte-order
// mark counts no column; a tab and a carriage return count one each.
TEST_F(Scanner, ColumnsAcrossRefillsAndAByteOrderMark)
{
    struct place {
        std::string name;
        int line;
        int column;
    };
    std::vector<place> expected;
    std::string text = "\xEF\xBB\xBF";
    int line = 1;
    int column = 0; // bytes of the current line so far
    auto append = [&](const std::string& s) {
        text += s;
        column += static_cast<int>(s.size());
    };
    append("var");
    for (int k = 0; k < 400; ++k) {
        if (k % 7 == 3) {
            text += k % 2 != 0 ? "\r\n" : "\n";
            ++line;
            column = 0;
        }
        // Blanks of every length up to well past the buffer's size.
        std::size_t blanks = k % 50 == 49 ? 20000 : static_cast<std::size_t>(k * 37 % 700);
        append(std::string(blanks, ' '));
        append(k % 5 == 0 ? "\t" : " ");
        std::string name = "n" + std::to_string(k);
        expected.push_back({name, line, column + 1});
        append(name);
    }
    text += ";";
    ASSERT_GT(text.size(), 4u * 16384u);

    std::FILE* in = text_input(text);
    reset_scanner();
    yyin = in;
    capture_output();
    std::size_t next = 0;
    for (int kind = scan_token(); kind != 0; kind = scan_token()) {
        if (kind != NAME)
            continue;
        ASSERT_LT(next, expected.size());
        const place& p = expected[next++];
        EXPECT_EQ(yylval.string, p.name);
        EXPECT_EQ(yylineno, p.line) << p.name;
        EXPECT_EQ(column_of(yytext), p.column) << p.name;
    }
    EXPECT_EQ(next, expected.size());
    captured_output();
    std::fclose(in);
}

} // namespace

// A variable with its lead as one token takes one entry of the parser's
// stack where the tokens of y(-1 ) and y(+1 ), which are never joined,
// take four and five: nested deep enough to overflow the stack, both
// spellings fail or pass at the same depth.
TEST(ScannerDepth, LeadTokenOverflowsTheStackWhereItsTokensApartDo)
{
    for (const char* lead : {"(-1", "(+1"}) {
        bool overflowed = false, passed = false;
        for (int depth = 9985; depth <= 10000; ++depth) {
            std::string open(static_cast<std::size_t>(depth), '('), close(static_cast<std::size_t>(depth), ')');
            auto model = [&](const std::string& written) {
                return "var y;\nmodel;\ny = " + open + "y" + written + close + ";\nend;\n";
            };
            translation one = translate(model(std::string(lead) + ")"));
            translation apart = translate(model(std::string(lead) + " )"));
            EXPECT_EQ(one.status, apart.status) << lead << " " << depth;
            EXPECT_EQ(one.messages, apart.messages) << lead << " " << depth;
            (apart.status == 0 ? passed : overflowed) = true;
        }
        EXPECT_TRUE(overflowed) << lead;
        EXPECT_TRUE(passed) << lead;
    }
}
