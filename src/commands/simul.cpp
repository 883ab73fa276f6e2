// simul: deterministic simulation, or stochastic once simul_algo is set.
#include <string>

#include "commands/commands.h"
#include "ground/output.h"
#include "symbols/model_check.h"

void p_simul(int simul_algo, int linear, int order, int replic)
{
    check_command(COMMAND_SIMUL);
    // The deterministic simulation takes none of the other settings.
    if (simul_algo == 0) {
        str_output("simul(0,0,0,0,0);\n");
        return;
    }
    str_output("simul(dr_," + std::to_string(simul_algo) + "," + std::to_string(linear) + "," +
               std::to_string(order) + "," + std::to_string(replic) + ");\n");
}
