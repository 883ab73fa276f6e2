// The periods statement.
#include "grammar/periods.h"

#include <cstdio>

#include "driver/output.h"

void print_iter(const char* s)
{
    // Outside the line wrapping: the writer's column is left as it was.
    std::fprintf(f_out, "\n_iter = %s;\n", s);
}
