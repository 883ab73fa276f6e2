// Storage of the settings and their start values.
#include "ground/options.h"

int dr_algo = 0;
int simul_algo = 0;
int drop = 0;
int linear = 0;
int order = 0;
int replic = 0;
int iter = 0;
int irf = 0;
int ar = 0;
int nocorr = 0;
int nofunctions = 0;
int nomoments = 0;
double shock_size = 0;
std::string varexo;
int longname = 0;

void reset_options()
{
    dr_algo = 0;
    simul_algo = 0;
    drop = 100;
    linear = 0;
    order = 2;
    replic = 0;
    iter = 100;
    irf = -1;
    ar = -1;
    nocorr = 0;
    nofunctions = 0;
    nomoments = 0;
    shock_size = 1;
    // A fresh string: the storage of an earlier run's value is given back.
    std::string().swap(varexo);
    longname = 0;
}
