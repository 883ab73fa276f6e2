// kor2vec (also written kor2gau): simulated series into separate vectors.
#include <string>

#include "commands/commands.h"
#include "commands/name_list.h"
#include "ground/output.h"
#include "symbols/model_check.h"

void kor2vec(int flag)
{
    if (flag == 0) {
        str_output("kor2vec;\n");
        return;
    }

    check_listed_names("kor2vec", false);
    // The vectors are named by their aliases where one was given.
    str_output("clear ");
    for (std::size_t i = 0; i < tmpvar_list.size(); ++i) {
        const tmpvar& v = tmpvar_list[i];
        if (i > 0)
            str_output(", ");
        str_output(v.alias ? *v.alias : v.name);
    }
    str_output(";\n");

    for (const tmpvar& v : tmpvar_list) {
        std::string line = "kor2vec " + v.name;
        if (v.alias)
            line += " " + *v.alias;
        str_output(line + ";\n");
    }
}
