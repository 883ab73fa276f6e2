// check: passed to the library in the letter case the user wrote it in.
#include "commands/commands.h"
#include "ground/output.h"

void p_keyword(const char* keyword)
{
    str_output(keyword);
    str_output(";\n");
}
