// A check of one version of a document's text in a worker process
// (lsp/worker.h), driven by a thread of its own: it writes the text to the
// worker, reads the report, hands on its findings as soon as they have
// come and the analysis once the report is whole, and then waits for the
// worker's end, off the server's loop. A worker that is stopped, runs out
// of memory or time or crashes before its report is whole gives the reason
// instead of what it found, whether its findings came or not.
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
    bool published = false;            // its findings are out (the loop's own)
    bool saved = false;                // saved since: they go out again with the whole report
    child_process child;
    std::thread thread;
};

// What the check's thread hands on, on that thread, in this order: the
// findings and what they mark, once they have come while the check was
// wanted (the rest of the report still to come); what the check found, once
// the report is whole or the worker has ended without it (only the version
// when it was unwanted by then); its end, once the worker is waited for.
struct check_reports {
    std::function<void(worker_check&, const analysis&)> findings;
    std::function<void(worker_check&, std::shared_ptr<analysis>)> done;
    std::function<void(worker_check&)> ended;
};

// Starts the worker and the thread; false when no worker could be started.
bool start_worker_check(worker_check& check, const child_limits& limits, check_reports reports);
// Starts the thread for a worker that `check.child` holds.
void follow_worker_check(worker_check& check, check_reports reports);
// Stops the check, whose findings are no longer wanted.
void drop_worker_check(worker_check& check);
// Stops the check's worker as one past its time.
void stop_worker_check(worker_check& check);
