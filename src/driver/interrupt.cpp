// A run interrupted while it writes the program leaves no cut-off file:
// the partial program is removed, as make and compilers remove theirs.
#include "driver/interrupt.h"

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

// The program's path, kept where the handler can read it without
// allocating: a handler may only call what is safe in a signal.
std::string program_path;

extern "C" void on_interrupt(int signal)
{
    unlink(program_path.c_str());
    _exit(128 + signal);
}

} // namespace

void remove_program_on_interrupt(const std::string& program)
{
    program_path = program;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&action.sa_mask, signal);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal the caller ignores (nohup, a job in the background)
        // stays ignored.
        struct sigaction before;
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
}
