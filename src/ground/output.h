// The single writer of generated text, with its 80-column line breaking.
#pragma once
#include <cstddef>
#include <cstdio>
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
