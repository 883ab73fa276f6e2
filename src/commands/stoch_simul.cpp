// stoch_simul, irf, disp_dr and disp_moments: their options are kept for
// later statements, but the generated program does not do this work, so
// the user is told that each statement is left out.
#include "commands/commands.h"
#include "ground/findings.h"
#include "ground/report.h"

static void not_translated(const char* command)
{
    report_warning_at(statement_position(),
                      "WARNING: %s is not translated; the generated program leaves it out\n",
                      command);
}

void p_stoch_simul()
{
    not_translated("stoch_simul");
}

void p_irf()
{
    not_translated("irf");
}

void p_disp_dr()
{
    not_translated("disp_dr");
}

void p_disp_moments()
{
    not_translated("disp_moments");
}
