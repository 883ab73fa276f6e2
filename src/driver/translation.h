// A translation from a fresh state, inside the process that asks for it:
// the program runs one, a language server or a test may run many.
#pragma once
#include <cstdio>

// Puts the state of every module back to what a new process has, and gives
// back the memory the last run held. Every run begins with it; what the
// run is to be (a check, the streams) is set after it.
void reset_translation();

// Reads the model from `model` to its end and writes the program to
// `program` (without the preamble, which the caller writes first if it
// wants one), after reset_translation and whatever the caller set since.
// Ends as the program's run ends, with the messages on standard output,
// the output flushed, checked and `program` closed, but returns the status
// instead of ending the process: 0, or 1 or 2 after an error, also one
// that ended the run at once. `model` stays open.
int run_translation(std::FILE* model, std::FILE* program);
