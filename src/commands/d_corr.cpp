// d_corr: correlations of the listed names, or of every endogenous variable.
#include <string>

#include "commands/commands.h"
#include "commands/name_list.h"
#include "ground/output.h"
#include "symbols/model_check.h"
#include "symbols/var_table.h"

void p_d_corr()
{
    check_listed_names("d_corr", false);
    std::string line = "d_corr(";
    bool first = true;
    auto append = [&](const std::string& name) {
        if (!first)
            line += ",";
        first = false;
        line += "'" + name + "'";
    };
    if (nbr_tmpvar == 0) {
        // Table order: by name, ignoring letter case.
        for (const var* v : vars_by_name())
            if (v->endo_exo == KIND_ENDO)
                append(v->name);
    } else {
        for (const tmpvar& v : tmpvar_list)
            append(v.name);
    }
    // One piece, so the line is never broken inside.
    str_output(line + ");\n");
}
