// resol: the solution of the model.
#include <string>

#include "commands/commands.h"
#include "ground/output.h"
#include "symbols/model_check.h"

// Writes the call that sets dr_, which the stochastic call from p_simul takes, once check_command
// has run.
void p_resol(int dr_algo, int linear, int order)
{
    check_command(COMMAND_RESOL);
    str_output("dr_ = resol(ys_," + std::to_string(dr_algo) + "," + std::to_string(linear) + "," +
               std::to_string(order) + ");\n");
}
