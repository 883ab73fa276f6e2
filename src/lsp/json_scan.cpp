// The scan of a JSON value's bytes, and the mending of its strings.
#include "lsp/json_scan.h"

#include <cstring>

namespace {

bool is_blank(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The bytes of numbers and of the words true, false and null.
bool is_word_byte(unsigned char c)
{
    return (c >= '0' && c <= '9') || std::strchr("-+.aeEflnrstu", c) != nullptr;
}

int hex_value(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<unsigned char>(c | 0x20);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The number of bytes that follow the UTF-8 lead byte `c`, and the range of
// the first of them; false for a byte that begins no sequence.
bool utf8_lead(unsigned char c, json_scan& s)
{
    s.lowest = 0x80;
    s.highest = 0xBF;
    if (c >= 0xC2 && c <= 0xDF)
        s.continuation = 1;
    else if (c == 0xE0 || c == 0xED || (c >= 0xE1 && c <= 0xEF))
        s.continuation = 2;
    else if (c >= 0xF0 && c <= 0xF4)
        s.continuation = 3;
    else
        return false;
    if (c == 0xE0)
        s.lowest = 0xA0;
    else if (c == 0xED)
        s.highest = 0x9F; // no surrogate written as UTF-8
    else if (c == 0xF0)
        s.lowest = 0x90;
    else if (c == 0xF4)
        s.highest = 0x8F;
    return true;
}

// What a byte inside a string did, besides going on.
enum : unsigned {
    closed = 1,      // the closing quote
    broken = 2,      // a byte no string holds there
    lone_high = 4,   // the escaped first half of a pair before it has no second half
    lone_low = 8,    // the escape it ends is a second half without a first
    bad_before = 16, // the UTF-8 sequence before it ends too early
    bad_byte = 32,   // it begins no UTF-8 sequence
};

// The one reading of a string's bytes, for the scan and for the mending.
unsigned string_byte(json_scan& s, unsigned char c)
{
    unsigned what = 0;
    if (s.continuation > 0) {
        if (c >= s.lowest && c <= s.highest) {
            --s.continuation;
            s.lowest = 0x80;
            s.highest = 0xBF;
            return 0;
        }
        what |= bad_before;
        s.continuation = 0;
    }
    if (s.escape == 1) {
        if (c == 'u') {
            s.escape = 2;
            s.unit = 0;
            return what;
        }
        if (std::strchr("\"\\/bfnrt", c) == nullptr || c == '\0')
            return what | broken;
        s.escape = 0;
        if (s.high_half)
            what |= lone_high;
        s.high_half = false;
        return what;
    }
    if (s.escape >= 2) {
        int digit = hex_value(c);
        if (digit < 0)
            return what | broken;
        s.unit = s.unit * 16 + static_cast<unsigned>(digit);
        if (++s.escape < 6)
            return what;
        s.escape = 0;
        bool high = s.unit >= 0xD800 && s.unit <= 0xDBFF;
        bool low = s.unit >= 0xDC00 && s.unit <= 0xDFFF;
        if (low && !s.high_half)
            what |= lone_low;
        if (!low && s.high_half)
            what |= lone_high;
        s.high_half = high;
        return what;
    }
    // A second half may follow as an escape.
    if (c == '\\') {
        s.escape = 1;
        return what;
    }
    if (s.high_half)
        what |= lone_high;
    s.high_half = false;
    if (c == '"')
        return what | closed;
    if (c < 0x20)
        return what | broken;
    if (c >= 0x80 && !utf8_lead(c, s))
        what |= bad_byte;
    return what;
}

void begin_string(json_scan& s)
{
    s.in_string = true;
    s.escape = 0;
    s.high_half = false;
    s.continuation = 0;
}

const char replacement[] = "\xEF\xBF\xBD"; // U+FFFD

} // namespace

json_scan_status scan_json(json_scan& s, const char* data, std::size_t from, std::size_t to,
                           std::size_t& end)
{
    for (std::size_t p = from; p < to; ++p) {
        unsigned char c = static_cast<unsigned char>(data[p]);
        if (s.in_string) {
            // Most of a string is plain ASCII.
            if (s.escape == 0 && s.continuation == 0 && !s.high_half) {
                while (c >= 0x20 && c < 0x80 && c != '"' && c != '\\' && p + 1 < to)
                    c = static_cast<unsigned char>(data[++p]);
                if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\')
                    continue;
            }
            unsigned what = string_byte(s, c);
            if (what & broken) {
                end = p;
                return json_scan_status::broken;
            }
            if (what & (lone_high | lone_low | bad_before | bad_byte))
                s.odd_text = true;
            if (what & closed) {
                s.in_string = false;
                if (s.depth == 0) {
                    end = p + 1;
                    return json_scan_status::done;
                }
            }
            continue;
        }
        if (s.in_word) {
            if (is_word_byte(c))
                continue;
            end = p;
            return json_scan_status::done;
        }
        if (is_blank(c))
            continue;
        if (c == '"') {
            s.begun = true;
            begin_string(s);
        } else if (c == '{' || c == '[') {
            s.begun = true;
            if (++s.depth > s.deepest)
                s.deepest = s.depth;
        } else if (s.depth > 0 && (c == '}' || c == ']')) {
            if (--s.depth == 0) {
                end = p + 1;
                return json_scan_status::done;
            }
        } else if (s.depth > 0 && (c == ',' || c == ':')) {
        } else if (is_word_byte(c)) {
            s.begun = true;
            s.in_word = s.depth == 0;
        } else {
            end = p;
            return json_scan_status::broken;
        }
    }
    end = to;
    return json_scan_status::more;
}

std::string json_with_characters(const std::string& body)
{
    std::string out;
    out.reserve(body.size() + 16);
    json_scan s;
    std::size_t high_at = 0;  // where the digits of a first half waiting for its second are
    std::size_t sequence = 0; // where the UTF-8 sequence being read began
    for (char byte : body) {
        unsigned char c = static_cast<unsigned char>(byte);
        if (!s.in_string) {
            if (c == '"')
                begin_string(s);
            out += byte;
            continue;
        }
        bool in_escape = s.escape >= 2;
        unsigned what = string_byte(s, c);
        if (what & bad_before) {
            out.resize(sequence);
            out += replacement;
        }
        if (what & lone_high)
            out.replace(high_at, 4, "FFFD");
        if (what & bad_byte) {
            out += replacement;
            continue;
        }
        if (c >= 0xC2 && s.continuation > 0)
            sequence = out.size();
        out += byte;
        if (what & lone_low)
            out.replace(out.size() - 4, 4, "FFFD");
        if (in_escape && s.escape == 0 && s.high_half)
            high_at = out.size() - 4;
        if (what & closed)
            s.in_string = false;
    }
    return out;
}
