// The single writer of generated text, with its 80-column line breaking.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

// The generated program's stream; the scanner's copy stream is the same one.
// Everything written to it goes through out_text, str_output, piece_output,
// piece_done, i_output or an output_cursor, which gather the text;
// flush_output hands it to the stream.
extern std::FILE* f_out;
// The writer's idea of the current output column (see str_output).
extern std::size_t column;

// Lines of generated text are at most this many characters long, unless a
// single piece is longer.
constexpr std::size_t line_width = 80;

// Whether a piece whose first line is `size` characters long goes after a
// line break when it is written at column `col`: when the line is not
// empty and the piece would run past its end. A piece is never broken
// inside. Every writer, and the cursor below, asks this.
constexpr bool breaks_before(std::size_t col, std::size_t size)
{
    // The common case, a piece that fits, is decided by the first test
    // alone, with a branch rather than both tests computed.
    return __builtin_expect(col + size > line_width, 0) && col > 0;
}

// GAUSS's operators of two characters: .* ./ .^ .' .< .> and == <= >= /=
// !=. A piece of one character that begins one of them, written directly
// before a piece whose first character completes it, counts with that
// piece as one for the line breaks, so that no break falls inside the
// operator: the break goes before the first character, or, where that one
// begins the line, nowhere. Every writer notes its pieces of one character
// (note_piece) and places every break with break_line.
constexpr bool opens_operator(char c)
{
    // One test of a bit for each of the characters from '!' to '>', which
    // the writers ask of nearly every piece they write.
    constexpr std::uint32_t openers = 1u << ('.' - '!') | 1u << ('=' - '!') | 1u << ('<' - '!') |
                                      1u << ('>' - '!') | 1u << ('/' - '!') | 1u << ('!' - '!');
    auto bit = static_cast<unsigned>(static_cast<unsigned char>(c)) - static_cast<unsigned>('!');
    return bit < 32 && (openers >> bit & 1) != 0;
}
constexpr bool completes_operator(char open, char c)
{
    if (open == '.')
        return c == '*' || c == '/' || c == '^' || c == '\'' || c == '<' || c == '>';
    return c == '=';
}

// A piece of one character that opens an operator was written at `at`, in
// column `col`.
void note_operator_piece(char* at, std::size_t col);
// The piece of `size` characters just written at `at`, from column `col`.
inline void note_piece(char* at, std::size_t size, std::size_t col)
{
    if (size == 1 && opens_operator(*at))
        note_operator_piece(at, col);
}
// A line break for the piece that begins at `at`, whose first `written`
// characters are there already and whose first character is `first`,
// where breaks_before says so from column `col`. The break goes in before
// the piece, or before the pieces of one character it counts with (see
// opens_operator); there must be room for it after the piece. Returns
// where the piece begins now, and sets `col` to the column there.
char* break_line(char* at, std::size_t written, char first, std::size_t& col);

// The length of the first line of `s`: all of it when it holds no newline.
inline std::size_t first_line_size(std::string_view s)
{
    std::size_t newline = s.find('\n');
    return newline == std::string_view::npos ? s.size() : newline;
}

// Appends n characters to f_out as they are, outside the line wrapping:
// the column is left as it was.
void out_text(const char* s, std::size_t n);
// Writes the gathered text to f_out; needed before f_out is flushed or
// closed.
void flush_output();
// The same to make room for what follows: the pieces that the next one may
// still count with for a line break stay, moved to the buffer's start.
void flush_for_room();
// Puts the writer back as a new run finds it: no stream, column 0, the
// buffer empty (what it gathered is dropped, not written).
void reset_output();
// The gathered text: out_room characters are free in the buffer at out_next.
extern char* out_next;
extern std::size_t out_room;

// The column after `str` written at column `col`, given the position of
// its last newline (npos for none).
inline std::size_t column_after(std::size_t col, std::string_view str, std::size_t last_newline)
{
    // After a newline the column counts from 1: the newline itself is one.
    return last_newline != std::string_view::npos ? str.size() - last_newline : col + str.size();
}

// Copies `str` to `out` and returns the column after it, starting from
// column `col`.
inline std::size_t copy_text(char* out, std::string_view str, std::size_t col)
{
    // Copied and searched for its last newline in one pass.
    std::size_t last_newline = std::string_view::npos;
    for (std::size_t i = 0; i < str.size(); ++i) {
        out[i] = str[i];
        if (str[i] == '\n')
            last_newline = i;
    }
    return column_after(col, str, last_newline);
}

// Appends `str`, which fits in the buffer and needs no line break before it.
inline void str_output_fits(std::string_view str)
{
    // Through a local pointer, whose stores cannot change the globals.
    char* out = out_next;
    std::size_t col = column;
    out_next = out + str.size();
    out_room -= str.size();
    column = copy_text(out, str, col);
    note_piece(out, str.size(), col);
}

// str_output for every case: line breaks and full buffers.
void str_output_general(std::string_view str);

