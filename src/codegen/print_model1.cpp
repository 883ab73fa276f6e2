// The residual procedures _ff and _fff.
#include "codegen/model_writer.h"

#include <cstdio>
#include <string>

#include "codegen/token_checks.h"
#include "driver/output.h"
#include "driver/run.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"

// "_ex[_it,n]" at offset 0, "_ex[_it+d,n]" or "_ex[_it-d,n]" otherwise.
static std::string shifted(const char* matrix, long long d, int n)
{
    std::string s = std::string(matrix) + "[_it";
    if (d != 0)
        s += (d > 0 ? "+" : "") + std::to_string(d);
    return s + "," + std::to_string(n) + "]";
}

void var_output(const token* p_t, int flag_steady)
{
    int n = p_t->nbr + 1;
    int ll = p_t->lead_lag;
    switch (p_t->endo_exo) {
    case KIND_ENDO:
        if (flag_steady) {
            str_output("y[" + std::to_string(n) + "]");
        } else {
            long long row = static_cast<long long>(y_max_lag) + ll;
            int number = 0;
            if (row >= 0 && row <= static_cast<long long>(y_max_lag) + y_max_lead &&
                p_t->nbr < iy_columns)
                number = iy[static_cast<std::size_t>(row) * iy_columns + p_t->nbr];
            str_output("y[" + std::to_string(number) + "]");
        }
        break;
    case KIND_EXO:
        if (flag_steady)
            str_output("_exe[" + std::to_string(n) + "]");
        else
            str_output(shifted("_ex", static_cast<long long>(x_max_lag) + ll - y_max_lag, n));
        break;
    case KIND_RECUR:
        if (flag_steady)
            str_output("_recurs[" + std::to_string(n) + "]");
        else
            str_output(shifted("_recur", static_cast<long long>(z_max_lag) + ll - y_max_lag, n));
        break;
    case KIND_PARAM:
        str_output(p_t->name);
        break;
    default:
        break;
    }
}

void print_model1(queue* p, int flag_steady)
{
    str_output(flag_steady ? "\nproc _fff(y);\n" : "\nproc _ff(y);\n");
    str_output("local z;\n");
    str_output("z=zeros(");
    i_output(endo_nbr);
    str_output(",1);\n");

    int k = 1;
    for (void* element : p->ptr) {
        const queue* equation = static_cast<const queue*>(element);
        if (equation->flag == 0) {
            str_output("z[");
            i_output(k);
            str_output("] = ");
            ++k;
        }
        for (std::size_t i = 0; i < equation->ptr.size(); ++i) {
            const token* t = token_at(equation, i);
            if (t->nbr == NBR_TEXT) {
                str_output(t->name);
                continue;
            }
            // Unresolved loop tokens are left out, and reported once, in _ff.
            std::size_t covered = unresolved_tokens(equation, i, flag_steady == 0);
            if (covered > 0) {
                i += covered - 1;
                continue;
            }
            var_output(t, flag_steady);
        }
        str_output(";\n");
    }

    if (k - 1 != endo_nbr) {
        std::printf("KORVEL error: there are %d equations for %d endogenous variables\n", k - 1,
                    endo_nbr);
        end_run(1);
    }
    str_output("retp(z);\n");
    str_output("endp;\n");
}
