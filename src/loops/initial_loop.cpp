// Loop heads.
#include <cstring>

#include "ground/report.h"
#include "loops/loop.h"
#include "symbols/model_check.h"
#include "symbols/number.h"
#include "symbols/pool.h"
#include "symbols/var_table.h"

loop* initial_loop(const char* name, const char* initial, const char* limit,
                   const char* increment)
{
    loop& l = *new_record<loop>();
    l.loop_index = int_value(initial);
    l.loop_limit = int_value(limit);
    l.loop_increment = int_value(increment);
    l.loop_index_name = name;
    check_loop_index(name);
    // With a step below 1 the loop would never end.
    if (l.loop_increment < 1)
        report_fatal_at(1, position_of(increment), "Error: the step of loop %s must be at least 1\n",
                        name);

    // A name already used as an index, as written, needs no second entry:
    // it scans as an index from its first loop on.
    var* known = var_search(name);
    if (known == nullptr || known->endo_exo != KIND_INDEX || known->name != name)
        add_var(name, KIND_INDEX);
    return &l;
}
