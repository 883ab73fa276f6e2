// The byte streams of the server and of its workers: the standard streams
// taken for the protocol alone, reading and writing a descriptor, and a text
// in memory read as a file. streams_posix.cpp and streams_windows.cpp hold
// the two platforms' ways; streams.cpp what they share.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

// Makes the standard input and output binary, moves the standard output to
// a descriptor of the caller's alone, which no worker inherits, and points
// the standard output itself at the null device, so that nothing else can
// write into the stream; gives that descriptor, or -1 when it failed.
int take_standard_output();
// Reads from a descriptor: the number of bytes, 0 at its end or on an error.
std::size_t read_stream(int fd, char* data, std::size_t size);
// Writes some of `data`: the number of bytes, 0 once the descriptor takes
// no more.
std::size_t write_some(int fd, const char* data, std::size_t size);
// Writes all of `data`; false once the descriptor takes no more.
bool write_stream(int fd, const char* data, std::size_t size);
// A stream that reads `text`, which must outlive it; nullptr when none
// could be opened.
std::FILE* open_text_stream(const std::string& text);
