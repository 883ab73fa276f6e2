// Storage of the settings; korvel_init gives the options their start values.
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
