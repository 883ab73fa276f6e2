// The protocol's messages on a byte stream: a header of "Name: value" lines
// ended by an empty line, whose Content-Length gives the size in bytes of
// the body that follows it, one JSON value.
//
// A length that is wrong loses nothing after it: where the body's value
// ends before or after the length, the value is the body (a client that
// counts characters, not bytes, is read right), and a header without a
// length that can be taken is refused and the next header sought.
#pragma once
#include <cstddef>
#include <string>

#include "lsp/json_scan.h"

// The bytes read and not yet taken as messages.
struct frame_reader {
    std::string buffer;
    std::size_t start = 0;    // the first byte not taken
    bool searching = false;   // after a refused header: dropping bytes up to the next one
    bool in_body = false;     // a header was taken; its body begins at `start`
    std::size_t length = 0;   // the body's length as the header gives it
    json_scan scan;           // the body's value as far as it was scanned
    std::size_t scanned = 0;  // the bytes scanned, from `start`
    json_scan_status scan_status = json_scan_status::more;
};

enum class frame_status {
    message,    // a whole message was taken: its body is given
    incomplete, // more bytes are needed
    bad_header, // a header without a length that can be taken was dropped
};

// A header may be this long at most; a longer one is refused.
constexpr std::size_t frame_header_limit = 64 * 1024;
// A body may be this long at most; a longer one is refused and dropped.
constexpr std::size_t frame_body_limit = std::size_t(1) << 30;

// Adds bytes read from the stream.
void frame_feed(frame_reader& reader, const char* data, std::size_t size);
// Takes the next message, if it is whole, into `body`.
frame_status frame_next(frame_reader& reader, std::string& body);
// A message with its header, ready to be written.
std::string frame_message(const std::string& body);
