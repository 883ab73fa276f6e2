// Shock covariance: the shape test of Sigma_e matrices (triangles running
// up or down, no larger than the number of exogenous variables), and the
// switch to stochastic simulations made by the entries of shock blocks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "codegen/model_writer.h"
#include "ground/report.h"
#include "test_streams.h"
#include "values/covariance.h"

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

// Reads each row as the grammar does, naming the row first, and returns
// the status the run ends with: 0 when every row passes, else the status
// of the failing check, which prints its message.
int check_rows(const Shape& s)
{
    exo_nbr = s.exo;
    try {
        for (const auto& rows : s.statements) {
            tr_reset();
            int row = 0;
            for (int col : rows) {
                std::printf("row %d\n", ++row);
                tr_row_start();
                for (int i = 0; i < col; ++i)
                    tr_element(nullptr);
                tr_row_end(nullptr);
            }
        }
    } catch (const run_ended& end) {
        return end.status;
    }
    std::printf("passed\n");
    return 0;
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
        capture_messages();
        int status = check_rows(s);
        std::string messages = captured_messages();
        EXPECT_EQ(status, s.status);
        EXPECT_EQ(ending(messages, s.outcome.size()), s.outcome);
    }
}

TEST(StochasticEntries, EachFormSwitchesSimulationsToStochastic)
{
    const std::string model =
        "var y; varexo e u; parameters p; model; y = e + u; end;\n";
    const std::string deterministic = "simul(0,0,0,0,0);\n";
    const std::string stochastic = "simul(dr_,1,0,2,0);\n";
    const struct {
        const char* statements;
        const std::string& simulation;
    } cases[] = {
        {"shocks; var e; periods 1; values 0.1; end;", deterministic},
        {"Sigma_e = [0.1; 0.2 0.3];", deterministic},
        {"shocks; var e; stderr 0.1; end;", stochastic},
        {"mshocks; var e = 0.1; end;", stochastic},
        {"shocks; var e, u = 0.1; end;", stochastic},
        // Set even when the entry is rejected.
        {"shocks; var p; stderr 0.1; end;", stochastic},
    };
    for (const auto& c : cases) {
        std::string program = translate(model + c.statements + "\nsimul;").program;
        std::string end = c.simulation + "end;\n";
        EXPECT_EQ(ending(program, end.size()), end) << c.statements;
    }
}

} // namespace
