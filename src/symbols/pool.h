// Storage for the texts made while a model file is read. Texts live in
// blocks; everything stored after a mark can be released at once when the
// statement that needed it is complete.
#pragma once
#include <cstddef>
#include <string_view>

// Returns a lasting NUL-terminated copy of `s`.
const char* keep_text(std::string_view s);
// The text of a single character, without storing anything.
const char* char_text(char c);

struct text_mark {
    std::size_t blocks = 0;
    std::size_t used = 0;
};
text_mark texts_now();
void release_texts(text_mark mark);
