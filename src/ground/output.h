// The single writer of generated text, with its 80-column line breaking.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

// The generated program's stream; the scanner's copy stream is the same one.
// Everything written to it goes through out_text, str_output, piece_output,
// piece_done or i_output, which gather the text; flush_output hands it to
// the stream.
extern std::FILE* f_out;
// The writer's idea of the current output column (see str_output).
extern std::size_t column;

// Appends n characters to f_out as they are, outside the line wrapping:
// the column is left as it was.
void out_text(const char* s, std::size_t n);
// Writes the gathered text to f_out; needed before f_out is flushed or
// closed.
void flush_output();
// The gathered text: out_room characters are free in the buffer at out_next.
extern char* out_next;
extern std::size_t out_room;

// Appends `str`, which fits in the buffer and needs no line break before it.
inline void str_output_fits(std::string_view str)
{
    // Copied and searched for its last newline in one pass, through a
    // local pointer, whose stores cannot change the globals.
    char* out = out_next;
    std::size_t last_newline = std::string_view::npos;
    for (std::size_t i = 0; i < str.size(); ++i) {
        out[i] = str[i];
        if (str[i] == '\n')
            last_newline = i;
    }
    out_next = out + str.size();
    out_room -= str.size();
    // After a newline the column counts from 1: the newline itself is one.
    if (last_newline != std::string_view::npos)
        column = str.size() - last_newline;
    else
        column += str.size();
}

// str_output for every case: line breaks and full buffers.
void str_output_general(std::string_view str);

// Appends `str` to f_out. A line break is inserted before it when the
// current line is not empty and the string's first line would run past
// column 80; a string is never broken inside. Most pieces are short and
// fit on the line: they take the short way.
inline void str_output(std::string_view str)
{
    if (column + str.size() <= 80 && str.size() <= out_room)
        str_output_fits(str);
    else
        str_output_general(str);
}

// str_output for a piece known to hold no newline: a token of an
// expression, a variable reference, a number.
inline void piece_output(std::string_view str)
{
    std::size_t at = column, room = out_room;
    if (at + str.size() <= 80 && str.size() <= room) {
        // The globals are set first: as far as the compiler knows, a store
        // of a character could change them, and they would be read again.
        char* out = out_next;
        out_next = out + str.size();
        out_room = room - str.size();
        column = at + str.size();
        for (std::size_t i = 0; i < str.size(); ++i)
            out[i] = str[i];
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
        flush_output();
    return out_next;
}

inline void piece_done(std::size_t size)
{
    char* out = out_next;
    if (column > 0 && column + size > 80) {
        // The piece starts the next line.
        for (std::size_t i = size; i > 0; --i)
            out[i] = out[i - 1];
        *out++ = '\n';
        --out_room;
        column = 0;
    }
    out_next = out + size;
    out_room -= size;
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

// The writer's state taken into a local record, for a writer of many short
// pieces in a row (the residual procedures, the incidence matrix), which a
// compiler can then keep in registers: made from the globals, it takes
// their place until `done` gives it back, and nothing else writes between.
// Its pieces break lines as piece_output and str_output do.
struct output_cursor {
    char* next = out_next;
    char* end = out_next + out_room;
    std::size_t col = column;

    // Room for n more characters, n far below the buffer's size.
    void reserve(std::size_t n)
    {
        if (static_cast<std::size_t>(end - next) < n)
            refill();
    }
    void refill()
    {
        done();
        flush_output();
        next = out_next;
        end = next + out_room;
    }
    void done()
    {
        out_next = next;
        out_room = static_cast<std::size_t>(end - next);
        column = col;
    }
    // Where a piece of `size` characters, none a newline, goes: after a
    // line break when the line is not empty and the piece would run past
    // column 80. Room for the piece and the break must be reserved.
    char* piece(std::size_t size)
    {
        if (col > 0 && col + size > 80) {
            *next++ = '\n';
            col = 0;
        }
        char* at = next;
        next += size;
        col += size;
        return at;
    }
    // The same for a piece of `size` characters already composed at next.
    void composed(std::size_t size)
    {
        if (col > 0 && col + size > 80) {
            std::memmove(next + 1, next, size);
            *next++ = '\n';
            col = 0;
        }
        next += size;
        col += size;
    }
    // A short piece, with room reserved for it and a break.
    void put(std::string_view s)
    {
        char* at = piece(s.size());
        for (std::size_t i = 0; i < s.size(); ++i)
            at[i] = s[i];
    }
    // A short text with newlines, as str_output writes it; it reserves its room.
    void put_lines(std::string_view s)
    {
        reserve(s.size() + 1);
        std::size_t first_line = s.find('\n');
        if (col > 0 && col + first_line > 80) {
            *next++ = '\n';
            col = 0;
        }
        for (std::size_t i = 0; i < s.size(); ++i)
            next[i] = s[i];
        next += s.size();
        col = s.size() - s.rfind('\n');
    }
};
