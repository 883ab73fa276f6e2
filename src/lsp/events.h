// What the server's loop waits for, in one queue: the client's messages,
// read and framed by a thread of their own, and the ends of checks, each
// driven by a thread of its own (lsp/worker_check.h). The loop waits on the
// queue's condition, at most until the next check is to begin: the same
// code on every platform, without polling descriptors.
#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "lsp/analysis.h"
#include "lsp/messages.h"

struct worker_check;

enum class event_kind {
    message,      // a message of the client's
    bad_header,   // a header without a length that could be taken
    input_closed, // the client's end of the stream
    check_findings, // a check's findings, as diagnostics to publish
    check_done,     // what a check found
    check_ended,    // a check's thread, which has waited for its worker, ends
};

struct event {
    event_kind kind = event_kind::message;
    incoming message;
    std::size_t size = 0;                   // a message's bytes
    worker_check* check = nullptr;          // the check that ended
    std::shared_ptr<const analysis> result; // what it found, when it was still wanted
    std::string diagnostics;                // diagnostics to publish, as a framed message
};

struct event_queue {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<event> events;
    std::size_t held = 0; // the bytes of the messages in the queue
};

// The client's messages wait in the queue up to this many bytes; the
// reader reads on when the loop has taken them.
constexpr std::size_t message_bytes_limit = std::size_t(64) << 20;

// The monotonic clock, in seconds.
double clock_now();

void post(event_queue& queue, event e);
// Takes the next event into `e`, waiting at most until `until` (on
// clock_now(); no limit when negative); false when none came.
bool next_event(event_queue& queue, event& e, double until);
// Reads the client's messages from `fd` into the queue until the stream
// ends. The loop may end before it: the reader holds the queue with it.
void read_client(std::shared_ptr<event_queue> queue, int fd);
