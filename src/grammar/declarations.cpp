// Names entered by declaration statements.
#include "grammar/declarations.h"

#include <string>

#include "symbols/model_check.h"
#include "symbols/var_table.h"

// Single names and ranges take the same path, check first and then the table, so the check runs
// before the name is added.
void declare_name(const char* name, int endo_exo)
{
    check_declaration(name, endo_exo);
    add_var(name, endo_exo);
}

bool declare_range(const char* first, const char* last, int endo_exo)
{
    name_range range;
    if (!read_name_range(first, last, range))
        return false;
    check_range(first, last, range, endo_exo);
    // Both ends count: x1-x5 passes five names, one by one.
    for (long long n = range.first; n <= range.last; ++n) {
        std::string member = range_member(range, n);
        check_declaration(member, endo_exo);
        add_var(member, endo_exo);
    }
    return true;
}
