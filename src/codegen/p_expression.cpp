// Value expressions: initial values, shock sizes, weights and targets.
#include "codegen/p_expression.h"

#include <string>

#include "codegen/token_checks.h"
#include "ground/output.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"

std::string_view value_vector(int endo_exo)
{
    switch (endo_exo) {
    case KIND_ENDO:
        return "_ys";
    case KIND_EXO:
        return "_exe";
    case KIND_RECUR:
        return "_recurs";
    default:
        return {};
    }
}

void p_expression(const queue* q)
{
    for (std::size_t i = 0; i < q->ptr.size(); ++i) {
        const token* t = token_at(q, i);
        if (t->nbr == NBR_TEXT) {
            str_output(t->name);
            continue;
        }
        // Leads and lags play no part in a value, so a variable whose lead
        // is a loop index that no loop resolved is written like the
        // variable; a bare index or an indexed name cannot be written.
        if (t->nbr < 0) {
            std::size_t covered = unresolved_tokens(q, i, true);
            if (covered > 0)
                i += covered - 1;
            continue;
        }
        if (!has_number_or_report(t))
            continue;
        if (t->endo_exo == KIND_PARAM) {
            str_output(t->name);
            continue;
        }
        std::string_view vector = value_vector(t->endo_exo);
        if (vector.empty())
            continue;
        std::string element(vector);
        element += '[';
        element += std::to_string(t->nbr + 1);
        element += ']';
        str_output(element);
    }
}
