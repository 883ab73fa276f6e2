// Line-wrapping writer for every piece of generated text.
#include "driver/output.h"

#include <charconv>

std::FILE* f_out = nullptr;
std::size_t column = 0;

void str_output(std::string_view str)
{
    // A break is possible only when the whole string would not fit.
    if (column > 0 && column + str.size() > 80) {
        std::size_t first_line = str.find('\n');
        if (first_line == std::string_view::npos)
            first_line = str.size();
        if (column + first_line > 80) {
            putc_unlocked('\n', f_out);
            column = 0;
        }
    }
    // Pieces are short and many: each goes into the stream's buffer a
    // character at a time, without the locking and the calls of fwrite.
    std::size_t last_newline = std::string_view::npos;
    for (std::size_t i = 0; i < str.size(); ++i) {
        putc_unlocked(str[i], f_out);
        if (str[i] == '\n')
            last_newline = i;
    }
    // After a newline the column counts from 1: the newline itself is one.
    if (last_newline != std::string_view::npos)
        column = str.size() - last_newline;
    else
        column += str.size();
}

void i_output(long long i)
{
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, i).ptr;
    str_output(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}
