// The streams of the unit tests: model text as the scanner's input, the
// generated text captured in memory, and whole translations run apart.
#pragma once
#include <cstdio>
#include <string>

// A read stream over `text`, which must outlive it.
std::FILE* text_input(const std::string& text);

// Sends the generated text (the writer's stream and the scanner's copy
// stream) into memory, starting at column 0.
void capture_output();
// Ends the capture and returns what was written since capture_output.
std::string captured_output();

struct translation {
    std::string program;  // the generated text, without the preamble
    std::string messages; // the standard output
    int status = -1;      // the exit status, -1 when the run did not exit
};

// The last `size` characters of `text`, or all of it when it is shorter.
std::string ending(const std::string& text, std::size_t size);

// Translates `model` as a whole model file in a child process, so that
// this process keeps its state: every translation starts afresh, with one
// model block of its own.
translation translate(const std::string& model);
