// Preamble of the generated program, common part.
#include "driver/preamble.h"

#include "ground/output.h"

// Writes the build's own library lines first, then shared resets and defaults; base name rbc gives
// rbc.log in both log lines.
void korvel_init(const std::string& fname)
{
    write_preamble_choice();
    str_output("clear _scalv,_ex,_ys,_y,_exe,_recur,_recurs,_lgy,_lgx,_lgr;\n");
    str_output("_dsmpl=0;\n_korvtol=0.00001;\n_maxit=10;\n_slowc=1;\n");
    str_output("_logname = \"" + fname + ".log\";\n");
    str_output("output file = " + fname + ".log reset;\n");
}
