// The single writer of generated text, with its 80-column line breaking.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string_view>

// The generated program's stream; the scanner's copy stream is the same one.
// Everything written to it goes through out_text, str_output or i_output,
// which gather the text; flush_output hands it to the stream.
extern std::FILE* f_out;
// The writer's idea of the current output column (see str_output).
extern std::size_t column;

// Appends n characters to f_out as they are, outside the line wrapping:
// the column is left as it was.
void out_text(const char* s, std::size_t n);
// Writes the gathered text to f_out; needed before f_out is flushed or
// closed.
void flush_output();
// Appends `str` to f_out. A line break is inserted before it when the
// current line is not empty and the string's first line would run past
// column 80; a string is never broken inside.
void str_output(std::string_view str);
// Writes a signed integer in decimal through str_output.
void i_output(long long i);
