// Worker processes: this program started again as a program of its own
// (never a copy of the server's memory), with a pipe to its standard input
// and one from its standard output and nothing else of the server's, with
// limits of memory and processor time, ending when the server ends.
// child_process_posix.cpp and child_process_windows.cpp hold the two
// platforms' ways of doing it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// The limits of a worker.
struct child_limits {
    long long memory_bytes = 2LL << 30; // memory beyond what the worker holds at its start
    int seconds = 20;                   // processor time
};

// How a worker ended.
enum class child_end_kind {
    exited,      // by itself, with `status`
    out_of_time, // stopped: its processor time ran out, or the server stopped it
    crashed,     // otherwise: `what` says how
};

struct child_end {
    child_end_kind kind = child_end_kind::crashed;
    int status = 0;
    std::string what;
};

// A worker that was started. The server's loop may stop it while a thread
// of its own writes to it, reads from it and waits for its end.
struct child_process {
    std::intptr_t process = -1; // the process id, or the process's handle
    std::intptr_t job = -1;     // the job object that holds it (Windows)
    std::intptr_t input = -1;   // the write end of its standard input
    std::intptr_t output = -1;  // the read end of its standard output
    std::mutex lock;            // taken by a stop and by the end of the wait
    bool ended = false;         // waited for: its id may name another process now
};

// Starts this program with `arguments` (its own name not among them) under
// `limits`; false when no process could be started.
bool start_child(child_process& child, const std::vector<std::string>& arguments,
                 const child_limits& limits);
// Writes all of `data` to the worker's input; false once it takes no more.
bool write_child(child_process& child, const char* data, std::size_t size);
// Closes the worker's input: it reads the end of it.
void close_child_input(child_process& child);
// Reads what the worker wrote: the number of bytes, 0 at the end.
std::size_t read_child(child_process& child, char* data, std::size_t size);
// Waits for the worker's end and gives back what it held.
child_end wait_child(child_process& child);
// Ends the worker at once, as one that ran out of time, unless it has
// ended already.
void stop_child(child_process& child);

// In the worker, before it reads anything: the limits it was started
// with, where the platform has the worker set them itself, and its end
// with the server's.
void limit_worker(const child_limits& limits);
