// steady: the steady state of the model.
#include "commands/commands.h"
#include "ground/findings.h"
#include "ground/output.h"
#include "symbols/model_check.h"

void p_steady()
{
    if (check_only)
        check_solution_asked();
    str_output("steady");
    str_output(";\n");
}
