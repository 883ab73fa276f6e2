// Reading and writing the protocol's messages with their headers.
#include "lsp/framing.h"

#include <cstring>

namespace {

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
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

} // namespace

void frame_feed(frame_reader& reader, const char* data, std::size_t size)
{
    if (reader.skip > 0) {
        std::size_t dropped = size < reader.skip ? size : reader.skip;
        reader.skip -= dropped;
        data += dropped;
        size -= dropped;
    }
    reader.buffer.append(data, size);
}

frame_status frame_next(frame_reader& reader, std::string& body)
{
    compact(reader);
    const std::string& b = reader.buffer;
    // The header ends with an empty line: CR LF CR LF, or LF LF from a
    // writer that leaves out the CR.
    std::size_t crlf = b.find("\r\n\r\n", reader.start);
    std::size_t lf = b.find("\n\n", reader.start);
    std::size_t header_end = crlf;
    std::size_t separator = 4;
    if (lf != std::string::npos && (crlf == std::string::npos || lf < crlf)) {
        header_end = lf;
        separator = 2;
    }
    if (header_end == std::string::npos) {
        if (b.size() - reader.start > frame_header_limit) {
            reader.start = b.size();
            compact(reader);
            return frame_status::bad_header;
        }
        return frame_status::incomplete;
    }
    if (header_end - reader.start > frame_header_limit) {
        reader.start = header_end + separator;
        return frame_status::bad_header;
    }
    long long length = content_length(b, reader.start, header_end);
    std::size_t body_start = header_end + separator;
    if (length > static_cast<long long>(frame_body_limit)) {
        // Too large to take: what of its body is here is dropped, and the
        // rest as it comes, so that the messages after it are found.
        std::size_t here = b.size() - body_start;
        std::size_t size = static_cast<std::size_t>(length);
        reader.start = here < size ? b.size() : body_start + size;
        reader.skip = here < size ? size - here : 0;
        return frame_status::bad_header;
    }
    if (length < 0) {
        reader.start = body_start;
        return frame_status::bad_header;
    }
    std::size_t size = static_cast<std::size_t>(length);
    if (b.size() - body_start < size)
        return frame_status::incomplete;
    body.assign(b, body_start, size);
    reader.start = body_start + size;
    return frame_status::message;
}

std::string frame_message(const std::string& body)
{
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}
