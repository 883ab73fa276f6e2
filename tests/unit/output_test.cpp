// The line-wrapping rule of the writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ground/output.h"
#include "test_streams.h"

namespace {

// Runs the writer on a fresh stream from column 0 and returns the text.
std::string written(const std::vector<std::string>& pieces)
{
    capture_output();
    for (const auto& piece : pieces)
        str_output(piece);
    return captured_output();
}

std::vector<std::string> repeat(const std::string& s, int n)
{
    return std::vector<std::string>(static_cast<std::size_t>(n), s);
}

TEST(Output, TwentyPiecesOfFourFillALineFromColumnZero)
{
    std::string line(80, 'a');
    EXPECT_EQ(written(repeat("aaaa", 20)), line);
    EXPECT_EQ(written(repeat("aaaa", 21)), line + "\naaaa");
}

TEST(Output, AfterANewlineOnlyNineteenFit)
{
    std::vector<std::string> pieces{"x\n"};
    auto more = repeat("aaaa", 20);
    pieces.insert(pieces.end(), more.begin(), more.end());
    EXPECT_EQ(written(pieces), "x\n" + std::string(76, 'a') + "\naaaa");
}

TEST(Output, ColumnAfterNewlineCountsTheNewline)
{
    struct Case {
        std::vector<std::string> pieces;
        std::size_t column;
    } cases[] = {
        {{"\n"}, 1},
        {{"abc", "\n"}, 1},
        {{"ab\ncd"}, 3},
        {{"abc"}, 3},
        {{"abc", "de"}, 5},
    };
    for (const auto& c : cases) {
        written(c.pieces);
        EXPECT_EQ(column, c.column) << c.pieces.size() << " pieces, first '" << c.pieces[0] << "'";
    }
}

TEST(Output, LongStringsAreWrittenWholeAndBrokenOnlyBefore)
{
    std::string long_piece(100, 'b');
    // The first string of a run never gets a break before it.
    EXPECT_EQ(written({long_piece}), long_piece);
    EXPECT_EQ(written({"a", long_piece}), "a\n" + long_piece);
    // Only the first line of a string decides about the break.
    EXPECT_EQ(written({std::string(70, 'a'), "bbbbbbbbbb\n" + long_piece}),
              std::string(70, 'a') + "bbbbbbbbbb\n" + long_piece);
    EXPECT_EQ(written({std::string(70, 'a'), "bbbbbbbbbbb\nc"}),
              std::string(70, 'a') + "\nbbbbbbbbbbb\nc");
}

TEST(Output, LeadingNewlineBreaksOnlyPastColumn80)
{
    EXPECT_EQ(written({std::string(80, 'a'), "\nb"}), std::string(80, 'a') + "\nb");
    EXPECT_EQ(written({std::string(81, 'a'), "\nb"}), std::string(81, 'a') + "\n\nb");
    // After a newline, a first line of 80 characters gets an empty line before it.
    EXPECT_EQ(written({"x\n", std::string(80, 'a')}), "x\n\n" + std::string(80, 'a'));
    EXPECT_EQ(written({"x\n", std::string(79, 'a')}), "x\n" + std::string(79, 'a'));
}

// Numbers and pieces composed in place break lines as the same texts
// written by str_output do, at every column and across the buffer's end,
// which a long enough run crosses more than once.
TEST(Output, PiecesComposedInPlaceBreakAsWrittenOnes)
{
    const std::size_t widths[] = {1, 47, 79, 80, 81};
    std::vector<std::string> pieces;
    for (long long i = 0; i < 40000; ++i) {
        pieces.push_back(std::to_string(i * i * (i % 3 == 0 ? -7919 : 1)));
        if (i % 7 == 0)
            pieces.push_back(std::string(widths[i % 5], 'w'));
    }
    std::string expected = written(pieces);

    capture_output();
    for (const auto& piece : pieces) {
        if (piece[0] == 'w') {
            char* at = piece_space(piece.size());
            piece.copy(at, piece.size());
            piece_done(piece.size());
        } else {
            i_output(std::stoll(piece));
        }
    }
    EXPECT_EQ(captured_output(), expected);
}

TEST(Output, Integers)
{
    capture_output();
    i_output(-12);
    i_output(0);
    i_output(345);
    EXPECT_EQ(captured_output(), "-120345");
}

} // namespace
