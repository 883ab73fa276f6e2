// One JSON value read byte by byte as its bytes come, without building it:
// where it ends, how deeply it nests, and whether its strings hold what is
// no character (an escaped UTF-16 surrogate without its other half, bytes
// that are no UTF-8). The reader of messages finds a body's end by it, and
// a body is read as JSON only when it nests no deeper than a limit.
#pragma once
#include <cstddef>
#include <string>

// How far the scan of a value has come.
struct json_scan {
    std::size_t depth = 0;    // brackets open now
    std::size_t deepest = 0;  // the most open at once
    bool begun = false;       // the value's first byte has been read
    bool in_string = false;
    bool in_word = false;     // a number, true, false or null outside brackets
    int escape = 0;           // in a string: 1 after '\', 2 to 5 after "\u" and its digits
    unsigned unit = 0;        // the UTF-16 unit of a "\u" escape, as far as read
    bool high_half = false;   // the last escape was the first half of a pair
    int continuation = 0;     // bytes of a UTF-8 sequence still to come
    unsigned char lowest = 0x80, highest = 0xBF; // the range of the next such byte
    bool odd_text = false;    // a string held what is no character
};

enum class json_scan_status {
    more,   // every byte given belongs to the value, which goes on
    done,   // the value ended
    broken, // a byte that no JSON value can hold there
};

// Scans `data[from, to)` on from `scan`; `end` is one past the value's last
// byte (done), the byte that cannot be there (broken), or `to` (more).
json_scan_status scan_json(json_scan& scan, const char* data, std::size_t from, std::size_t to,
                           std::size_t& end);

// `body` with each escaped surrogate that is not half of a pair written as
// "\uFFFD" and each ill-formed piece of UTF-8 in a string as U+FFFD: the
// same length in UTF-16 units for the one, a character for the other.
std::string json_with_characters(const std::string& body);
