// Shock covariance: the shape test of Sigma_e matrices (triangles running
// up or down, no larger than the number of exogenous variables), and the
// switch to stochastic simulations made by the entries of shock blocks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "codegen/model_writer.h"
#include "ground/options.h"
#include "ground/output.h"
#include "scanner/scanner.h"
#include "values/covariance.h"

int yyparse();

namespace {

struct Shape {
    const char* name;
    int exo;
    std::vector<std::vector<int>> statements; // the row lengths of each Sigma_e
    std::string outcome;                      // the end of what the check prints
    int status;
};

const std::string not_triangular = "ERROR: Sigma_e isn't in triangular form!\n";
const std::string too_large =
    "ERROR: Sigma_e has more rows or columns than exogenous variables in the model!\n";

// Checks each row as the grammar does, naming the row first; a failing
// check prints its message and ends the process with status 1. Standard
// output goes to standard error, which the death test reads.
[[noreturn]] void check_rows(const Shape& s)
{
    dup2(STDERR_FILENO, STDOUT_FILENO);
    exo_nbr = s.exo;
    for (const auto& rows : s.statements) {
        tr_reset();
        int row = 0;
        for (int col : rows) {
            std::printf("row %d\n", ++row);
            tr_check(row, col);
        }
    }
    std::printf("passed\n");
    std::exit(0);
}

TEST(SigmaEShape, TrianglesPassAndAnyOtherShapeStopsAtItsFirstBadRow)
{
    const std::vector<Shape> shapes = {
        {"lower", 3, {{1, 2, 3}}, "row 3\npassed\n", 0},
        {"upper", 3, {{3, 2, 1}}, "row 3\npassed\n", 0},
        {"upper stopping early", 3, {{3, 2}}, "row 2\npassed\n", 0},
        {"lower with fewer rows than shocks", 4, {{1, 2}}, "row 2\npassed\n", 0},
        {"square", 2, {{2, 2}}, "row 2\n" + not_triangular, 1},
        {"lower skipping a length", 3, {{1, 3}}, "row 2\n" + not_triangular, 1},
        {"upper going on past its one-element row", 3, {{2, 1, 1}}, "row 3\n" + not_triangular, 1},
        {"first row longer than the shocks", 2, {{3, 2, 1}}, "row 1\n" + too_large, 1},
        {"more rows than shocks", 1, {{1, 1}}, "row 2\n" + too_large, 1},
        {"each statement starts afresh", 3, {{1, 2}, {3, 2, 1}, {2}, {1}}, "row 1\npassed\n", 0},
        {"a fresh statement is checked on its own", 3, {{3, 2, 1}, {1, 1}},
         "row 2\n" + not_triangular, 1},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        EXPECT_EXIT(check_rows(s), ::testing::ExitedWithCode(s.status), s.outcome + "$");
    }
}

// Translates `text` as a whole model file, then ends the process with the
// value of simul_algo as its status.
[[noreturn]] void exit_with_simul_algo(const std::string& text)
{
    std::FILE* in = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    yyout = f_out = std::fopen("/dev/null", "w");
    scanner_restart(in);
    yyparse();
    std::exit(simul_algo);
}

TEST(StochasticEntries, EachFormSwitchesSimulationsToStochastic)
{
    // Each translation runs in a freshly started process: one model block per run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string model =
        "var y; varexo e u; parameters p; model; y = e + u; end;\n";
    const struct {
        const char* statements;
        int simul_algo;
    } cases[] = {
        {"shocks; var e; periods 1; values 0.1; end;", 0},
        {"Sigma_e = [0.1; 0.2 0.3];", 0},
        {"shocks; var e; stderr 0.1; end;", 1},
        {"mshocks; var e = 0.1; end;", 1},
        {"shocks; var e, u = 0.1; end;", 1},
        // Set even when the entry is rejected.
        {"shocks; var p; stderr 0.1; end;", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statements);
        EXPECT_EXIT(exit_with_simul_algo(model + c.statements),
                    ::testing::ExitedWithCode(c.simul_algo), "");
    }
}

} // namespace
