// Where a JSON value ends as its bytes come, how deeply it nests, and the
// strings that hold what is no character, mended.
#include <gtest/gtest.h>

#include <string>

#include "lsp/json_scan.h"

namespace {

// What the last scan_json call gave, beside the scanner's own state, so that a test can also ask
// for the depth and the odd strings.
struct scanned {
    json_scan_status status;
    std::size_t end;
    json_scan scan;
};

// `text` scanned in pieces of `piece` bytes.
scanned scan_of(const std::string& text, std::size_t piece)
{
    scanned r{json_scan_status::more, 0, {}};
    // Each call gets the start of the whole text and the bounds of the new bytes, so `end` counts
    // from the text's start, not the piece's. The loop stops at the first status but `more`, and
    // what follows the value is not scanned. `piece` must not be zero, or `at` would stand still.
    for (std::size_t at = 0; at < text.size() && r.status == json_scan_status::more; at += piece)
        r.status = scan_json(r.scan, text.data(), at, std::min(at + piece, text.size()), r.end);
    return r;
}

TEST(JsonScan, WhereAValueEnds)
{
    // `end` is one past a value that is done, and the first byte that cannot belong to a broken
    // one: in {"a": x} that is x, byte 6. A number ends only at a byte after it, so "123 " is done
    // at 3 and "123" waits for more.
    struct {
        std::string text;
        json_scan_status status;
        std::size_t end;
    } cases[] = {
        {"{\"a\":[1,{\"b\":\"}]\"}],\"c\":null} tail", json_scan_status::done, 29},
        {"  [true, false]x", json_scan_status::done, 15},
        {"\"a \\\" b\" x", json_scan_status::done, 8},
        {"123 ", json_scan_status::done, 3},
        {"123", json_scan_status::more, 3},
        {"{\"a\": [1, 2", json_scan_status::more, 11},
        {"{\"a\": x}", json_scan_status::broken, 6},
        {"{\"a\": \"line\nbreak\"}", json_scan_status::broken, 11},
        {"{\"a\": \"\\q\"}", json_scan_status::broken, 8},
        {"{\"a\": \"\\u12G4\"}", json_scan_status::broken, 11},
        {"}", json_scan_status::broken, 0},
        {"{}Content-Length: 2", json_scan_status::done, 2},
        {"{\"a\":1Content-Length: 2", json_scan_status::broken, 6},
    };
    for (const auto& c : cases)
        for (std::size_t piece : {std::size_t(1), std::size_t(3), c.text.size()}) {
            scanned r = scan_of(c.text, piece);
            EXPECT_EQ(r.status, c.status) << c.text << " in pieces of " << piece;
            EXPECT_EQ(r.end, c.end) << c.text << " in pieces of " << piece;
        }
}

TEST(JsonScan, Depth)
{
    // The greatest depth, not the last: [ { [ { makes 4, after a first branch that reached 3.
    EXPECT_EQ(scan_of("[[[]],{\"a\":[{}]}]", 2).scan.deepest, 4u);
    // A scanner that called itself for each level could run out of stack here.
    std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    scanned r = scan_of(deep, deep.size());
    EXPECT_EQ(r.status, json_scan_status::done);
    EXPECT_EQ(r.scan.deepest, 1000000u);
}

TEST(JsonScan, WhatIsNoCharacterIsMended)
{
    const std::string fffd = "\xEF\xBF\xBD";
    struct {
        std::string text;
        bool odd;
        std::string mended;
    } cases[] = {
        {"[\"\\ud83d\\ude00\", \"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"]", false, ""},
        {"[\"\\ud800\"]", true, "[\"\\uFFFD\"]"},
        {"[\"\\udc00x\"]", true, "[\"\\uFFFDx\"]"},
        {"[\"\\ud800\\u0041\"]", true, "[\"\\uFFFD\\u0041\"]"},
        {"[\"\\ud800\\ud800\\udc00\"]", true, "[\"\\uFFFD\\ud800\\udc00\"]"},
        {"[\"\\ud800\\n\"]", true, "[\"\\uFFFD\\n\"]"},
        {"[\"a\xff" "b\"]", true, "[\"a" + fffd + "b\"]"},
        {"[\"\xe2\x82\"]", true, "[\"" + fffd + "\"]"},
        {"[\"\xe2\x82" "x\xc3\"]", true, "[\"" + fffd + "x" + fffd + "\"]"},
        {"[\"\xed\xa0\x80\"]", true, "[\"" + fffd + fffd + fffd + "\"]"},
        // Overlong, and beyond U+10FFFF.
        {"[\"\xe0\x80\x80\"]", true, "[\"" + fffd + fffd + fffd + "\"]"},
        {"[\"\xf0\x80\x80\x80\"]", true, "[\"" + fffd + fffd + fffd + fffd + "\"]"},
        {"[\"\xf4\x90\x80\x80\"]", true, "[\"" + fffd + fffd + fffd + fffd + "\"]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scan_of(c.text, 2).scan.odd_text, c.odd) << c.text;
        // A row with nothing to mend leaves `mended` empty: its text must come back as it was.
        EXPECT_EQ(json_with_characters(c.text), c.odd ? c.mended : c.text) << c.text;
    }
}

} // namespace
