// Places in a document: the protocol's positions in each encoding, the
// check's byte columns, and where a position beyond its line or text goes.
#include <gtest/gtest.h>

#include <string>

#include "lsp/positions.h"

namespace {

// A line of characters of one, two, three and four bytes, then x.
const std::string text = "ab\r\n\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80x\nlast";

TEST(Positions, CharactersOfEachWidthInEachEncoding)
{
    auto lines = line_starts(text);
    ASSERT_EQ(lines, (std::vector<std::size_t>{0, 4, 15}));
    struct {
        position_encoding encoding;
        int x; // the character of x on line 1
    } cases[] = {{position_encoding::utf8, 9}, {position_encoding::utf16, 4}, {position_encoding::utf32, 3}};
    for (const auto& c : cases) {
        std::size_t x = 4 + 9;
        EXPECT_EQ(offset_of(text, lines, {1, c.x}, c.encoding), x);
        lsp_position p = position_at(text, lines, x, c.encoding);
        EXPECT_EQ(p.line, 1);
        EXPECT_EQ(p.character, c.x);
    }
    // Inside the emoji's two UTF-16 units: before it.
    EXPECT_EQ(offset_of(text, lines, {1, 3}, position_encoding::utf16), 4u + 5);
    EXPECT_EQ(position_at(text, lines, 4 + 5, position_encoding::utf16).character, 2);
}

TEST(Positions, BeyondTheLineOrTheText)
{
    auto lines = line_starts(text);
    // With the table of lines and, for a text being changed, without it.
    struct {
        lsp_position p;
        std::size_t offset;
    } cases[] = {
        // Past the end of a line: its end, before its CR LF.
        {{0, 99}, 2},
        {{1, 99}, 14},
        {{1, 4}, 13},
        {{2, 2}, 17},
        {{2, 99}, text.size()},
        {{7, 0}, text.size()},
        {{-1, 0}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(offset_of(text, lines, c.p, position_encoding::utf16), c.offset) << c.p.line << ":" << c.p.character;
        EXPECT_EQ(offset_in_text(text, c.p, position_encoding::utf16), c.offset) << c.p.line << ":" << c.p.character;
    }
    EXPECT_EQ(line_end(text, lines, 0), 2u);
    EXPECT_EQ(line_end(text, lines, 16), text.size());
}

TEST(Positions, TheChecksPlaces)
{
    auto lines = line_starts(text);
    EXPECT_EQ(offset_of_place(text, lines, {2, 10}), 4u + 9);
    EXPECT_EQ(offset_of_place(text, lines, {2, 0}), 4u);
    EXPECT_EQ(offset_of_place(text, lines, {0, 0}), 0u);
    EXPECT_EQ(offset_of_place(text, lines, {9, 1}), text.size());
    // The check counts no column for a byte-order mark.
    std::string marked = "\xEF\xBB\xBFvar y;";
    auto marked_lines = line_starts(marked);
    EXPECT_EQ(offset_of_place(marked, marked_lines, {1, 5}), 7u);
}

} // namespace