// Appends `str` to f_out, after a line break when breaks_before says so
// for its first line. Most pieces are short and fit on the line: they
// take the short way.
inline void str_output(std::string_view str)
{
    // A string that needs no break as a whole needs none for its first line.
    if (!breaks_before(column, str.size()) && str.size() <= out_room)
        str_output_fits(str);
    else
        str_output_general(str);
}

// str_output for a piece known to hold no newline: a token of an
// expression, a variable reference, a number.
inline void piece_output(std::string_view str)
{
    std::size_t at = column, room = out_room;
    if (!breaks_before(at, str.size()) && str.size() <= room) {
        // The globals are set first: as far as the compiler knows, a store
        // of a character could change them, and they would be read again.
        char* out = out_next;
        out_next = out + str.size();
        out_room = room - str.size();
        column = at + str.size();
        for (std::size_t i = 0; i < str.size(); ++i)
            out[i] = str[i];
        note_piece(out, str.size(), at);
    } else {
        str_output_general(str);
    }
}

// A piece composed in place, without a copy: piece_space(n) returns room
// for up to n characters at out_next (n far below the buffer's size), and
// piece_done(size) takes the `size` characters written there, which hold
// no newline, as piece_output takes a piece.
inline char* piece_space(std::size_t n)
{
    // One more for the newline that piece_done may put in front.
    if (out_room <= n)
        flush_for_room();
    return out_next;
}

inline void piece_done(std::size_t size)
{
    char* out = out_next;
    if (breaks_before(column, size)) {
        char* moved = break_line(out, size, *out, column);
        out_room -= static_cast<std::size_t>(moved - out);
        out = moved;
    }
    out_next = out + size;
    out_room -= size;
    note_piece(out, size, column);
    column += size;
}

// Writes a signed integer in decimal as one piece.
void i_output(long long i);

// The number of decimal digits of n.
inline std::size_t decimal_width(std::uint32_t n)
{
    static constexpr std::uint32_t powers[] = {1,      10,      100,      1000,      10000,
                                               100000, 1000000, 10000000, 100000000, 1000000000};
    // n's bits times log10(2) gives the digits or one less; n | 1 keeps 0 at one digit
    // and differs from n only for even n, which no power of 10 above 1 follows.
    auto bits = static_cast<unsigned>(32 - __builtin_clz(n | 1));
    unsigned guess = bits * 1233 >> 12;
    return guess + ((n | 1) >= powers[guess] ? 1 : 0);
}

// Writes n in decimal at `at`, where there is room for it, two digits a step;
// returns the end.
inline char* put_decimal(char* at, std::uint32_t n)
{
    static constexpr char pairs[] = "00010203040506070809101112131415161718192021222324"
                                    "25262728293031323334353637383940414243444546474849"
                                    "50515253545556575859606162636465666768697071727374"
                                    "75767778798081828384858687888990919293949596979899";
    char* end = at + decimal_width(n);
    char* p = end;
    while (n >= 100) {
        unsigned pair = n % 100 * 2;
        n /= 100;
        p -= 2;
        p[0] = pairs[pair];
        p[1] = pairs[pair + 1];
    }
    if (n >= 10) {
        p[-2] = pairs[n * 2];
        p[-1] = pairs[n * 2 + 1];
    } else {
        p[-1] = static_cast<char>('0' + n);
    }
    return end;
}

// Some copies move a block of fixed size, which is faster than a copy of
// the exact size: a run of pieces (see output_cursor::put_run) and the
// digits of a decimal_count. The source must have the whole block
// readable; the cursor reserves it at the destination.
constexpr std::size_t run_block = 32;
constexpr std::size_t count_block = 16;
static_assert(run_block % 4 == 0, "a run's block is whole 32-bit words");

// A count kept as its decimal text, which counting up changes in place:
// for numbers written one after another, such as the entries of a matrix.
struct decimal_count {
    // The digits and room for the block copied from them; a count stays
    // far below the 10^15 that would fill it.
    char digits[count_block] = {'0'};
    std::size_t width = 1;

    // Adds `step`, 0 or 1.
    void add(std::uint32_t step)
    {
        digits[width - 1] = static_cast<char>(digits[width - 1] + step);
        if (digits[width - 1] > '9')
            carry();
    }
    void carry()
    {
        std::size_t i = width - 1;
        while (digits[i] > '9') {
            digits[i] = '0';
            if (i == 0) {
                // All nines became zeros: one more digit in front.
                for (std::size_t k = width; k > 0; --k)
                    digits[k] = digits[k - 1];
                digits[0] = '1';
                ++width;
                return;
            }
            ++digits[--i];
        }
    }
};

// The writer's state taken into a local record, for a writer of many short
// pieces in a row (the residual procedures, the incidence matrix), which a
// compiler can then keep in registers: made from the globals, it takes
// their place until `done` gives it back, and nothing else writes between
// (`resume` takes it again after others have written). Every operation
// reserves its own room and breaks lines as str_output does for the same
// text.
struct output_cursor {
    char* next = out_next;
    char* end = out_next + out_room;
    std::size_t col = column;

