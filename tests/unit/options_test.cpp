// Which options each command statement accepts: every option of every
// list, and the malformed lists that are syntax errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "driver/output.h"
#include "driver/run.h"
#include "scanner/scanner.h"

int yyparse();

namespace {

// Parses `text` and ends the process: status 0 when the whole text was
// accepted, 1 after a syntax error (or any other error). Run inside a
// death test, so that each parse starts from the state of the test.
[[noreturn]] void parse(const std::string& text)
{
    std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    std::freopen("/dev/null", "w", stdout);
    yyout = f_out = std::fopen("/dev/null", "w");
    forget_errors();
    scanner_restart(in);
    yyparse();
    end_run(error_noted() ? 1 : 0);
}

void expect_parse(const std::string& text, bool accepted)
{
    SCOPED_TRACE(text);
    EXPECT_EXIT(parse(text), testing::ExitedWithCode(accepted ? 0 : 1), "");
}

TEST(Options, EachListTakesExactlyItsOptions)
{
    const char* options[] = {
        "dr_algo = 1", "simul_algo = 1", "linear", "order = 1", "replic = 1",
        "drop = 1",    "ar = 1",         "nocorr", "nofunctions", "nomoments",
        "irf = 1",     "varexo = e",     "shock_size = 0.5",
    };
    // For each statement, a 1 for every option above that it takes.
    struct Case {
        const char* statement;
        const char* accepts;
    } cases[] = {
        {"stoch_simul", "1111111111100"},
        {"resol", "1011000000000"},
        {"simul", "0111100000000"},
        {"irf", "0001110000011"},
        {"disp_moments", "0001010000000"},
        {"disp_dr", "0001000000000"},
    };
    for (const Case& c : cases)
        for (std::size_t i = 0; i < std::size(options); ++i)
            expect_parse(std::string(c.statement) + "(" + options[i] + ");",
                         c.accepts[i] == '1');
}

TEST(Options, ListsAndValues)
{
    struct Case {
        const char* text;
        bool accepted;
    } cases[] = {
        {"stoch_simul(order = 1, nocorr) y k;", true},
        {"resol(linear, order = -1, dr_algo = 2, order = 3);", true},
        {"irf(shock_size = 1.5d-1, varexo = e) y = a;", true},
        {"disp_dr(order = 3) y, k;", true},
        {"stoch_simul();", false},
        {"resol(order = 1 linear);", false},
        {"resol(order = 1,);", false},
        {"resol(, order = 1);", false},
        {"simul(order = 1.5);", false},
        {"irf(shock_size = 1);", false},
        {"irf(periods = 20);", false},
        {"disp_dr(order = 1, order = 2);", false},
        {"stoch_simul y, ;", false},
        {"stoch_simul , y;", false},
    };
    for (const Case& c : cases)
        expect_parse(c.text, c.accepted);
}

} // namespace
