// A run interrupted while it writes the program leaves no cut-off file.
#pragma once
#include <string>

// From now on SIGINT, SIGTERM and SIGHUP remove the file `program`, which
// is being written, and end the run with 128 + the signal's number; a
// signal that was ignored stays ignored.
void remove_program_on_interrupt(const std::string& program);
