// A run interrupted while it writes the program leaves no cut-off file.
#pragma once
#include <string>

// From now on an interruption removes the file `program`, which is being
// written, and ends the run. On POSIX systems SIGINT, SIGTERM and SIGHUP
// do, and the run ends with 128 + the signal's number; a signal that was
// ignored stays ignored. On Windows Ctrl-C, Ctrl-Break and closing the
// console do, and the run ends with STATUS_CONTROL_C_EXIT, the status
// Windows gives a console program that Ctrl-C ends.
void remove_program_on_interrupt(const std::string& program);
