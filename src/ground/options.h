// The settings of a run: the command options, set by option lists and kept
// between statements, and the form of the name lists.
#pragma once
#include <string>
#include <string_view>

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

// The value each setting begins a run with; varexo begins empty.
struct option_starts {
    int dr_algo = 0;
    int simul_algo = 0;
    int drop = 100;
    int linear = 0;
    int order = 2;
    int replic = 0;
    int iter = 100;
    int irf = -1;
    int ar = -1;
    int nocorr = 0;
    int nofunctions = 0;
    int nomoments = 0;
    double shock_size = 1;
};

// Gives every setting its start value, the one a run begins with.
void reset_options();

// The start value of the setting named `option` (an option word names the
// setting it sets) as a number is written ("2", "-1", "" for varexo);
// false when no setting has that name.
bool option_start_text(std::string_view option, std::string& text);
