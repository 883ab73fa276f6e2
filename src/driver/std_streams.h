// The standard streams of a run: descriptors that were closed at start and
// a standard output that cannot take the messages.
#pragma once

// On POSIX systems: opens the null device on each of the descriptors 0, 1
// and 2 that is closed, so that no file opened later takes its place: the
// generated program would otherwise receive the messages. Also ignores
// SIGPIPE: a reader that goes away must not end the run before the
// program is complete; the failed writes are seen at the end instead.
// On Windows: makes standard output and error binary, so that a line ends
// in LF there too. A stream that has no file behind it keeps a descriptor
// that no file is given; writing the messages fails, as on a full standard
// output.
void guard_std_streams();
