// korvel_lsp: the language server of model files, on its standard input
// and output; or, started so by the server, one of its check workers.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "driver/std_streams.h"
#include "lsp/server.h"
#include "lsp/streams.h"
#include "lsp/worker.h"

#ifndef KORVEL_VERSION
#  error "KORVEL_VERSION names the project's version"
#endif

namespace {

const char usage[] =
    "usage: korvel_lsp [--memory-limit=MB] [--time-limit=SECONDS]\n"
    "The language server of korvel's model files, over standard input and output\n"
    "(the Language Server Protocol). Each check of a document runs in a process\n"
    "of its own, with at most MB megabytes of memory (default 2048) and SECONDS\n"
    "seconds of processor time (default 20).\n"
    "\n"
    "       korvel_lsp --check-worker [--memory-limit=MB] [--time-limit=SECONDS]\n"
    "Such a process: checks the model text read from standard input and writes\n"
    "what it found on standard output, in the server's own format.\n";

// The number after `option=` in `arg`, when `arg` is that option.
bool option_value(const char* arg, const char* option, long long& value)
{
    std::size_t n = std::strlen(option);
    if (std::strncmp(arg, option, n) != 0 || arg[n] != '=')
        return false;
    char* end = nullptr;
    value = std::strtoll(arg + n + 1, &end, 10);
    if (end == arg + n + 1 || *end != '\0' || value < 1 || value > 1000000) {
        std::fprintf(stderr, "korvel_lsp: %s takes a whole number from 1 to 1000000\n", option);
        std::exit(2);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    bool worker = false;
    for (int i = 1; i < argc; ++i) {
        long long value = 0;
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(usage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("korvel_lsp %s\n", KORVEL_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], worker_option) == 0) {
            worker = true;
        } else if (option_value(argv[i], "--memory-limit", value)) {
            server.limits.memory_bytes = value << 20;
        } else if (option_value(argv[i], "--time-limit", value)) {
            server.limits.seconds = static_cast<int>(value);
        } else if (std::strcmp(argv[i], "--stdio") != 0 &&
                   std::strncmp(argv[i], "--clientProcessId", 17) != 0) {
            // --stdio and --clientProcessId=N are what clients add; the
            // server speaks on its standard streams either way.
            std::fprintf(stderr, "korvel_lsp: unknown argument %s\n%s", argv[i], usage);
            return 2;
        }
    }
    guard_std_streams();
    if (worker)
        run_check_worker(server.limits);
    // The protocol goes out on a copy of the standard output, and nothing
    // else may write there: the standard output itself is the null device.
    server.out_fd = take_standard_output();
    if (server.out_fd < 0) {
        std::fprintf(stderr, "korvel_lsp: the standard output could not be set up\n");
        return 2;
    }
    return serve(0);
}
