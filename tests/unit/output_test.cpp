// The line-wrapping rule of the writer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ground/output.h"

namespace {

// Runs the writer on a fresh stream from column 0 and returns the text.
std::string written(const std::vector<std::string>& pieces)
{
    char* data = nullptr;
    std::size_t size = 0;
    f_out = open_memstream(&data, &size);
    column = 0;
    for (const auto& piece : pieces)
        str_output(piece);
    flush_output();
    std::fclose(f_out);
    f_out = nullptr;
    std::string result(data, size);
    std::free(data);
    return result;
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

TEST(Output, Integers)
{
    char* data = nullptr;
    std::size_t size = 0;
    f_out = open_memstream(&data, &size);
    column = 0;
    i_output(-12);
    i_output(0);
    i_output(345);
    flush_output();
    std::fclose(f_out);
    f_out = nullptr;
    EXPECT_EQ(std::string(data, size), "-120345");
    std::free(data);
}

} // namespace
