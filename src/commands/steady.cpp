// steady: the steady state of the model.
#include "commands/commands.h"
#include "ground/output.h"
#include "symbols/model_check.h"

void p_steady()
{
    check_command(COMMAND_STEADY);
    str_output("steady");
    str_output(";\n");
}
