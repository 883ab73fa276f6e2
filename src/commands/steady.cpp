// steady: the steady state of the model.
#include "commands/commands.h"
#include "ground/output.h"

void p_steady(const queue* /* model: not needed for this line */)
{
    str_output("steady");
    str_output(";\n");
}
