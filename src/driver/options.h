// Command option settings: global, set by option lists, kept between statements.
#pragma once
#include <string>

extern int dr_algo;
extern int simul_algo;
extern int drop;
extern int linear;
extern int order;
extern int replic;
extern int iter;
extern int irf;
extern int ar;
extern int nocorr;
extern int nofunctions;
extern int nomoments;
extern double shock_size;
extern std::string varexo;
