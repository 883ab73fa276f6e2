// The streams of the unit tests.
#include "test_streams.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "driver/translation.h"
#include "ground/output.h"
#include "scanner/scanner.h"
#include "symbols/held_model.h"
#include "symbols/model_check.h"

namespace {

// open_memstream keeps the addresses of these two and updates them on a flush or close, so they
// must outlive the function that opens the stream.
char* capture_data = nullptr;
std::size_t capture_size = 0;

// State of one message capture. A second one begun before the first ends would overwrite both and
// lose the real standard output.
int saved_stdout = -1;
std::FILE* messages_file = nullptr;

// A fresh temporary file, open for reading and writing.
int temporary_file(std::string& path)
{
    // mkstemp replaces the X's in place, so this is a writable array, and the final name can be
    // copied only after the call.
    char name[] = "/tmp/korvel_test_XXXXXX";
    int fd = mkstemp(name);
    path = name;
    return fd;
}

std::string file_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A run of the streams as `as` says, from a fresh state on.
int run(run_as as, std::FILE* model, std::FILE* program)
{
    reset_translation();
    // Assigned on every run, so a queues run does not leave its setting to the next one.
    hold_as_queues = as == run_as::queues;
    if (as == run_as::check)
        start_check("model.mod", &yylineno, &yytext);
    return run_translation(model, program);
}

} // namespace

std::FILE* text_input(const std::string& text)
{
    // The stream reads the string's own buffer. Mode "r" never writes to it, which makes the cast
    // harmless.
    return fmemopen(const_cast<char*>(text.data()), text.size(), "r");
}

void capture_output()
{
    yyout = f_out = open_memstream(&capture_data, &capture_size);
    column = 0;
}

std::string captured_output()
{
    // Must come before the close, while f_out is still open. The close then brings capture_data
    // and capture_size up to date.
    flush_output();
    std::fclose(f_out);
    yyout = f_out = nullptr;
    std::string text(capture_data, capture_size);
    std::free(capture_data);
    capture_data = nullptr;
    return text;
}

void capture_messages()
{
    // Text buffered earlier goes to the real output first, or it would turn up in the capture.
    std::fflush(stdout);
    messages_file = std::tmpfile();
    saved_stdout = dup(STDOUT_FILENO);
    dup2(fileno(messages_file), STDOUT_FILENO);
}

std::string captured_messages()
{
    // The reverse order of the start: what is still buffered must reach the file before the
    // descriptor is switched back.
    std::fflush(stdout);
    dup2(saved_stdout, STDOUT_FILENO);
    close(saved_stdout);
    // The file's offset, shared with the standard output, is at its end.
    std::rewind(messages_file);
    std::string text;
    char block[4096];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, messages_file)) > 0;)
        text.append(block, n);
    std::fclose(messages_file);
    messages_file = nullptr;
    return text;
}

std::string ending(const std::string& text, std::size_t size)
{
    // For "abcdef" and size 2, substr(4) gives "ef". With size 6 or more the whole text is
    // returned, so the subtraction cannot wrap below zero.
    return size < text.size() ? text.substr(text.size() - size) : text;
}

translation translate(const std::string& model, run_as as)
{
    std::FILE* in = text_input(model);
    char* program_data = nullptr;
    std::size_t program_size = 0;
    // Closed by the run, as the program's file is.
    std::FILE* program = open_memstream(&program_data, &program_size);
    capture_messages();
    translation result;
    result.status = run(as, in, program);
    result.messages = captured_messages();
    // Read only after the run, since the buffer's address and size are settled when the stream is
    // closed.
    result.program.assign(program_data, program_size);
    std::free(program_data);
    std::fclose(in);
    return result;
}

int translate_files(run_as as, const char* model_path, const char* program_path)
{
    std::FILE* in = std::fopen(model_path, "r");
    int status = run(as, in, std::fopen(program_path, "w"));
    std::fclose(in);
    return status;
}

translation translate_in_new_process(const std::string& model, run_as as)
{
    std::string model_path, program_path, messages_path;
    int model_fd = temporary_file(model_path);
    int program_fd = temporary_file(program_path);
    int messages_fd = temporary_file(messages_path);
    if (write(model_fd, model.data(), model.size()) != static_cast<ssize_t>(model.size()))
        ADD_FAILURE() << "could not write " << model_path;
    std::string kind = std::to_string(static_cast<int>(as));
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        // A fresh copy of this program, which has done nothing before.
        dup2(messages_fd, STDOUT_FILENO);
        // These make argc 5 in the new process, which is what main tests for before it calls
        // translate_files. It turns the number in kind back into a run_as.
        execl("/proc/self/exe", "korvel_units", translate_option, kind.c_str(), model_path.c_str(),
              program_path.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers and stream buffers copied
        // from the parent, and 127 becomes the result's status.
        _exit(127);
    }
    translation result;
    int status = 0;
    // A failed fork or a child ended by a signal leaves status at -1.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    // Read after the wait, when the child has finished writing. Opening by path starts at the
    // beginning, whereas messages_fd shares its offset with the child's output.
    result.program = file_text(program_path);
    result.messages = file_text(messages_path);
    for (int fd : {model_fd, program_fd, messages_fd})
        close(fd);
    for (const std::string* path : {&model_path, &program_path, &messages_path})
        unlink(path->c_str());
    return result;
}
