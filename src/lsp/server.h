// The language server: the open documents, the check of each, and the
// protocol's messages (JSON-RPC 2.0 with the Language Server Protocol's
// methods) read from the client and answered.
#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lsp/analysis.h"
#include "lsp/framing.h"
#include "lsp/positions.h"

using json = nlohmann::json;

// A document the client has opened.
struct document {
    std::string uri;
    std::string path;              // the file the uri names, or the uri
    std::string text;              // as the client holds it
    std::vector<std::size_t> lines;
    long long version = 0;
    bool dirty = true;             // the text has changed since its check began
    double check_at = 0;           // when the check of the text may begin
    analysis result;               // the last check that finished for the text of its time
    bool has_result = false;
    std::vector<json> waiting;     // requests that wait for the check of the text
};

struct server_state {
    int out_fd = 1;
    bool initialized = false;
    bool shutdown_requested = false;
    bool exit_requested = false;
    position_encoding encoding = position_encoding::utf16;
    bool hierarchical_symbols = false;
    bool change_annotations = false; // edits the client asks the user to confirm
    check_limits limits;
    // A change is checked this long after it, unless another follows.
    double debounce = 0.025;
    std::map<std::string, document> documents;
    running_check check;
    frame_reader reader;
};

extern server_state server;

// Handles one message's body from the client.
void handle_message(const std::string& body);
// Serves the client on `in_fd` (its messages) and server.out_fd (the
// answers) until it says exit or closes its end; returns the exit status:
// 0 after a shutdown request, 1 otherwise.
int serve(int in_fd);
