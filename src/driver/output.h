// The single writer of generated text, with its 80-column line breaking.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string_view>

// The generated program's stream; the scanner's copy stream is the same one.
extern std::FILE* f_out;
// The writer's idea of the current output column (see str_output).
extern std::size_t column;

// Appends `str` to f_out. A line break is inserted before it when the
// current line is not empty and the string's first line would run past
// column 80; a string is never broken inside.
void str_output(std::string_view str);
// Writes a signed integer in decimal through str_output.
void i_output(long long i);
