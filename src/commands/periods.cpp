// The periods statement.
#include "commands/commands.h"

#include <string>

#include "ground/output.h"
#include "symbols/model_check.h"

void print_iter(const char* s)
{
    check_periods_statement();
    // Outside the line wrapping: the writer's column is left as it was.
    std::string line = std::string("\n_iter = ") + s + ";\n";
    out_text(line.data(), line.size());
}
