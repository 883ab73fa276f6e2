// Storage of the settings and their start values.
#include "ground/options.h"

// Keeps the option settings as globals, which stay zero or empty until reset_options copies in the
// values of a default-built option_starts. option_start_text reads a fresh option_starts too, so
// its answer does not depend on what the globals hold by then.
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
    const option_starts start;
    dr_algo = start.dr_algo;
    simul_algo = start.simul_algo;
    drop = start.drop;
    linear = start.linear;
    order = start.order;
    replic = start.replic;
    iter = start.iter;
    irf = start.irf;
    ar = start.ar;
    nocorr = start.nocorr;
    nofunctions = start.nofunctions;
    nomoments = start.nomoments;
    shock_size = start.shock_size;
    // A fresh string: the storage of an earlier run's value is given back.
    std::string().swap(varexo);
    // Set by hand, not from option_starts; option_start_text does not know this name and returns
    // false for it.
    longname = 0;
}

// Names match exactly, case included; for an unknown one `text` keeps what it held.
bool option_start_text(std::string_view option, std::string& text)
{
    const option_starts start;
    const struct {
        std::string_view name;
        int value;
    } numbers[] = {
        {"dr_algo", start.dr_algo}, {"simul_algo", start.simul_algo}, {"drop", start.drop},
        {"linear", start.linear},   {"order", start.order},           {"replic", start.replic},
        {"iter", start.iter},       {"irf", start.irf},               {"ar", start.ar},
        {"nocorr", start.nocorr},   {"nofunctions", start.nofunctions},
        {"nomoments", start.nomoments},
    };
    for (const auto& n : numbers)
        if (n.name == option) {
            text = std::to_string(n.value);
            return true;
        }
    if (option == "shock_size") {
        // A whole number as such: 1, not 1.000000.
        double whole = static_cast<double>(static_cast<long long>(start.shock_size));
        // A start of 0.5 truncates to 0, which differs, so the text is 0.500000.
        text = whole == start.shock_size ? std::to_string(static_cast<long long>(whole))
                                         : std::to_string(start.shock_size);
        return true;
    }
    // True with an empty text tells a known option that starts empty from an unknown name.
    if (option == "varexo") {
        text.clear();
        return true;
    }
    return false;
}
