// The worker mode of korvel_lsp (--check-worker): the check of the text on
// its standard input, under the limits it was started with, whose report
// (lsp/check_records.h) it writes on its standard output. The server starts
// one for each check (lsp/worker_check.h).
#pragma once
#include <string>
#include <vector>

#include "lsp/child_process.h"

// The argument that starts the worker mode.
constexpr const char worker_option[] = "--check-worker";

// The status of a worker that ran out of memory where the check could not
// report it itself.
constexpr int worker_out_of_memory = 10;

// The arguments that start a worker with `limits`.
std::vector<std::string> worker_arguments(const child_limits& limits);

// The worker's run, which ends the process with its exit status.
[[noreturn]] void run_check_worker(const child_limits& limits);
