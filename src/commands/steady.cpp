// steady: the steady state of the model.
#include "commands/commands.h"
#include "driver/output.h"

void p_steady(const queue* /* the library finds the model itself */)
{
    str_output("steady");
    str_output(";\n");
}