    // A piece longer than this goes through piece_output.
    static constexpr std::size_t short_piece = 64;
    static_assert(short_piece < line_width && run_block <= short_piece,
                  "the cursor's own pieces and runs are shorter than a line");

    // Tells the compiler that a piece is one of the cursor's own, as the
    // callers guarantee: a piece shorter than a line that runs past its end
    // cannot start it, so breaks_before needs no test of an empty line.
    static void short_piece_size(std::size_t size)
    {
        if (size > short_piece)
            __builtin_unreachable();
    }

    void done()
    {
        out_next = next;
        out_room = static_cast<std::size_t>(end - next);
        column = col;
    }
    void resume()
    {
        next = out_next;
        end = next + out_room;
        col = column;
    }
    // Room for n more characters, n far below the buffer's size.
    void reserve(std::size_t n)
    {
        if (static_cast<std::size_t>(end - next) < n)
            refill();
    }
    void refill()
    {
        done();
        flush_for_room();
        resume();
    }
    // Where a piece of `size` characters, none a newline, that begins with
    // `first` goes, after a line break when breaks_before says so. Room for
    // the piece and the break must be reserved; the caller notes the piece.
    char* piece(std::size_t size, char first)
    {
        short_piece_size(size);
        if (breaks_before(col, size))
            next = break_line(next, 0, first, col);
        char* at = next;
        next += size;
        col += size;
        return at;
    }
    // A piece without a newline of at most short_piece characters.
    void put(std::string_view s)
    {
        reserve(s.size() + 1);
        char* at = piece(s.size(), s.empty() ? '\0' : s[0]);
        for (std::size_t i = 0; i < s.size(); ++i)
            at[i] = s[i];
        note_piece(at, s.size(), col - s.size());
    }
    // A piece of any length without a newline.
    void put_piece(std::string_view s)
    {
        if (s.size() > short_piece) {
            done();
            piece_output(s);
            resume();
            return;
        }
        put(s);
    }
    // A piece composed in place: compose(n) returns where up to n
    // characters (n at most short_piece), none a newline, may be written,
    // and composed(piece_end) takes those written up to piece_end as one
    // piece.
    char* compose(std::size_t n)
    {
        reserve(n + 1);
        return next;
    }
    void composed(char* piece_end)
    {
        auto size = static_cast<std::size_t>(piece_end - next);
        short_piece_size(size);
        if (breaks_before(col, size))
            next = break_line(next, size, *next, col);
        note_piece(next, size, col);
        next += size;
        col += size;
    }
    // n in decimal, as one piece.
    void put_number(std::uint32_t n)
    {
        char* at = compose(10);
        composed(put_decimal(at, n));
    }
    // A run of `size` pieces' characters in a row, none a newline, at
    // `bytes`, from where run_block characters are readable; size is at
    // most run_block. When the run fits on the line, so does each of its
    // pieces, and it is copied whole in one block (what is copied past its
    // end is written over later). Otherwise nothing is written and false
    // returned: the pieces must go one by one, as a break may fall between
    // them. So they go, too, when the last may open an operator, which only
    // a piece written on its own is noted as.
    bool put_run(const char* bytes, std::size_t size)
    {
        short_piece_size(size);
        if (breaks_before(col, size) || opens_operator(bytes[size - 1]))
            return false;
        reserve(run_block);
        std::memcpy(next, bytes, run_block);
        next += size;
        col += size;
        return true;
    }
    // An entry of a matrix of counts: " " and the count when `marked`, or
    // else " 0", written as str_output writes " " and the digits (two
    // pieces) or " 0" (one).
    void put_count_entry(const decimal_count& count, bool marked)
    {
        // A break, " ", a break and the digits copied in a block.
        reserve(3 + count_block);
        short_piece_size(1 + count.width);
        if (breaks_before(col, 1 + count.width)) {
            // Near the end of the line, where either piece may break it.
            if (marked) {
                put(" ");
                std::memcpy(piece(count.width, count.digits[0]), count.digits, count.width);
            } else {
                put(" 0");
            }
            return;
        }
        // No piece can break the line: " " and the count go in for every
        // entry and are kept as far as the entry goes, so that no branch
        // depends on the marks, which follow no pattern.
        char* at = next;
        at[0] = ' ';
        std::memcpy(at + 1, count.digits, count_block);
        at[1] = marked ? at[1] : '0';
        std::size_t size = marked ? 1 + count.width : 2;
        next += size;
        col += size;
    }
    // A short text that may hold newlines, as str_output writes it.
    void put_lines(std::string_view s)
    {
        reserve(s.size() + 1);
        if (breaks_before(col, first_line_size(s)))
            next = break_line(next, 0, s.empty() ? '\0' : s[0], col);
        col = copy_text(next, s, col);
        next += s.size();
    }
};
