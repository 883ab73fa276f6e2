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

// Translates `model` as a whole model file in a new process, so that this
// process keeps its state and every translation starts afresh, with one
// model block of its own.
translation translate(const std::string& model);

// The argument with which the unit program runs one translation instead
// of the tests: korvel_units --translate MODEL_FILE PROGRAM_FILE.
constexpr const char* translate_option = "--translate";
// Translates the file at model_path into program_path, messages on the
// standard output, and ends the process with the translation's status.
[[noreturn]] void run_translation(const char* model_path, const char* program_path);
