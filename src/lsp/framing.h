// The protocol's messages on a byte stream: a header of "Name: value" lines
// ended by an empty line, whose Content-Length gives the size in bytes of
// the body that follows it.
#pragma once
#include <cstddef>
#include <string>

// The bytes read and not yet taken as messages.
struct frame_reader {
    std::string buffer;
    std::size_t start = 0; // the first byte not taken
    std::size_t skip = 0;  // bytes of a refused body still to drop as they come
};

enum class frame_status {
    message,    // a whole message was taken: its body is given
    incomplete, // more bytes are needed
    bad_header, // a header without a valid Content-Length was taken and dropped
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
