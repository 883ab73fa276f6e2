// Reporting tokens that cannot be written.
#include "codegen/token_checks.h"

#include <string>

#include "ground/report.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"

// An index is reported where it is written.
static void index_outside_loop(const char* name)
{
    report_error_at(position_of(name), "Error: loop index %s is used outside a loop over it\n",
                    name);
}

std::size_t unresolved_tokens(const queue* q, std::size_t i, bool report)
{
    const token* t = token_at(q, i);
    if (t->nbr == NBR_INDEX) {
        if (report)
            index_outside_loop(t->name);
        return 1;
    }
    if (t->nbr == NBR_INDEXED) {
        // The base and its parts, written back as x$i$j.
        std::string written = t->name;
        std::size_t n = 1;
        for (; i + n < q->ptr.size(); ++n) {
            const token* part = token_at(q, i + n);
            if (part->nbr != NBR_INDEXED || part->group_base)
                break;
            written += '$';
            written += part->name != nullptr ? part->name : std::to_string(part->lead_lag);
        }
        if (report)
            report_error_at(position_of(t->name),
                            "Error: indexed name %s is used outside a loop over its index\n",
                            written.c_str());
        return n;
    }
    if (t->nbr >= 0 && t->lead_index != nullptr) {
        if (report)
            index_outside_loop(t->lead_index);
        return 1;
    }
    return 0;
}

// Apart from the test, which every entry of a value block makes.
[[gnu::cold, gnu::noinline]] static void declared_after_model(const token* t)
{
    report_error_at(position_of(t), "Error: %s is declared after the model block\n",
                    t->var_ptr->name.c_str());
}

bool has_number_or_report(const token* t)
{
    if (t->var_ptr == nullptr || t->var_ptr->numbered)
        return true;
    declared_after_model(t);
    return false;
}
