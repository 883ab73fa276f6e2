// Reading and writing the protocol's messages with their headers.
#include "lsp/framing.h"

#include <cstring>

namespace {

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool same_word(const std::string& text, std::size_t at, std::size_t length, const char* word)
{
    if (length != std::strlen(word))
        return false;
    for (std::size_t i = 0; i < length; ++i)
        if (lower(text[at + i]) != word[i])
            return false;
    return true;
}

const char length_name[] = "content-length:";
constexpr std::size_t length_name_size = sizeof length_name - 1;

// The first "Content-Length:", in any case, from `from` on.
std::size_t find_length_name(const std::string& text, std::size_t from)
{
    for (std::size_t i = from; i + length_name_size <= text.size(); ++i)
        if (lower(text[i]) == 'c' && same_word(text, i, length_name_size, length_name))
            return i;
    return std::string::npos;
}

enum class answer { no, yes, not_yet };

// Whether a header begins at `at`: "Content-" in any case.
answer begins_header(const std::string& text, std::size_t at)
{
    const char prefix[] = "content-";
    for (std::size_t i = 0; prefix[i] != '\0'; ++i) {
        if (at + i >= text.size())
            return answer::not_yet;
        if (lower(text[at + i]) != prefix[i])
            return answer::no;
    }
    return answer::yes;
}

// The value of Content-Length in the header lines from `from` to `to`, or
// -1 when it is missing, written twice or no number of 18 digits at most.
long long content_length(const std::string& text, std::size_t from, std::size_t to)
{
    long long length = -1;
    std::size_t line = from;
    while (line < to) {
        std::size_t end = text.find('\n', line);
        if (end == std::string::npos || end > to)
            end = to;
        std::size_t stop = end > line && text[end - 1] == '\r' ? end - 1 : end;
        std::size_t colon = text.find(':', line);
        if (colon != std::string::npos && colon < stop &&
            same_word(text, line, colon - line, "content-length")) {
            if (length != -1)
                return -1;
            std::size_t p = colon + 1;
            while (p < stop && (text[p] == ' ' || text[p] == '\t'))
                ++p;
            std::size_t last = stop;
            while (last > p && (text[last - 1] == ' ' || text[last - 1] == '\t'))
                --last;
            if (p == last || last - p > 18)
                return -1;
            long long value = 0;
            for (; p < last; ++p) {
                if (text[p] < '0' || text[p] > '9')
                    return -1;
                value = value * 10 + (text[p] - '0');
            }
            length = value;
        }
        line = end + 1;
    }
    return length;
}

// Drops what has been taken once it is most of the buffer, so that the
// buffer holds about one message at a time.
void compact(frame_reader& reader)
{
    if (reader.start == reader.buffer.size()) {
        // A large message's room is given back, so that memory follows the
        // messages of now.
        if (reader.buffer.capacity() > (std::size_t(1) << 20))
            std::string().swap(reader.buffer);
        else
            reader.buffer.clear();
        reader.start = 0;
    } else if (reader.start > 4096 && reader.start * 2 > reader.buffer.size()) {
        reader.buffer.erase(0, reader.start);
        reader.start = 0;
    }
}

frame_status take(frame_reader& reader, std::string& body, std::size_t size, std::size_t next)
{
    body.assign(reader.buffer, reader.start, size);
    reader.start = next;
    reader.in_body = false;
    return frame_status::message;
}

frame_status refuse(frame_reader& reader, std::size_t from)
{
    reader.start = from;
    reader.in_body = false;
    reader.searching = true;
    return frame_status::bad_header;
}

enum class header_result { taken, incomplete, refused, again };

header_result refuse_header(frame_reader& reader, std::size_t from)
{
    refuse(reader, from);
    return header_result::refused;
}

// Where the header from `from` ends: at its first empty line, CR LF CR LF
// or LF LF from a writer that leaves out the CR, whose length is given in
// `separator`; npos when none has come. Only the header's line ends are
// read, not the bodies of the messages after it.
std::size_t find_header_end(const std::string& b, std::size_t from, std::size_t& separator)
{
    for (std::size_t p = b.find('\n', from); p != std::string::npos && p + 1 < b.size();
         p = b.find('\n', p + 1)) {
        if (b[p + 1] == '\n') {
            separator = 2;
            return p;
        }
        if (p > from && b[p - 1] == '\r' && b[p + 1] == '\r' && p + 2 < b.size() && b[p + 2] == '\n') {
            separator = 4;
            return p - 1;
        }
    }
    return std::string::npos;
}

// Takes the header at `start`, or refuses it.
header_result read_header(frame_reader& reader)
{
    const std::string& b = reader.buffer;
    std::size_t separator = 0;
    std::size_t header_end = find_header_end(b, reader.start, separator);
    if (header_end == std::string::npos)
        return b.size() - reader.start > frame_header_limit ? refuse_header(reader, b.size())
                                                            : header_result::incomplete;
    if (header_end - reader.start > frame_header_limit)
        return refuse_header(reader, header_end + separator);
    long long length = content_length(b, reader.start, header_end);
    if (length < 0 || length > static_cast<long long>(frame_body_limit)) {
        // What is left of a broken body before a header is no header.
        std::size_t inner = find_length_name(b, reader.start + 1);
        if (inner < header_end && b[inner - 1] != '\n') {
            reader.start = inner;
            return header_result::again;
        }
        return refuse_header(reader, header_end + separator);
    }
    reader.start = header_end + separator;
    reader.in_body = true;
    reader.length = static_cast<std::size_t>(length);
    reader.scan = json_scan();
    reader.scanned = 0;
    reader.scan_status = json_scan_status::more;
    return header_result::taken;
}

// Takes the body at `start` once it can be told where it ends.
frame_status read_body(frame_reader& reader, std::string& body)
{
    const std::string& b = reader.buffer;
    std::size_t start = reader.start;
    std::size_t declared_end = start + reader.length;
    std::size_t here = b.size();
    if (reader.scan_status == json_scan_status::more) {
        std::size_t end = 0;
        reader.scan_status = scan_json(reader.scan, b.data(), start + reader.scanned, here, end);
        reader.scanned = end - start;
    }
    std::size_t stop = start + reader.scanned;
    switch (reader.scan_status) {
    case json_scan_status::done: {
        if (stop >= declared_end)
            return take(reader, body, stop - start, stop);
        std::size_t next = stop;
        while (next < here && next < declared_end && is_blank(b[next]))
            ++next;
        if (next == declared_end || next == here)
            return take(reader, body, next == declared_end ? reader.length : stop - start, next);
        // Not blank: the next header, when the length was too long.
        answer header = begins_header(b, next);
        if (header == answer::yes)
            return take(reader, body, stop - start, next);
        if (header == answer::not_yet || here < declared_end)
            return frame_status::incomplete;
        return take(reader, body, reader.length, declared_end);
    }
    case json_scan_status::broken: {
        answer header = begins_header(b, stop);
        if (stop >= declared_end)
            return take(reader, body, reader.length, header == answer::yes ? stop : declared_end);
        if (header == answer::yes)
            return take(reader, body, stop - start, stop);
        if (header == answer::not_yet || here < declared_end)
            return frame_status::incomplete;
        return take(reader, body, reader.length, declared_end);
    }
    case json_scan_status::more:
        break;
    }
    if (here < declared_end)
        return frame_status::incomplete;
    if (here == declared_end)
        return take(reader, body, reader.length, declared_end);
    // The value goes on after the length: the length was too short.
    return reader.scanned > frame_body_limit ? refuse(reader, here) : frame_status::incomplete;
}

// After a refused header: drops the bytes before the next one, and says
// whether it has come.
bool search_header(frame_reader& reader)
{
    const std::string& b = reader.buffer;
    std::size_t found = find_length_name(b, reader.start);
    if (found == std::string::npos) {
        // Kept: what may begin the name.
        std::size_t left = b.size() - reader.start;
        reader.start = b.size() - (left < length_name_size ? left : length_name_size - 1);
        compact(reader);
        return false;
    }
    reader.start = found;
    reader.searching = false;
    return true;
}

} // namespace

void frame_feed(frame_reader& reader, const char* data, std::size_t size)
{
    reader.buffer.append(data, size);
    // What a refused message still sends is dropped as it comes.
    if (reader.searching)
        search_header(reader);
}

frame_status frame_next(frame_reader& reader, std::string& body)
{
    for (;;) {
        compact(reader);
        const std::string& b = reader.buffer;
        if (reader.searching && !search_header(reader))
            return frame_status::incomplete;
        if (!reader.in_body) {
            while (reader.start < b.size() && is_blank(b[reader.start]))
                ++reader.start;
            header_result header = read_header(reader);
            if (header == header_result::refused)
                return frame_status::bad_header;
            if (header == header_result::incomplete)
                return frame_status::incomplete;
            if (header == header_result::again)
                continue;
        }
        return read_body(reader, body);
    }
}

std::string frame_message(const std::string& body)
{
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}
