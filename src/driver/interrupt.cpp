// A run interrupted while it writes the program leaves no cut-off file:
// the partial program is removed, as make and compilers remove theirs.
#include "driver/interrupt.h"

#include "driver/file_system.h"

// The program's path, kept where the handler can read it without
// allocating: a handler may only call what is safe in a signal.
static native_name program_path;

#ifdef _WIN32

#include <windows.h>

// Runs in a thread of its own that the console starts for the event.
static BOOL WINAPI on_console_event(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
        remove_open_file(program_path);
        TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
        return TRUE;
    default:
        return FALSE;
    }
}

void remove_program_on_interrupt(const std::string& program)
{
    program_path = to_native_name(program);
    // A process whose Ctrl-C is ignored (started in a process group of its
    // own) is not called for Ctrl-C at all, so it stays ignored.
    SetConsoleCtrlHandler(on_console_event, TRUE);
}

#else

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

extern "C" void on_interrupt(int signal)
{
    remove_open_file(program_path);
    _exit(128 + signal);
}

} // namespace

void remove_program_on_interrupt(const std::string& program)
{
    program_path = to_native_name(program);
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

#endif
