// The one way a message leaves, and how a run ends: its exit status and
// the check of the output file.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ground/findings.h"

// The generated program's file name, for the write check at the end.
extern std::string fn_out;

// Messages go to the standard output as formatted, with printf's format
// rules; each call prints one whole message, with its line end where the
// message has one.

// A warning: the run goes on and its status is not changed.
[[gnu::format(printf, 1, 2)]] void report_warning(const char* format, ...);
// An error after which translation goes on; the run then ends with
// status 1 once the output is complete.
[[gnu::format(printf, 1, 2)]] void report_error(const char* format, ...);
// The same about the text read at `at` ({0, 0}: the token being read),
// where a check places its finding.
[[gnu::format(printf, 2, 3)]] void report_error_at(source_position at, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void report_warning_at(source_position at, const char* format, ...);
// An error that ends the run at once with `status` (see end_run).
[[noreturn, gnu::format(printf, 2, 3)]] void report_fatal(int status, const char* format, ...);
[[noreturn, gnu::format(printf, 3, 4)]] void report_fatal_at(int status, source_position at,
                                                             const char* format, ...);
// The same where the translation's message is terse: a check keeps the
// finding `words` at `at` in its place.
[[noreturn, gnu::format(printf, 4, 5)]] void report_fatal_explained(int status, source_position at,
                                                                    const std::string& words,
                                                                    const char* format, ...);
// A warning that lists names: `head`, one line, then each name on a line
// of its own after a tab. A check makes a finding of each name instead, at
// `at`: the name followed by `each`.
void report_names_warning(source_position at, const std::string& head, const std::string& each,
                          const std::vector<std::string_view>& names);
// One line, `message` and a line end, on the standard error stream, for
// the scanner's own failures; then the run ends with `status`. A check
// keeps `words` at `at` instead where they are given.
[[noreturn]] void report_fatal_on_stderr(int status, const char* message,
                                         source_position at = {}, const std::string& words = {});

// What a check reads before a run ends at once with one of the messages
// above, once the message's place is known: the tokens after a name or a
// number whose finding waits on them (the scanner's, set by the driver).
// The scanner's own failures end without it.
void read_on_before_fatal_end(void (*reader)());

// Whether report_error was called.
bool error_noted();
// Puts the reporting path back as a new run finds it: no error noted, no
// program file named.
void reset_report();

// What end_run throws once a run is over, with the status it ends with.
// Whoever started the run catches it: the program's main ends the process
// with the status, and a run inside a process returns it
// (driver/translation.h). Nothing else catches it.
struct run_ended {
    int status;
};

// Ends the run with `status`. The output stream and the messages on
// standard output are flushed and checked first: if anything could not be
// written, that is reported and the run fails even when `status` was 0.
// The output stream is closed; then run_ended is thrown, or, after
// end_process_with_run, the process ends with the status.
[[noreturn]] void end_run(int status);
// The program's own run: its end ends the process, which stays so for
// every run of the process (no reset changes it).
void end_process_with_run();

// Ends the run with a message when memory runs out, instead of aborting:
// a huge name range or loop can ask for more than the machine has. Once
// called, running out of memory ends the process itself (a handler of
// the allocator may throw nothing but bad_alloc), with the message and
// the checks of end_run.
void report_out_of_memory();
