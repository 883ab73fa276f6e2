// End of the model block: incidence matrix and lead/lag bounds.
#include "codegen/model_writer.h"

#include "ground/findings.h"
#include "ground/output.h"
#include "symbols/incidence.h"
#include "symbols/model_check.h"
#include "symbols/queue.h"

bool model_written = false;

void print_model()
{
    model_written = true;
    if (check_only)
        check_model_block(false);
    // What the model block recorded is final: later statements use these bounds.
    freeze_lead_lag();

    // The marked entries are numbered row by row from 1.
    number_incidence();
    long long rows = static_cast<long long>(y_max_lag) + y_max_lead + 1;
    for (long long r = 0; r < rows; ++r) {
        str_output(r == 0 ? "let _iy = " : "let temp =");
        for (std::size_t c = 0; c < incidence.columns; ++c) {
            if (std::uint32_t number = incidence_number(r, static_cast<long long>(c))) {
                str_output(" ");
                i_output(number);
            } else {
                str_output(" 0");
            }
        }
        str_output(";\n");
        str_output(r == 0 ? "_iy = _iy';\n" : "_iy = _iy | (temp');\n");
    }

    str_output("_ykmin = ");
    i_output(y_max_lag);
    str_output(";\n_ykmax = ");
    i_output(y_max_lead);
    str_output(";\n_xkmin = ");
    i_output(x_max_lag);
    str_output(";\n_xkmax = ");
    i_output(x_max_lead);
    str_output(";\n_zkmin = ");
    i_output(z_max_lag);
    str_output(";\n_zkmax = ");
    i_output(z_max_lead);
    str_output(";\n");

    print_model1(0);
    print_model1(1);
}
