// The streams of the unit tests.
#include "test_streams.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "ground/output.h"
#include "ground/report.h"
#include "parser.hpp"
#include "scanner/scanner.h"

namespace {

char* capture_data = nullptr;
std::size_t capture_size = 0;

// A fresh temporary file, open for reading and writing.
int temporary_file(std::string& path)
{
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

} // namespace

std::FILE* text_input(const std::string& text)
{
    return fmemopen(const_cast<char*>(text.data()), text.size(), "r");
}

void capture_output()
{
    yyout = f_out = open_memstream(&capture_data, &capture_size);
    column = 0;
}

std::string captured_output()
{
    flush_output();
    std::fclose(f_out);
    yyout = f_out = nullptr;
    std::string text(capture_data, capture_size);
    std::free(capture_data);
    capture_data = nullptr;
    return text;
}

std::string ending(const std::string& text, std::size_t size)
{
    return size < text.size() ? text.substr(text.size() - size) : text;
}

void run_translation(const char* model_path, const char* program_path)
{
    yyout = f_out = std::fopen(program_path, "w");
    column = 0;
    scanner_restart(std::fopen(model_path, "r"));
    yyparse();
    str_output("end;\n");
    end_run(error_noted() ? 1 : 0);
}

translation translate(const std::string& model, bool held_as_queues)
{
    std::string model_path, program_path, messages_path;
    int model_fd = temporary_file(model_path);
    int program_fd = temporary_file(program_path);
    int messages_fd = temporary_file(messages_path);
    if (write(model_fd, model.data(), model.size()) != static_cast<ssize_t>(model.size()))
        ADD_FAILURE() << "could not write " << model_path;
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        // A fresh copy of this program: the translation starts from the
        // state of a new process, whatever the tests before it changed.
        dup2(messages_fd, STDOUT_FILENO);
        execl("/proc/self/exe", "korvel_units",
              held_as_queues ? translate_queues_option : translate_option, model_path.c_str(),
              program_path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    translation result;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    result.program = file_text(program_path);
    result.messages = file_text(messages_path);
    for (int fd : {model_fd, program_fd, messages_fd})
        close(fd);
    for (const std::string* path : {&model_path, &program_path, &messages_path})
        unlink(path->c_str());
    return result;
}
