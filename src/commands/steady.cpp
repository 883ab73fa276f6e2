// steady: the steady state of the model.
#include "commands/commands.h"
#include "ground/output.h"

void p_steady()
{
    str_output("steady");
    str_output(";\n");
}
