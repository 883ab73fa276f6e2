// Entry point: checks the argument, opens the files, runs the translation.
#include <cstdio>
#include <new>
#include <string>

#include "driver/model_name.h"
#include "driver/preamble.h"
#include "ground/output.h"
#include "ground/report.h"
#include "parser.hpp"
#include "scanner/scanner.h"

// Room for the generated program's stream; large writes keep it fast.
static char out_buffer[1 << 20];

int main(int argc, char** argv)
{
    if (argc <= 1)
        report_fatal(1, "Error: KORVEL needs the name of the model file\n");
    std::string fname;
    if (!model_base_name(argv[1], fname))
        report_fatal(1, "Error: %s is an invalid filename for KORVEL\n", argv[1]);

    std::string fn_in = fname + ".mod";
    fn_out = fname + ".gau";
    yyin = std::fopen(fn_in.c_str(), "r");
    if (yyin == nullptr) {
        std::string fn_in2 = fname + ".mdl";
        yyin = std::fopen(fn_in2.c_str(), "r");
        if (yyin == nullptr)
            report_fatal(1, "KORVEL: could not open %s or %s\n", fn_in.c_str(), fn_in2.c_str());
    }
    yyout = std::fopen(fn_out.c_str(), "w");
    if (yyout == nullptr)
        report_fatal(1, "KORVEL: could not open %s\n", fn_out.c_str());
    std::setvbuf(yyout, out_buffer, _IOFBF, sizeof out_buffer);
    f_out = yyout;

    report_out_of_memory();
    try {
        korvel_init(fname);
        yyparse();
    } catch (const std::bad_alloc&) {
        // An allocator that throws without asking the handler.
        report_fatal(1, "KORVEL: out of memory\n");
    }
    str_output("end;\n");
    end_run(error_noted() ? 1 : 0);
}
