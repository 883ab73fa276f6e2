// korvtype and korvsave: typing and saving the results to a file.
#include <string>

#include "commands/commands.h"
#include "ground/output.h"

static void results_file(const char* command, const char* fname, const char* ext)
{
    std::string line = std::string(command) + " " + fname;
    if (ext[0] != '\0')
        line += std::string(".") + ext;
    str_output(line + ";\n");
}

void p_korvtype(const char* fname, const char* ext)
{
    results_file("korvtype", fname, ext);
}

void p_korvsave(const char* fname, const char* ext)
{
    results_file("korvsave", fname, ext);
}
