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
// With `held_as_queues`, every equation of the model block is held as its
// token queue: the plain path that the compact held model must match.
translation translate(const std::string& model, bool held_as_queues = false);

// The argument with which the unit program runs one translation instead
// of the tests: korvel_units --translate MODEL_FILE PROGRAM_FILE.
constexpr const char* translate_option = "--translate";
// The same, with every equation held as its token queue.
constexpr const char* translate_queues_option = "--translate-queues";
// Translates the file at model_path into program_path, messages on the
// standard output, and ends the process with the translation's status.
[[noreturn]] void run_translation(const char* model_path, const char* program_path);
