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

void flush_output()
{
    std::size_t used = pending.size() - out_room;
    if (used > 0 && f_out != nullptr)
        std::fwrite(pending.data(), 1, used, f_out);
    out_next = pending.data();
    out_room = pending.size();
}

void reset_output()
{
    f_out = nullptr;
    column = 0;
    // The buffer itself is kept: it has the same size in every run.
    out_next = pending.data();
    out_room = pending.size();
}

// Room for n more characters, unless n is more than the buffer holds.
static void make_room(std::size_t n)
{
    if (n > out_room)
        flush_output();
}

void out_text(const char* s, std::size_t n)
{
    make_room(n);
    if (n > out_room) {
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
        out_text("\n", 1);
        column = 0;
    }
    make_room(str.size());
    if (str.size() > out_room) {
        // Longer than the whole buffer: written at once.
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
