// Translations one after another in one process: each gives exactly what
// it gives alone in a new process, whatever ran before it and however that
// run ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_streams.h"

namespace {

struct Case {
    const char* name;
    std::string model;
    run_as as;
};

// Each leaves behind what a missing reset would carry into the next run:
// declarations, bounds and held equations, records the model block keeps,
// options, statement flags, an error noted, the writer's column, a check's
// marks and findings, a scanner in the middle of a block, a run of pieces
// with a name waiting in it and a parser with a grown stack.
std::vector<Case> runs()
{
    return {
        {"options, lags and an error",
         "_longnames;\n"
         "var y k c; varexo e u; varrecur w; parameters alpha beta;\n"
         "alpha = 0.36;\n"
         "model;\ny = alpha*k(-2) + e(+1) + w(-1);\nk = beta*c(+1);\nc = y - u;\nend;\n"
         "initval; y = 1; k = 2; end;\n"
         "shocks; var e; stderr 0.1; var y; periods 1; values 1; end;\n"
         "simul(simul_algo = 1, order = 3, replic = 5);\n"
         "osr_params alpha;\n"
         "resol(dr_algo = 1, linear);\n",
         run_as::translation},
        {"a loop, and an equation held as its queue",
         "var x1-x3; varexo e;\n"
         "model;\ndo i = 1 to 2;\nx$i = 0.5*x$i(-1) + sum(j = 1 to 2: e(+j));\nendo;\n"
         "x3 = x$i(+1);\nend;\n"
         "initval; x1 = 1; end;\n"
         "mshocks; var e; periods 1 2:3; values 0.5 0.25; end;\n"
         "resol;\nsimul;\nosr_params beta;\n",
         run_as::translation},
        {"a parse error deep in an equation",
         "var y; parameters a;\nmodel;\ny = " + std::string(300, '(') + "a + ;\nend;\n",
         run_as::translation},
        {"a byte-order mark and a long line first",
         "\xEF\xBB\xBF/* head */\nvar y;\n"
         "rplot first_long_name second_long_name third_long_name fourth;\n"
         "model;\ny = 1;\nend;\nsteady;\n",
         run_as::translation},
        {"a matrix, then a weight on a shock in the middle of a line",
         "var y; varexo e u;\nmodel; y = e + u; end;\n"
         "Sigma_e = [0.1; 0.2 0.3];\noptim_weights; e 1; end;\nsteady;\n",
         run_as::translation},
        {"a check with findings",
         "var y k; varexo e; parameters p;\nmodel;\ny = k(-1) + q;\nk = 1;\nend;\nsteady;\n",
         run_as::check},
        {"a check that uses every name",
         "var y k; varexo e; parameters p;\nmodel;\n# t = p*e;\ny = k(-1) + t;\nk = 1;\nend;\n"
         "initval; y = 1; k = 1; e = 0; end;\nsteady;\n",
         run_as::check},
        {"a check of a name longer than the input buffer",
         "var y;\nmodel;\ny = " + std::string(20000, 'a') + ";\nend;\n", run_as::check},
        {"a run that stops while a name waits in it",
         "var y z;\nmodel;\nz = q " + std::string(20000, 'a') + ";\nend;\n", run_as::translation},
    };
}

void expect_same(const translation& got, const translation& alone)
{
    EXPECT_EQ(got.status, alone.status);
    EXPECT_EQ(got.messages, alone.messages);
    EXPECT_EQ(got.program, alone.program);
}

TEST(Runs, EachRunGivesWhatItGivesAloneInANewProcess)
{
    const std::vector<Case> all = runs();
    std::vector<translation> alone;
    for (const Case& c : all)
        alone.push_back(translate_in_new_process(c.model, c.as));
    for (std::size_t first = 0; first < all.size(); ++first) {
        for (std::size_t second = 0; second < all.size(); ++second) {
            if (first == second)
                continue;
            SCOPED_TRACE(std::string(all[second].name) + ", after " + all[first].name);
            translate(all[first].model, all[first].as);
            expect_same(translate(all[second].model, all[second].as), alone[second]);
        }
    }
}

} // namespace
