// rplot: plots of simulated series.
#include <string>

#include "commands/commands.h"
#include "commands/name_list.h"
#include "ground/output.h"
#include "symbols/model_check.h"

void print_rplot()
{
    // One piece, so the line is never broken inside; aliases play no part.
    check_listed_names("rplot", false);
    std::string line = "rplot";
    for (const tmpvar& v : tmpvar_list)
        line += " " + v.name;
    str_output(line + " ;\n");
}
