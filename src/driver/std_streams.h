// The standard streams of a run: descriptors that were closed at start and
// a standard output that cannot take the messages.
#pragma once

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, so
// that no file opened later takes its place: the generated program would
// otherwise receive the messages. Also ignores SIGPIPE: a reader that goes
// away must not end the run before the program is complete; the failed
// writes are seen at the end instead.
void guard_std_streams();
