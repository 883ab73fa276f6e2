// dsample: the part of the sample that later results cover.
#include "commands/commands.h"
#include "ground/output.h"

void p_dsample(int nargs, const char* arg1, const char* arg2)
{
    str_output("dsample ");
    if (nargs > 0)
        str_output(arg1);
    if (nargs > 1) {
        str_output(" ");
        str_output(arg2);
    }
    str_output(";\n");
}
