// The settings of a run: the command options, set by option lists and kept
// between statements, and the form of the name lists.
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
// Set by _longnames: the name lists are written as string arrays.
extern int longname;

// Gives every setting its start value, the one a run begins with: drop
// and iter 100, order 2, shock_size 1, irf and ar -1, varexo empty, the
// others 0.
void reset_options();
