// The names of the generated program, gathered from its writers.
#include "ground/program_names.h"

#include <algorithm>
#include <iterator>

namespace {

// Sorted, in lower case. A writer that writes a new name adds it here
// (tests/golden/program_names_check.py fails otherwise).
constexpr std::string_view program_names[] = {
    // program names: begin
    "_dsmpl", "_endval", "_ex", "_ex0", "_exe", "_ff", "_fff", "_it", "_iter", "_iy", "_korvtol",
    "_lgr", "_lgx", "_lgy", "_logname", "_maxit", "_osr_params", "_recur", "_recurs", "_recurs0",
    "_scalv", "_sigma_e", "_slowc", "_valf", "_xkmax", "_xkmin", "_y", "_ykmax", "_ykmin", "_ys",
    "_ys0", "_zkmax", "_zkmin", "calib", "calib_targets", "calib_var_index", "calib_weights",
    "check", "clear", "d_corr", "dr_", "dsample", "end", "endif", "endo_nbr", "endp", "exo_nbr",
    "file", "find", "if", "kor2vec", "korvsave", "korvtype", "let", "library", "local", "log",
    "not", "ones", "optim_weights_", "order", "osr", "osr_params", "osr_params_", "output",
    "pgraph", "pgraph_gnu", "proc", "recur_nbr", "reset", "resol", "retp", "rplot", "sigma_e_",
    "simul", "steady", "string", "temp", "y", "ys_", "z", "zeros",
    // program names: end
};

constexpr bool in_order()
{
    for (std::size_t i = 1; i < std::size(program_names); ++i)
        if (!(program_names[i - 1] < program_names[i]))
            return false;
    return true;
}
static_assert(in_order(), "the program's names are looked up by halves: keep them sorted");

} // namespace

bool is_program_name(std::string_view folded)
{
    return std::binary_search(std::begin(program_names), std::end(program_names), folded);
}
