// The line-wrapping rule of the writer, and every way of writing held to
// it: each writes the bytes that str_output writes for the same text.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "codegen/equation_writer.h"
#include "ground/output.h"
#include "symbols/held_model.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"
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

// A piece of one character that opens an operator of two characters counts
// with the piece after it that completes the operator as one piece.
TEST(Output, TwoCharacterOperatorsAreNeverCut)
{
    std::string a78(78, 'a'), a79(79, 'a'), a80(80, 'a'), b85(85, 'b');
    struct Case {
        std::vector<std::string> pieces;
        std::string expected;
    } cases[] = {
        {{a79, ".", "^", "x"}, a79 + "\n.^x"},
        {{a79, ".", "'"}, a79 + "\n.'"},
        {{a79, "=", "="}, a79 + "\n=="},
        {{a79, "!", "=", "x"}, a79 + "\n!=x"},
        // Pieces that complete each other in a row go together.
        {{a78, ".", "<", "="}, a78 + "\n.<="},
        {{a79, ".", "<"}, a79 + "\n.<"},
        // Where the first begins the line, no break at all.
        {{a80, ".", "^" + b85}, a80 + "\n.^" + b85},
        // No operator: the break falls as always.
        {{a79, ".", "+"}, a79 + ".\n+"},
        {{a79, ".", "="}, a79 + ".\n="},
        {{a79, "=", "*"}, a79 + "=\n*"},
        {{a79, "<", ">"}, a79 + "<\n>"},
        {{a79, "*", "/", "="}, a79 + "*\n/="},
        {{a78, ".", "x", "^"}, a78 + ".x\n^"},
        // A piece that ends with the operator's first character but is
        // longer than it: a number.
        {{a78, "1.", "^"}, a78 + "1.\n^"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(written(c.pieces), c.expected) << c.pieces[1] << c.pieces[2];

    // Text copied between the two is no piece, and the operator is cut.
    capture_output();
    str_output(a79);
    str_output(".");
    out_text("/*c*/", 5);
    str_output("^");
    EXPECT_EQ(captured_output(), a79 + "./*c*/\n^");
}

// The operator's first character at the end of the buffer, at every place
// near it, through str_output and through the cursor: a break still goes
// before it.
TEST(Output, TwoCharacterOperatorsAreNotCutAcrossTheBuffer)
{
    for (std::size_t p = 65536 - 200; p < 65536 + 40; ++p) {
        std::string before(p, 'b');
        before += '\n';
        std::string expected = before + std::string(78, 'a') + "\n.^";
        EXPECT_EQ(written({before, std::string(78, 'a'), ".", "^"}), expected) << p;

        capture_output();
        str_output(before);
        equation_writer writer;
        writer.out.put_piece(std::string(78, 'a'));
        writer.out.put(".");
        writer.out.put("^");
        writer.out.done();
        EXPECT_EQ(captured_output(), expected) << "cursor " << p;
    }
}

TEST(Output, Integers)
{
    capture_output();
    i_output(-12);
    i_output(0);
    i_output(345);
    EXPECT_EQ(captured_output(), "-120345");
}

// A way of writing a text other than str_output, and the pieces that
// str_output is given for the same text. The residual writer's cursor
// stands for any cursor; a way that writes through the globals runs with
// the cursor given back.
struct way {
    std::string name;
    std::vector<std::string> plain;
    std::function<void(equation_writer&)> write;
    bool through_globals = false;
};

void run_way(const way& w, equation_writer& writer)
{
    if (w.through_globals) {
        writer.out.done();
        w.write(writer);
        writer.out.resume();
    } else {
        w.write(writer);
    }
}

// A held run of `pieces`, with the block the cursor copies readable.
way run_way_of(const std::vector<std::string>& pieces)
{
    std::array<char, run_block> bytes{};
    std::size_t size = 0;
    std::uint32_t starts = 0;
    for (const auto& piece : pieces) {
        if (size > 0)
            starts |= 1u << (size - 1);
        piece.copy(bytes.data() + size, piece.size());
        size += piece.size();
    }
    std::string name = "run";
    for (const auto& piece : pieces)
        name += " '" + piece + "'";
    return {name, pieces, [bytes, size, starts](equation_writer& w) {
                w.run(held::run{bytes.data(), size, starts});
            }};
}

// A variable reference as the residual writer writes it in _ff
// (flag_steady 0) or _fff.
way reference_way(const std::string& text, int flag_steady, int endo_exo, int nbr, int lead_lag)
{
    return {"reference " + text, {text}, [=](equation_writer& w) {
                w.flag_steady = flag_steady;
                w.variable(endo_exo, nbr, lead_lag);
            }};
}

// Leads and lags for the variable references below: an exogenous variable
// at lead/lag ll is written at offset 2 + ll - 1, a recursive one at 1 + ll - 1.
class Writers : public testing::Test {
protected:
    void SetUp() override
    {
        y_max_lag = 1;
        x_max_lag = 2;
        z_max_lag = 1;
    }

    static std::vector<way> ways()
    {
        std::string long_piece(70, 'p');
        decimal_count count;
        for (int i = 0; i < 123; ++i)
            count.add(1);
        return {
            {"piece_output", {"abcde"}, [](equation_writer&) { piece_output("abcde"); }, true},
            {"long piece_output", {long_piece},
             [long_piece](equation_writer&) { piece_output(long_piece); }, true},
            {"piece_space", {"abc"},
             [](equation_writer&) {
                 char* at = piece_space(3);
                 std::string("abc").copy(at, 3);
                 piece_done(3);
             },
             true},
            {"i_output", {"7"}, [](equation_writer&) { i_output(7); }, true},
            {"negative i_output", {"-12345"}, [](equation_writer&) { i_output(-12345); }, true},
            {"wide i_output", {"4294967296"}, [](equation_writer&) { i_output(4294967296LL); }, true},
            {"put", {"z["}, [](equation_writer& w) { w.out.put("z["); }},
            {"long put_piece", {long_piece},
             [long_piece](equation_writer& w) { w.out.put_piece(long_piece); }},
            {"composed", {"abcd"},
             [](equation_writer& w) {
                 char* at = w.out.compose(4);
                 std::string("abcd").copy(at, 4);
                 w.out.composed(at + 4);
             }},
            {"put_number", {"12345"}, [](equation_writer& w) { w.out.put_number(12345); }},
            run_way_of({"a", "*", "b", "+", "c"}),
            run_way_of({"exp(", "x", ")"}),
            // Operators of two characters, begun in one way and ended in
            // the next.
            run_way_of({"a", "."}),
            run_way_of({".", "^", "b"}),
            run_way_of({"=", "=", "<"}),
            {"put of '.'", {"."}, [](equation_writer& w) { w.out.put("."); }},
            {"text of '='", {"="}, [](equation_writer& w) { w.text("="); }},
            {"piece_output of '*'", {"*"}, [](equation_writer&) { piece_output("*"); }, true},
            {"text", {"exp("}, [](equation_writer& w) { w.text("exp("); }},
            {"equation", {"z[", "1", "] = "},
             [](equation_writer& w) {
                 w.k = 1;
                 w.open = false;
                 w.equation(false);
             }},
            reference_way("y[3]", 1, KIND_ENDO, 2, 0),
            reference_way("_exe[5]", 1, KIND_EXO, 4, -1),
            reference_way("_ex[_it-1,3]", 0, KIND_EXO, 2, -2),
            reference_way("_ex[_it+11,3]", 0, KIND_EXO, 2, 10),
            reference_way("_recur[_it,2]", 0, KIND_RECUR, 1, 0),
            {"put_lines", {";\n"}, [](equation_writer& w) { w.out.put_lines(";\n"); }},
            {"put_lines of lines", {"abcdefg\nhi\njk"},
             [](equation_writer& w) { w.out.put_lines("abcdefg\nhi\njk"); }},
            {"marked entry", {" ", "123"},
             [count](equation_writer& w) { w.out.put_count_entry(count, true); }},
            {"unmarked entry", {" 0"},
             [count](equation_writer& w) { w.out.put_count_entry(count, false); }},
        };
    }
};

struct written_text {
    std::string bytes;
    std::size_t column;
};

// From column `at` (reached with one piece, so it may lie past 80), what
// `write` writes and the column after it.
written_text written_from(std::size_t at, const std::function<void()>& write)
{
    capture_output();
    str_output(std::string(at, '.'));
    write();
    std::size_t after = column;
    return {captured_output(), after};
}

// Each way at the start of a line, at every column where one of its pieces
// meets the end of the line, and past the end after a long piece.
TEST_F(Writers, EachWayBreaksLinesAsThePlainWriter)
{
    std::vector<std::size_t> columns{0, 90};
    for (std::size_t at = 60; at <= 82; ++at)
        columns.push_back(at);
    for (const way& w : ways()) {
        for (std::size_t at : columns) {
            written_text expected = written_from(at, [&w] {
                for (const auto& piece : w.plain)
                    str_output(piece);
            });
            written_text got = written_from(at, [&w] {
                equation_writer writer;
                run_way(w, writer);
                writer.out.done();
            });
            EXPECT_EQ(got.bytes, expected.bytes) << w.name << " from column " << at;
            EXPECT_EQ(got.column, expected.column) << w.name << " from column " << at;
        }
    }
}

// The ways one after another through one cursor, in a random order, across
// the buffer's end many times: where one leaves the line, the next goes on.
TEST_F(Writers, WaysInARowWriteWhatThePlainWriterWrites)
{
    std::vector<way> all = ways();
    std::mt19937 pick(20240611);
    std::vector<std::size_t> order(40000);
    for (auto& i : order)
        i = pick() % all.size();

    capture_output();
    for (std::size_t i : order)
        for (const auto& piece : all[i].plain)
            str_output(piece);
    std::string expected = captured_output();

    capture_output();
    equation_writer writer;
    for (std::size_t i : order)
        run_way(all[i], writer);
    writer.out.done();
    EXPECT_EQ(captured_output(), expected);
}

} // namespace
