// Entry point: checks the argument, opens the files, runs the translation.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "driver/arguments.h"
#include "driver/interrupt.h"
#include "driver/model_files.h"
#include "driver/model_name.h"
#include "driver/preamble.h"
#include "driver/std_streams.h"
#include "driver/translation.h"
#include "driver/usage.h"
#include "ground/output.h"
#include "ground/report.h"
#include "scanner/scanner.h"
#include "symbols/model_check.h"

// Each program is compiled with its own name and the project's version.
#if !defined(KORVEL_PROGRAM) || !defined(KORVEL_VERSION)
#  error "KORVEL_PROGRAM and KORVEL_VERSION name the program and its version"
#endif

// Everything before the model is read: the arguments (those after the
// program's name), the files and the preamble. --help, --version and every
// failure end the run here.
static void start_run(const std::vector<std::string>& args)
{
    if (args.empty())
        report_fatal(1, "Error: KORVEL needs the name of the model file\n");
    // Alone on the command line; a model file of such a name is given
    // with its directory, as ./--help.
    if (args.size() == 1 && args[0] == "--help") {
        print_usage(KORVEL_PROGRAM);
        end_run(0);
    }
    if (args.size() == 1 && args[0] == "--version") {
        print_version(KORVEL_PROGRAM, KORVEL_VERSION);
        end_run(0);
    }
    // --check NAME reads the model as a translation would and writes
    // nothing; the messages become findings, printed at the end.
    const bool checking = args[0] == "--check";
    if (checking && args.size() < 2)
        report_fatal(1, "Error: KORVEL needs the name of the model file\n");
    const std::string& arg = args[checking ? 1 : 0];
    // A check that cannot open the model names it as given.
    if (checking)
        start_check(arg, &yylineno, &yytext);
    std::string fname;
    std::string why;
    if (!model_base_name(arg, fname, &why))
        report_fatal_explained(1, {}, arg + " is an invalid filename for KORVEL: " + why,
                               "Error: %s is an invalid filename for KORVEL\n", arg.c_str());

    std::string model_name;
    yyin = open_model(fname, arg, model_name);
    fn_out = fname + ".gau";
    if (checking) {
        check_file = model_name;
        yyout = open_nothing();
    } else {
        yyout = create_output(fn_out, yyin, model_name);
        remove_program_on_interrupt(fn_out);
    }
    // The writer gathers the text in large blocks (ground/output.h), which
    // go to the file as they are, without a copy into the stream's buffer.
    std::setvbuf(yyout, nullptr, _IONBF, 0);
    f_out = yyout;

    report_out_of_memory();
    korvel_init(fname);
}

int main(int argc, char** argv)
{
    // The program starts as every run in a process does, and its end
    // ends the process.
    reset_translation();
    end_process_with_run();
    guard_std_streams();
    // The process ends without running destructors (end_run ends it): the
    // table and the model can hold millions of records, and releasing them
    // one by one would only cost time.
    start_run(program_arguments(argc, argv));
    std::_Exit(run_translation(yyin, yyout));
}
