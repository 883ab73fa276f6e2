// Line-wrapping writer for every piece of generated text.
#include "ground/output.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

std::FILE* f_out = nullptr;
std::size_t column = 0;

// Generated text comes in millions of pieces of a few characters; they are
// gathered here and handed to the stream in large blocks.
static std::vector<char> pending(1 << 16);
char* out_next = pending.data();
std::size_t out_room = pending.size();

// The pieces of one character written last that open operators, each
// completed by the next (as in .<=), from `start` to `end`, where the next
// piece begins while nothing else has been written; `start` is in column
// `col`, and `last` is the character before `end`.
namespace {
struct operator_pieces {
    char* start = nullptr;
    char* end = nullptr;
    std::size_t col = 0;
    char last = 0;
};
operator_pieces open_operator;
} // namespace

void note_operator_piece(char* at, std::size_t col)
{
    // A piece that completes the operator before it goes on from there.
    if (open_operator.end != at || !completes_operator(open_operator.last, *at)) {
        open_operator.start = at;
        open_operator.col = col;
    }
    open_operator.end = at + 1;
    open_operator.last = *at;
}

char* break_line(char* at, std::size_t written, char first, std::size_t& col)
{
    char* from = at;
    operator_pieces& open = open_operator;
    if (open.end == at && completes_operator(open.last, first)) {
        // The piece counts with the operator before it: where that one
        // begins the line there is no break at all.
        if (open.col == 0)
            return at;
        from = open.start;
        col = static_cast<std::size_t>(at - from);
        open.start = from + 1;
        open.end = at + 1;
        open.col = 0;
    } else {
        col = 0;
    }
    std::memmove(from + 1, from, static_cast<std::size_t>(at + written - from));
    *from = '\n';
    return at + 1;
}

void flush_output()
{
    std::size_t used = pending.size() - out_room;
    if (used > 0 && f_out != nullptr)
        std::fwrite(pending.data(), 1, used, f_out);
    out_next = pending.data();
    out_room = pending.size();
    open_operator = operator_pieces();
}

void flush_for_room()
{
    operator_pieces open = open_operator;
    if (open.end != out_next) {
        flush_output();
        return;
    }
    // Pieces that a break may yet go before stay; they begin in a column
    // above 0, so they are less than a line long. Those that begin a line
    // need only their record.
    std::size_t kept = open.col > 0 ? static_cast<std::size_t>(open.end - open.start) : 0;
    out_next -= kept;
    out_room += kept;
    flush_output();
    std::memmove(out_next, open.end - kept, kept);
    open.start = out_next;
    out_next += kept;
    out_room -= kept;
    open.end = out_next;
    open_operator = open;
}

void reset_output()
{
    f_out = nullptr;
    column = 0;
    // The buffer itself is kept: it has the same size in every run.
    out_next = pending.data();
    out_room = pending.size();
    open_operator = operator_pieces();
}

// Room for n more characters, unless n is more than the buffer holds.
static void make_room(std::size_t n)
{
    if (n > out_room)
        flush_for_room();
}

void out_text(const char* s, std::size_t n)
{
    make_room(n);
    if (n > out_room) {
        flush_output();
        std::fwrite(s, 1, n, f_out);
        return;
    }
    std::memcpy(out_next, s, n);
    out_next += n;
    out_room -= n;
}

void str_output_general(std::string_view str)
{
    // A break is possible only when the whole string would not fit.
    if (breaks_before(column, str.size()) && breaks_before(column, first_line_size(str))) {
        make_room(1);
        char* at = break_line(out_next, 0, str.empty() ? '\0' : str[0], column);
        out_room -= static_cast<std::size_t>(at - out_next);
        out_next = at;
    }
    make_room(str.size());
    if (str.size() > out_room) {
        // Longer than the whole buffer: written at once.
        flush_output();
        std::fwrite(str.data(), 1, str.size(), f_out);
        column = column_after(column, str, str.rfind('\n'));
        return;
    }
    str_output_fits(str);
}

void i_output(long long i)
{
    constexpr std::size_t longest = 20; // "-9223372036854775808"
    char* digits = piece_space(longest);
    // Most numbers are counts and positions, which convert faster in 32 bits.
    char* end = i >= 0 && i <= UINT32_MAX
                    ? put_decimal(digits, static_cast<std::uint32_t>(i))
                    : std::to_chars(digits, digits + longest, i).ptr;
    piece_done(static_cast<std::size_t>(end - digits));
}
