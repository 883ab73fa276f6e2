// Entry point: checks the argument, opens the files, runs the translation.
#include <cstdio>
#include <new>
#include <string>

#include "driver/model_name.h"
#include "driver/output.h"
#include "driver/preamble.h"
#include "driver/run.h"
#include "scanner/scanner.h"

int yyparse();

// Room for the generated program's stream; large writes keep it fast.
static char out_buffer[1 << 20];

int main(int argc, char** argv)
{
    if (argc <= 1) {
        std::printf("Error: KORVEL needs the name of the model file\n");
        return 1;
    }
    std::string fname;
    if (!model_base_name(argv[1], fname)) {
        std::printf("Error: %s is an invalid filename for KORVEL\n", argv[1]);
        return 1;
    }

    std::string fn_in = fname + ".mod";
    fn_out = fname + ".gau";
    yyin = std::fopen(fn_in.c_str(), "r");
    if (yyin == nullptr) {
        std::string fn_in2 = fname + ".mdl";
        yyin = std::fopen(fn_in2.c_str(), "r");
        if (yyin == nullptr) {
            std::printf("KORVEL: could not open %s or %s\n", fn_in.c_str(), fn_in2.c_str());
            return 1;
        }
    }
    yyout = std::fopen(fn_out.c_str(), "w");
    if (yyout == nullptr) {
        std::printf("KORVEL: could not open %s\n", fn_out.c_str());
        return 1;
    }
    std::setvbuf(yyout, out_buffer, _IOFBF, sizeof out_buffer);
    f_out = yyout;

    report_out_of_memory();
    try {
        korvel_init(fname);
        yyparse();
    } catch (const std::bad_alloc&) {
        // An allocator that throws without asking the handler.
        std::printf("KORVEL: out of memory\n");
        end_run(1);
    }
    str_output("end;\n");
    end_run(error_noted() ? 1 : 0);
}
