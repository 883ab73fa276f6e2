// Storage for the texts and small records made while a model file is read.
// They live in blocks; everything stored after a mark can be released at
// once when the statement that needed it is complete.
#pragma once
#include <cstddef>
#include <new>
#include <string_view>
#include <type_traits>

// Returns a lasting NUL-terminated copy of `s`.
const char* keep_text(std::string_view s);
// The texts of the single characters, each followed by its NUL.
struct single_char_texts {
    char text[256][2] = {};
    constexpr single_char_texts()
    {
        for (int i = 0; i < 256; ++i)
            text[i][0] = static_cast<char>(i);
    }
};
inline constexpr single_char_texts char_texts{};
// The text of a single character, without storing anything.
inline const char* char_text(char c)
{
    return char_texts.text[static_cast<unsigned char>(c)];
}

// Room for `size` bytes aligned to `align`, a power of two.
void* keep_bytes(std::size_t size, std::size_t align);
// A new record of a plain type (loop heads, period entries): nothing
// needs to run when it is released.
template <class T>
T* new_record()
{
    static_assert(std::is_trivially_destructible_v<T>, "released without destructor");
    return new (keep_bytes(sizeof(T), alignof(T))) T();
}

struct text_mark {
    std::size_t blocks = 0;
    std::size_t used = 0;
};
text_mark texts_now();
void release_texts(text_mark mark);
// Gives back every block: nothing stored, as at the start.
void reset_pool();
