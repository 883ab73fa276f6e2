// End of the model block: incidence matrix and lead/lag bounds.
#include "codegen/model_writer.h"

#include <cstdint>

#include "ground/output.h"
#include "symbols/incidence.h"
#include "symbols/model_check.h"
#include "symbols/queue.h"


// The incidence matrix, row by row: the number of each marked entry, 0
// for the others. The entries are read in the order they are numbered,
// so a count of the marks met gives the numbers.
static void write_incidence_matrix()
{
    long long rows = static_cast<long long>(y_max_lag) + y_max_lead + 1;
    decimal_count number;
    output_cursor out;
    for (long long r = 0; r < rows; ++r) {
        out.put(r == 0 ? "let _iy = " : "let temp =");
        bool in_table = static_cast<unsigned long long>(r) < incidence.rows;
        unsigned long long bit = in_table ? incidence_bit(static_cast<unsigned long long>(r), 0) : 0;
        for (std::size_t c = 0; c < incidence.columns; ++c, ++bit) {
            std::uint32_t marked =
                in_table ? static_cast<std::uint32_t>(incidence.marks[bit >> 6] >> (bit & 63) & 1) : 0;
            number.add(marked);
            out.put_count_entry(number, marked != 0);
        }
        out.put_lines(";\n");
        out.put_lines(r == 0 ? "_iy = _iy';\n" : "_iy = _iy | (temp');\n");
    }
    out.done();
}

void print_model()
{
    model_block.written = true;
    check_model_block(false);
    // What the model block recorded is final: later statements use these bounds.
    freeze_lead_lag();

    // The marked entries are numbered row by row from 1.
    number_incidence();
    write_incidence_matrix();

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
