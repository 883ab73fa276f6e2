// check: passed to the library in the letter case the user wrote it in.
#include "commands/commands.h"
#include "driver/output.h"

void p_keyword(const char* keyword)
{
    str_output(keyword);
    str_output(";\n");
}
