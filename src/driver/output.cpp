// Line-wrapping writer for every piece of generated text.
#include "driver/output.h"

#include <string>

std::FILE* f_out = nullptr;
std::size_t column = 0;

void str_output(std::string_view str)
{
    std::size_t first_newline = str.find('\n');
    std::size_t first_line =
        first_newline == std::string_view::npos ? str.size() : first_newline;

    if (column > 0 && column + first_line > 80) {
        std::fputc('\n', f_out);
        column = 0;
    }
    std::fwrite(str.data(), 1, str.size(), f_out);

    // After a newline the column counts from 1: the newline itself is one.
    std::size_t last_newline = str.rfind('\n');
    if (last_newline != std::string_view::npos)
        column = str.size() - last_newline;
    else
        column += first_line;
}

void i_output(long long i)
{
    str_output(std::to_string(i));
}
