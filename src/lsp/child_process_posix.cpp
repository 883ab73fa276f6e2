// Workers on Linux: posix_spawn of the program's own file, the pipes and
// the standard error the only descriptors it keeps, limits of address
// space and processor time that the worker sets itself, and the signal
// that ends it with the server.
#include "lsp/child_process.h"

#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ground/address_checker.h"
#include "lsp/streams.h"

extern char** environ;

namespace {

// The variable that tells a worker which process started it.
const char server_variable[] = "KORVEL_LSP_SERVER";

// The address space that the process holds now.
long long address_space_now()
{
    std::FILE* f = std::fopen("/proc/self/statm", "re");
    long long pages = 0;
    if (f != nullptr) {
        if (std::fscanf(f, "%lld", &pages) != 1)
            pages = 0;
        std::fclose(f);
    }
    return pages * sysconf(_SC_PAGESIZE);
}

void close_end(std::intptr_t& fd)
{
    if (fd >= 0)
        close(static_cast<int>(fd));
    fd = -1;
}

} // namespace

bool start_child(child_process& child, const std::vector<std::string>& arguments,
                 const child_limits&)
{
    // The limits are set by the worker itself (limit_worker): a process
    // that posix_spawn starts takes none from its parent.
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0)
        return false;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return false;
    }
    // Large pipes: a text and a report of megabytes go through in few
    // turns of the two processes.
    fcntl(in[1], F_SETPIPE_SZ, 1 << 20);
    fcntl(out[1], F_SETPIPE_SZ, 1 << 20);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // The server opens every descriptor close-on-exec; this also closes
    // any that a library opened otherwise.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    std::vector<std::string> words{"korvel_lsp"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    std::string server = std::string(server_variable) + "=" + std::to_string(getpid());
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, server.c_str(), sizeof server_variable) != 0)
            env.push_back(*e);
    env.push_back(server.data());
    env.push_back(nullptr);

    pid_t pid = -1;
    int failed = posix_spawn(&pid, "/proc/self/exe", &actions, &attributes, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(in[0]);
    close(out[1]);
    if (failed != 0) {
        close(in[1]);
        close(out[0]);
        return false;
    }
    child.process = pid;
    child.input = in[1];
    child.output = out[0];
    child.ended = false;
    return true;
}

bool write_child(child_process& child, const char* data, std::size_t size)
{
    return write_stream(static_cast<int>(child.input), data, size);
}

void close_child_input(child_process& child)
{
    close_end(child.input);
}

std::size_t read_child(child_process& child, char* data, std::size_t size)
{
    return read_stream(static_cast<int>(child.output), data, size);
}

child_end wait_child(child_process& child)
{
    pid_t pid = static_cast<pid_t>(child.process);
    // Waited for without reaping first, so that a stop never signals an id
    // that another process has taken since.
    siginfo_t info{};
    while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    int status = 0;
    {
        std::lock_guard<std::mutex> hold(child.lock);
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        child.ended = true;
    }
    close_end(child.input);
    close_end(child.output);
    child_end end;
    if (WIFEXITED(status)) {
        end.kind = child_end_kind::exited;
        end.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL)) {
        end.kind = child_end_kind::out_of_time;
    } else if (WIFSIGNALED(status)) {
        end.what = "signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    } else {
        end.what = "status " + std::to_string(status);
    }
    return end;
}

void stop_child(child_process& child)
{
    std::lock_guard<std::mutex> hold(child.lock);
    if (!child.ended && child.process > 0)
        kill(static_cast<pid_t>(child.process), SIGKILL);
}

void limit_worker(const child_limits& limits)
{
    // Killed when the thread that started it ends: the server starts its
    // workers from the thread of its loop, which ends with the server.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A server that ended before that was set can no longer end it.
    const char* server = std::getenv(server_variable);
    if (server != nullptr && std::to_string(getppid()) != server)
        _exit(1);
    // The address checker reserves far more address space than any such
    // limit; its own allocator limits memory there.
    if (!address_checker) {
        rlim_t bytes = static_cast<rlim_t>(address_space_now() + limits.memory_bytes);
        rlimit memory{bytes, bytes};
        setrlimit(RLIMIT_AS, &memory);
    }
    rlimit cpu{static_cast<rlim_t>(limits.seconds), static_cast<rlim_t>(limits.seconds) + 1};
    setrlimit(RLIMIT_CPU, &cpu);
    // A worker lives for one check: memory it gives back is taken again
    // soon, so it keeps what it has and takes more in large steps.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
}
