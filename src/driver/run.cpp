// End of a run: one exit path for complete, failed and aborted translations.
#include "driver/run.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "driver/output.h"

std::string fn_out;

static bool error_seen = false;

void note_error()
{
    error_seen = true;
}

bool error_noted()
{
    return error_seen;
}

void forget_errors()
{
    error_seen = false;
}

void end_run(int status)
{
    if (f_out != nullptr) {
        flush_output();
        bool failed = std::fflush(f_out) != 0 || std::ferror(f_out) != 0;
        failed = std::fclose(f_out) != 0 || failed;
        f_out = nullptr;
        if (failed) {
            std::printf("KORVEL: could not write %s\n", fn_out.c_str());
            if (status == 0)
                status = 1;
        }
    }
    // The process ends without running destructors: the table and the
    // model can hold millions of records, and releasing them one by one
    // would only cost time. The message stream is flushed by hand, and a
    // message lost on the way (a full disk, a reader that went away) fails
    // the run.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fprintf(stderr, "KORVEL: could not write the messages to standard output\n");
        if (status == 0)
            status = 1;
    }
    std::_Exit(status);
}

[[noreturn]] static void out_of_memory()
{
    std::printf("KORVEL: out of memory\n");
    end_run(1);
}

void report_out_of_memory()
{
    std::set_new_handler(out_of_memory);
}
