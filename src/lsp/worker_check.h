// A check of one version of a document's text in a worker process
// (lsp/worker.h), driven by a thread of its own: it writes the text to the
// worker, reads the report, waits for the worker's end and makes the
// analysis of it, off the server's loop. A worker that is stopped, runs out
// of memory or time or crashes gives the reason instead of findings.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "lsp/analysis.h"
#include "lsp/child_process.h"

struct worker_check {
    std::string uri;
    long long version = 0;
    shared_text text;
    double started = 0;       // on clock_now()
    double deadline = 0;      // when it is stopped, however its processor time stands
    double stale_before = -1; // the first change it covers (lsp/schedule.h)
    std::atomic<bool> unwanted{false}; // stopped for good: nothing is made of it
    child_process child;
    std::thread thread;
};

// Called on the check's thread at its end, with what it found (only the
// version when it was unwanted by then).
using check_end = std::function<void(worker_check&, std::shared_ptr<analysis>)>;

// Starts the worker and the thread; false when no worker could be started.
bool start_worker_check(worker_check& check, const child_limits& limits, check_end done);
// Stops the check, whose findings are no longer wanted.
void drop_worker_check(worker_check& check);
// Stops the check's worker as one past its time.
void stop_worker_check(worker_check& check);
