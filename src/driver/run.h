// How a run ends: its exit status and the check of the output file.
#pragma once
#include <string>

// The generated program's file name, for the write check at the end.
extern std::string fn_out;

// Records an error after which translation goes on; the run then ends
// with status 1 once the output is complete.
void note_error();
bool error_noted();
// Clears the record, for tests that translate several texts in one process.
void forget_errors();

// Ends the process with `status`. The output stream and the messages on
// standard output are flushed and checked first: if anything could not be
// written, that is reported and the run fails even when `status` was 0.
[[noreturn]] void end_run(int status);

// Ends the run with a message when memory runs out, instead of aborting:
// a huge name range or loop can ask for more than the machine has.
void report_out_of_memory();
