// The streams of the unit tests: model text as the scanner's input, the
// generated text and the messages captured in memory, and whole
// translations, in this process or in a new one.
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

// Sends the standard output, where messages go, into a file.
void capture_messages();
// Ends the capture and returns what was printed since capture_messages.
std::string captured_messages();

struct translation {
    std::string program;  // the generated text, without the preamble
    std::string messages; // the standard output
    int status = -1;      // the exit status, -1 when the run did not exit
};

// The last `size` characters of `text`, or all of it when it is shorter.
std::string ending(const std::string& text, std::size_t size);

// What a translation is run as: a plain translation, one that holds every
// equation of the model block as its token queue (the plain path that the
// compact held model must match), or a check (--check).
enum class run_as { translation, queues, check };

// Translates `model` as a whole model file in this process, from
// reset_translation on, as a language server would.
translation translate(const std::string& model, run_as as = run_as::translation);
// The same in a new process, which starts from nothing that this one did.
translation translate_in_new_process(const std::string& model, run_as as = run_as::translation);

// The argument with which the unit program runs one translation instead
// of the tests: korvel_units --translate AS MODEL_FILE PROGRAM_FILE, AS
// the number of a run_as.
constexpr const char* translate_option = "--translate";
// Translates the file at model_path into program_path, messages on the
// standard output, and returns the translation's status.
int translate_files(run_as as, const char* model_path, const char* program_path);
