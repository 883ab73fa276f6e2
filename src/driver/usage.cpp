// The answers to --help and --version.
#include "driver/usage.h"

#include <cstdio>

// Prints the two informational answers with printf and leaves ending the run to the caller:
// start_run follows either call with end_run(0), which flushes standard output and turns a failed
// write into status 1.
void print_usage(const char* program)
{
    // The text is one format string with four %s, three in the usage lines and one in the manual
    // line, so program is passed four times; adding or dropping one means changing the argument
    // list too.
    std::printf("Usage: %s MODEL\n"
                "       %s --check MODEL\n"
                "       %s --help | --version\n"
                "\n"
                "Translates the model file MODEL.mod (or MODEL.mdl) into the GAUSS program\n"
                "MODEL.gau, written beside it. MODEL may include a directory and may end in\n"
                ".mod or .mdl, in any letter case. Messages go to standard output.\n"
                "\n"
                "--check MODEL reads the model file as a translation would and writes no\n"
                "file. It prints the translation's messages and the model's likely mistakes\n"
                "(undeclared or unused names, names declared twice, name ranges that do not\n"
                "run as written, endogenous variables without an initval value) as\n"
                "FILE:LINE: error: TEXT or FILE:LINE: warning: TEXT, sorted by line. Its\n"
                "status is 0 when it finds nothing, 1 when it finds anything, and the\n"
                "translation's own when that stops.\n"
                "\n"
                "Exit status: 0 when the translation is complete, 1 when it failed,\n"
                "2 when the scanner stopped. A program written by a run whose status is\n"
                "not 0 is not fit to run.\n"
                "\n"
                "The manual: man %s. A model file named --help.mod is given as ./--help.\n",
                program, program, program, program);
}

// One line, name and version parted by a space; start_run passes the two build-time macros.
void print_version(const char* program, const char* version)
{
    std::printf("%s %s\n", program, version);
}
