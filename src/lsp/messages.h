// The body of a message read as JSON-RPC: a request, a notification or a
// response of the client's, or the error it is answered with; and the
// parts of params that every method reads alike.
#pragma once
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "lsp/positions.h"

using json = nlohmann::json;

// The protocol's error codes.
constexpr int parse_error = -32700;
constexpr int invalid_request = -32600;
constexpr int method_not_found = -32601;
constexpr int invalid_params = -32602;
constexpr int server_not_initialized = -32002;
constexpr int request_cancelled = -32800;
constexpr int content_modified = -32801;
constexpr int request_failed = -32803;

// A message may nest this deep at most: no method takes more, and deeper
// JSON is refused before it is read.
constexpr std::size_t json_depth_limit = 100;

struct incoming {
    json message;            // an object; params that were null are left out
    bool has_id = false;     // a request (or a response)
    json id;                 // null where there is none or it could not be read
    std::string method;      // empty for a response
    int error = 0;           // the error to answer with, 0 for none
    std::string error_text;
    bool answered = true;    // the error is answered: a notification's own faults are not
    bool mended = false;     // its strings held what is no character, now U+FFFD
};

// The JSON text of `value` as every message is written: compact, with
// bytes that are no UTF-8 replaced by U+FFFD.
std::string json_text(const json& value);

// Reads `body`; what is not a message the server can take gets its error.
incoming read_message(const std::string& body);

// The params of a message: an empty object where it has none. The texts
// in them may be moved out.
json& params_of(incoming& m);

// A position of params (line and character): numbers beyond the range of
// positions, and below it, are taken as its ends.
lsp_position position_of(const json& position);
