// The language server: the open documents, the checks of their versions,
// and the protocol's messages (JSON-RPC 2.0 with the Language Server
// Protocol's methods) read from the client and answered.
#pragma once
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lsp/analysis.h"
#include "lsp/child_process.h"
#include "lsp/positions.h"
#include "lsp/schedule.h"
#include "lsp/worker_check.h"

using json = nlohmann::json;

// A request that waits for the check of the version it was sent on.
struct waiting_request {
    json id;
    std::string method;
    json params;
    long long version = 0;
};

// A document the client has opened.
struct document {
    std::string uri;
    // The newest text, shared with the check of it; a change to a text
    // that a check holds is made to a copy.
    std::shared_ptr<std::string> text;
    long long version = 0;
    bool dirty = true;   // no check of the newest text has begun
    bool urgent = false; // a request waits for it: no wait for more changes
    check_timing timing;
    std::shared_ptr<const analysis> result; // the newest check that finished
    worker_check* running = nullptr;         // the check of it that runs
    std::vector<waiting_request> waiting;
};

struct server_state {
    int out_fd = 1;
    bool initialized = false;
    bool shutdown_requested = false;
    bool exit_requested = false;
    position_encoding encoding = position_encoding::utf16;
    bool hierarchical_symbols = false;
    child_limits limits;
    std::size_t check_slots = 1; // checks that may run at once, one per document
    std::map<std::string, document> documents;
    // The checks whose threads run: those of documents, and those stopped
    // until their ends come.
    std::list<std::unique_ptr<worker_check>> checks;
};

extern server_state server;

// At most this many requests wait for checks or for a thread to answer
// them; more are refused.
constexpr std::size_t waiting_limit = 1000;

// Serves the client on `in_fd` (its messages) and server.out_fd (the
// answers) until it says exit or closes its end; returns the exit status:
// 0 after a shutdown request, 1 otherwise.
int serve(int in_fd);
