// The one reporting path, and one way to end complete, failed and aborted
// translations.
#include "ground/report.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "ground/findings.h"
#include "ground/output.h"

std::string fn_out;

// What the reporting path keeps for a run: whether an error was reported,
// and what a check reads before a run ends at once.
struct report_state {
    bool error_seen = false;
    void (*reader_before_fatal_end)() = nullptr;
};

static report_state state;

void read_on_before_fatal_end(void (*reader)())
{
    state.reader_before_fatal_end = reader;
}

// The place of a message that ends the run, and then what a check still
// reads, which moves the scanner past that place.
static source_position fatal_place(source_position at)
{
    if (!check_only)
        return at;
    if (at.line == 0)
        at = current_position();
    if (state.reader_before_fatal_end != nullptr)
        state.reader_before_fatal_end();
    return at;
}

// Every message on the standard output is printed here; a check keeps it
// as findings at `at` ({0, 0}: the token being read) instead.
static void print_message(source_position at, bool error, const char* format, std::va_list args)
{
    if (!check_only) {
        std::vfprintf(stdout, format, args);
        return;
    }
    std::va_list copy;
    va_copy(copy, args);
    int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string message(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    if (size > 0)
        std::vsnprintf(&message[0], message.size() + 1, format, args);
    add_message_findings(at, error, message);
}

void report_warning(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    print_message({}, false, format, args);
    va_end(args);
}

void report_warning_at(source_position at, const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    print_message(at, false, format, args);
    va_end(args);
}

// An error after which the run goes on.
static void error_message(source_position at, const char* format, std::va_list args)
{
    print_message(at, true, format, args);
    state.error_seen = true;
}

void report_error(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    error_message({}, format, args);
    va_end(args);
}

void report_error_at(source_position at, const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    error_message(at, format, args);
    va_end(args);
}

void report_fatal(int status, const char* format, ...)
{
    source_position at = fatal_place({});
    std::va_list args;
    va_start(args, format);
    print_message(at, true, format, args);
    va_end(args);
    end_run(status);
}

void report_fatal_at(int status, source_position at, const char* format, ...)
{
    at = fatal_place(at);
    std::va_list args;
    va_start(args, format);
    print_message(at, true, format, args);
    va_end(args);
    end_run(status);
}

void report_fatal_explained(int status, source_position at, const std::string& words,
                            const char* format, ...)
{
    if (check_only) {
        add_finding(fatal_place(at), true, words);
    } else {
        std::va_list args;
        va_start(args, format);
        std::vfprintf(stdout, format, args);
        va_end(args);
    }
    end_run(status);
}

void report_names_warning(source_position at, const std::string& head, const std::string& each,
                          const std::vector<std::string_view>& names)
{
    if (check_only) {
        for (std::string_view name : names)
            add_finding(at, false, std::string(name) + each);
        return;
    }
    std::fputs(head.c_str(), stdout);
    for (std::string_view name : names)
        std::printf("\t%.*s\n", static_cast<int>(name.size()), name.data());
}

void report_fatal_on_stderr(int status, const char* message, source_position at,
                            const std::string& words)
{
    if (check_only) {
        if (words.empty())
            add_message_findings(at, true, message);
        else
            add_finding(at, true, words);
    } else {
        std::fprintf(stderr, "%s\n", message);
    }
    end_run(status);
}

bool error_noted()
{
    return state.error_seen;
}

void reset_report()
{
    state = report_state();
    std::string().swap(fn_out);
    // A message lost in an earlier run is that run's failure, not this one's.
    std::clearerr(stdout);
}

// Flushes, checks and closes the output, prints a check's findings and
// flushes the messages; returns the status the run ends with.
static int finish_run(int status)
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
    // A check prints what it found; having found anything fails it.
    if (check_only && print_findings() && status == 0)
        status = 1;
    // The message stream is flushed by hand, and a message lost on the way
    // (a full disk, a reader that went away) fails the run.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fprintf(stderr, "KORVEL: could not write the messages to standard output\n");
        if (status == 0)
            status = 1;
    }
    return status;
}

// Whether the end of a run ends the process (the program's own run).
static bool run_ends_process = false;

void end_process_with_run()
{
    run_ends_process = true;
}

void end_run(int status)
{
    int final_status = finish_run(status);
    // Unwinding to a caller that would only end the process costs the
    // unwinder's tables and memory.
    if (run_ends_process)
        std::_Exit(final_status);
    throw run_ended{final_status};
}

[[noreturn]] static void out_of_memory()
{
    report_error("KORVEL: out of memory\n");
    // The process ends here, without running destructors, as the
    // program's main ends it.
    std::_Exit(finish_run(1));
}

void report_out_of_memory()
{
    std::set_new_handler(out_of_memory);
}
