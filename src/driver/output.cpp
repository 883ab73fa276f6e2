// Line-wrapping writer for every piece of generated text.
#include "driver/output.h"

#include <charconv>
#include <cstring>
#include <vector>

std::FILE* f_out = nullptr;
std::size_t column = 0;

// Generated text comes in millions of pieces of a few characters; they are
// gathered here and handed to the stream in large blocks.
static std::vector<char> pending(1 << 16);
static std::size_t used = 0;

void flush_output()
{
    if (used > 0 && f_out != nullptr)
        std::fwrite(pending.data(), 1, used, f_out);
    used = 0;
}

void out_text(const char* s, std::size_t n)
{
    if (n > pending.size() - used) {
        flush_output();
        if (n > pending.size()) {
            std::fwrite(s, 1, n, f_out);
            return;
        }
    }
    std::memcpy(pending.data() + used, s, n);
    used += n;
}

void str_output(std::string_view str)
{
    // A break is possible only when the whole string would not fit.
    if (column > 0 && column + str.size() > 80) {
        std::size_t first_line = str.find('\n');
        if (first_line == std::string_view::npos)
            first_line = str.size();
        if (column + first_line > 80) {
            out_text("\n", 1);
            column = 0;
        }
    }
    if (str.size() > pending.size() - used) {
        flush_output();
        if (str.size() > pending.size()) {
            pending.resize(str.size());
        }
    }

    // Copied and searched for its last newline in one pass.
    char* out = pending.data() + used;
    std::size_t last_newline = std::string_view::npos;
    for (std::size_t i = 0; i < str.size(); ++i) {
        out[i] = str[i];
        if (str[i] == '\n')
            last_newline = i;
    }
    used += str.size();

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
