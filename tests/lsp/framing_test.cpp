// The reader of the protocol's messages: whole, split and run together,
// and headers that give no body, with the messages after them still found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lsp/framing.h"

namespace {

// What a reader makes of `stream` fed in pieces of `piece` bytes: each
// body, or "!" for a refused header.
std::vector<std::string> read_all(const std::string& stream, std::size_t piece)
{
    frame_reader reader;
    std::vector<std::string> taken;
    std::string body;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        frame_feed(reader, stream.data() + at, std::min(piece, stream.size() - at));
        for (frame_status s; (s = frame_next(reader, body)) != frame_status::incomplete;)
            taken.push_back(s == frame_status::message ? body : "!");
    }
    return taken;
}

TEST(Framing, MessagesWholeSplitAndRunTogether)
{
    std::string stream = frame_message("{\"a\":1}") + frame_message("") + frame_message("{\"b\":\"\xc3\xa9\"}");
    for (std::size_t piece : {std::size_t(1), std::size_t(2), std::size_t(7), stream.size()})
        EXPECT_EQ(read_all(stream, piece),
                  (std::vector<std::string>{"{\"a\":1}", "", "{\"b\":\"\xc3\xa9\"}"}))
            << "pieces of " << piece;
}

TEST(Framing, HeadersOfEachForm)
{
    struct {
        const char* stream;
        std::vector<std::string> taken;
    } cases[] = {
        {"Content-Length: 2\r\n\r\n{}", {"{}"}},
        {"content-length:2\r\nContent-Type: x\r\n\r\n{}", {"{}"}},
        {"Content-Length: 2 \n\n{}", {"{}"}},
        // Refused, and the next message read.
        {"Content-Type: x\r\n\r\nContent-Length: 1\r\n\r\nx", {"!", "x"}},
        {"Content-Length: 1\r\nContent-Length: 1\r\n\r\nContent-Length: 1\r\n\r\ny", {"!", "y"}},
        {"Content-Length: -1\r\n\r\nContent-Length: 1\r\n\r\nz", {"!", "z"}},
        {"Content-Length: 1x\r\n\r\nContent-Length: 1\r\n\r\nz", {"!", "z"}},
        {"Content-Length: 1234567890123456789\r\n\r\nContent-Length: 1\r\n\r\nz", {"!", "z"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read_all(c.stream, 3), c.taken) << c.stream;
}

TEST(Framing, ALengthThatIsWrongLosesNothingAfterIt)
{
    // Where the body's JSON ends before or after its length, it ends there;
    // where it is broken, the length holds.
    struct {
        const char* label;
        std::string stream;
        std::vector<std::string> taken;
    } cases[] = {
        {"too short", "Content-Length: 5\r\n\r\n{\"a\":[1,2]}Content-Length: 2\r\n\r\n{}",
         {"{\"a\":[1,2]}", "{}"}},
        {"too long", "Content-Length: 40\r\n\r\n{\"a\":1}Content-Length: 2\r\n\r\n{}", {"{\"a\":1}", "{}"}},
        {"too long, and nothing after it yet", "Content-Length: 40\r\n\r\n{\"a\":1}", {"{\"a\":1}"}},
        {"counted in characters", "Content-Length: 9\r\n\r\n{\"t\":\"\xc3\xbc\"}Content-Length: 2\r\n\r\n[]",
         {"{\"t\":\"\xc3\xbc\"}", "[]"}},
        {"a broken body", "Content-Length: 4\r\n\r\n{\"a\"Content-Length: 2\r\n\r\n{}", {"{\"a\"", "{}"}},
        {"junk inside the length", "Content-Length: 10\r\n\r\n{\"a\":1}xyzContent-Length: 2\r\n\r\n{}",
         {"{\"a\":1}xyz", "{}"}},
        {"blanks inside the length", "Content-Length: 9\r\n\r\n{\"a\":1}\r\nContent-Length: 1\r\n\r\n7",
         {"{\"a\":1}\r\n", "7"}},
        {"blank lines between messages", "\r\n\r\nContent-Length: 2\r\n\r\n{}\n\nContent-Length: 3\r\n\r\n123",
         {"{}", "123"}},
        {"junk before a header", "}}x\r\nContent-Length: 2\r\n\r\n{}", {"{}"}},
        {"junk before a header on its line", "}}xContent-Length: 2\r\n\r\n{}", {"{}"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read_all(c.stream, c.stream.size()), c.taken) << c.label;
    // A length too short, where what comes past it goes on coming: read on
    // to the value's end.
    EXPECT_EQ(read_all(cases[0].stream, 7), cases[0].taken) << cases[0].label << ", in pieces";
}

TEST(Framing, ABodyTooLongIsDroppedAsItComes)
{
    frame_reader reader;
    std::string body;
    std::string header = "Content-Length: " + std::to_string(frame_body_limit + 10) + "\r\n\r\n";
    frame_feed(reader, header.data(), header.size());
    frame_feed(reader, "0123", 4);
    EXPECT_EQ(frame_next(reader, body), frame_status::bad_header);
    // The rest of its body, fed as a client writes it, then a message.
    const std::string chunk(1 << 20, 'x');
    std::size_t left = frame_body_limit + 10 - 4;
    for (; left > chunk.size(); left -= chunk.size())
        frame_feed(reader, chunk.data(), chunk.size());
    std::string last = std::string(left, 'x') + frame_message("{}");
    frame_feed(reader, last.data(), last.size());
    EXPECT_EQ(frame_next(reader, body), frame_status::message);
    EXPECT_EQ(body, "{}");
    EXPECT_LT(reader.buffer.capacity(), std::size_t(1) << 21);
}

TEST(Framing, AHeaderThatNeverEndsIsRefused)
{
    frame_reader reader;
    std::string body;
    std::string endless(frame_header_limit + 1, 'h');
    frame_feed(reader, endless.data(), endless.size());
    EXPECT_EQ(frame_next(reader, body), frame_status::bad_header);
    std::string next = frame_message("[]");
    frame_feed(reader, next.data(), next.size());
    EXPECT_EQ(frame_next(reader, body), frame_status::message);
    EXPECT_EQ(body, "[]");
}

} // namespace
