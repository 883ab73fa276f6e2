// The incidence table as bits: marks, growth at both ends, and numbers.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ground/output.h"
#include "symbols/incidence.h"
#include "test_streams.h"

namespace {

// The same table as one int per entry, numbered by a walk row by row.
struct plain_table {
    std::size_t columns;
    std::vector<std::vector<int>> rows;

    std::vector<std::vector<int>> numbers() const
    {
        std::vector<std::vector<int>> numbered = rows;
        int running = 1;
        for (auto& r : numbered)
            for (int& entry : r)
                entry = entry != 0 ? running++ : 0;
        return numbered;
    }
};

void expect_same_numbers(const plain_table& plain)
{
    number_incidence();
    auto numbers = plain.numbers();
    ASSERT_EQ(incidence.rows, numbers.size());
    for (std::size_t r = 0; r < numbers.size(); ++r)
        for (std::size_t c = 0; c < plain.columns; ++c)
            ASSERT_EQ(incidence_number(static_cast<long long>(r), static_cast<long long>(c)),
                      static_cast<std::uint32_t>(numbers[r][c]))
                << "row " << r << " column " << c << " of " << plain.columns;
}

TEST(IncidenceTable, NumbersRunRowByRowAcrossWordBoundaries)
{
    // Rows of 70 columns: the second row starts inside the first word's
    // successor, and the marks sit on both sides of each word boundary.
    incidence_start(3, 70);
    plain_table plain{70, std::vector<std::vector<int>>(3, std::vector<int>(70, 0))};
    const std::pair<int, int> marks[] = {{0, 0},  {0, 63}, {0, 64}, {0, 69}, {1, 0},
                                         {1, 57}, {1, 58}, {2, 59}, {2, 69}};
    for (auto [r, c] : marks) {
        incidence_mark(r, c);
        plain.rows[r][c] = 1;
    }
    expect_same_numbers(plain);
    EXPECT_EQ(incidence_number(1, 58), 7u); // bit 128, the first of the third word
    EXPECT_EQ(incidence_number(2, 69), 9u); // the last bit of the table
    // Outside the table there is no number.
    EXPECT_EQ(incidence_number(-1, 0), 0u);
    EXPECT_EQ(incidence_number(3, 0), 0u);
    EXPECT_EQ(incidence_number(0, 70), 0u);
    EXPECT_EQ(incidence_number(0, -1), 0u);
}

TEST(IncidenceTable, GrowsAtBothEndsAsAPlainTableWould)
{
    // Widths below, at and above a word, so that rows added in front move
    // the marks by whole words, by part of a word and by both.
    for (std::size_t columns : {1u, 3u, 63u, 64u, 65u, 130u}) {
        std::mt19937 random(static_cast<unsigned>(columns));
        incidence_start(1, columns);
        plain_table plain{columns, {std::vector<int>(columns, 0)}};
        for (int step = 0; step < 60; ++step) {
            unsigned choice = random() % 10;
            if (choice == 0) {
                unsigned n = 1 + random() % 3;
                incidence_add_front(n);
                plain.rows.insert(plain.rows.begin(), n, std::vector<int>(columns, 0));
            } else if (choice == 1) {
                unsigned n = 1 + random() % 3;
                incidence_add_back(n);
                plain.rows.insert(plain.rows.end(), n, std::vector<int>(columns, 0));
            } else {
                std::size_t r = random() % plain.rows.size();
                std::size_t c = random() % columns;
                incidence_mark(r, c);
                plain.rows[r][c] = 1;
            }
        }
        for (std::size_t r = 0; r < plain.rows.size(); ++r)
            for (std::size_t c = 0; c < columns; ++c)
                ASSERT_EQ(incidence_marked(r, c), plain.rows[r][c] != 0)
                    << "row " << r << " column " << c << " of " << columns;
        expect_same_numbers(plain);
    }
}

// The matrix as the program writes it: numbers of every width, counted
// across rows, and lines broken before a piece that would pass column 80,
// where " " and a number are two pieces and " 0" is one.
TEST(IncidenceTable, TheWrittenMatrixBreaksLinesAsItsPiecesDo)
{
    const int n = 1200;
    // The current period of every variable, and leads and lags in no
    // regular pattern, so that entries meet the line's end at every column.
    auto marked = [](int row, int column) {
        return row == 1 || (column * 7919 + row * 104729) % 13 < 6;
    };
    // Names whose order is their number's, as the columns go.
    auto name = [](int c) { return "y" + std::to_string(10000 + c); };
    std::string model = "var";
    for (int c = 0; c < n; ++c)
        model += " " + name(c);
    model += ";\nmodel;\n";
    for (int c = 0; c < n; ++c) {
        std::string y = name(c);
        model += y + " = 1" + (marked(0, c) ? " + " + y + "(-1)" : "") +
                 (marked(2, c) ? " + " + y + "(+1)" : "") + ";\n";
    }
    model += "end;\n";
    std::string program = translate(model).program;
    std::size_t begin = program.find("let _iy = ");
    std::size_t end = program.find("_ykmin");
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);

    // The same pieces through the writer, after a newline as there.
    capture_output();
    str_output("\n");
    int number = 0;
    for (int r = 0; r < 3; ++r) {
        str_output(r == 0 ? "let _iy = " : "let temp =");
        for (int c = 0; c < n; ++c) {
            if (marked(r, c)) {
                str_output(" ");
                str_output(std::to_string(++number));
            } else {
                str_output(" 0");
            }
        }
        str_output(";\n");
        str_output(r == 0 ? "_iy = _iy';\n" : "_iy = _iy | (temp');\n");
    }
    EXPECT_EQ("\n" + program.substr(begin, end - begin), captured_output());
}

} // namespace
