// The names that the generated program uses for itself: the variables and
// procedures its writers name (_ex, _ys, z, y, _ff, ...), the procedures of
// korvel's libraries it calls, and the GAUSS words it writes (proc, local,
// zeros, ...). A name of the model that is one of them would stand for
// something else in the program.
#pragma once
#include <string_view>

// Whether `folded`, a name in lower case, is one of them (GAUSS reads
// names in any letter case alike).
bool is_program_name(std::string_view folded);
