// The streams of the unit tests.
#include "test_streams.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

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

translation translate(const std::string& model)
{
    std::string program_path, messages_path;
    int program_fd = temporary_file(program_path);
    int messages_fd = temporary_file(messages_path);
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        dup2(messages_fd, STDOUT_FILENO);
        yyout = f_out = fdopen(program_fd, "w");
        column = 0;
        scanner_restart(text_input(model));
        yyparse();
        str_output("end;\n");
        end_run(error_noted() ? 1 : 0);
    }
    translation result;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    result.program = file_text(program_path);
    result.messages = file_text(messages_path);
    close(program_fd);
    close(messages_fd);
    unlink(program_path.c_str());
    unlink(messages_path.c_str());
    return result;
}
