// The name list shared by the command statements.
#include "commands/name_list.h"

#include "symbols/model_check.h"

// Collects a statement's names in written order, keeping the list and its count in step.
std::vector<tmpvar> tmpvar_list;
int nbr_tmpvar = 0;

void empty_tmpvar()
{
    tmpvar_list.clear();
    nbr_tmpvar = 0;
}

void reset_name_list()
{
    // Swapping with an empty temporary frees the capacity that clear() would keep.
    std::vector<tmpvar>().swap(tmpvar_list);
    nbr_tmpvar = 0;
}

void add_tmpvar(const char* name1, const char* name2)
{
    check_listed_name(name1);
    tmpvar& entry = tmpvar_list.emplace_back();
    entry.name = name1;
    if (name2 != nullptr)
        entry.alias = name2;
    nbr_tmpvar += 2;
}
