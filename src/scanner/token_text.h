// What the scanner makes of the text of a match, where no state of the
// scanner is needed: the block words, the number of a lead or lag read with
// its parentheses, the kind of a token of one character, and what a token
// that fills the input buffer is.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "ground/token_records.h"
#include "parser.hpp"

// The word of blocks that the name of `length` bytes at `s` is, in any
// letter case (its token kind), or 0 for other names. Met at every name of
// a block, so inline, as are the two below.
inline int block_word(const char* s, int length)
{
    // Most names are no block word: their length and first letter rule
    // them out before anything else is compared.
    struct word {
        const char* text;
        int kind;
    };
    static constexpr word by_length[8][3] = {
        {}, {}, {{"do", DO}, {"to", TO}, {"by", BY}}, {{"var", VAR}, {"sum", SUM}},
        {{"endo", ENDO}, {"prod", PROD}}, {}, {{"values", VALUES}, {"stderr", STDERR}},
        {{"periods", PERIODS}},
    };
    // The first letters of the words of each length, a bit for each
    // letter's code modulo 32 (either case).
    static constexpr auto first_letters = [] {
        std::array<std::uint32_t, 8> letters{};
        for (std::size_t n = 0; n < 8; ++n)
            for (const word& w : by_length[n])
                if (w.text != nullptr)
                    letters[n] |= 1u << (w.text[0] & 31);
        return letters;
    }();
    if (length < 2 || length > 7 ||
        (first_letters[static_cast<std::size_t>(length)] >> (s[0] & 31) & 1) == 0)
        return 0;
    for (const word& w : by_length[length]) {
        if (w.text == nullptr || (static_cast<unsigned char>(s[0]) | 0x20) != w.text[0])
            continue;
        int i = 1;
        while (i < length && (static_cast<unsigned char>(s[i]) | 0x20) == w.text[i])
            ++i;
        if (i == length)
            return w.kind;
    }
    return 0;
}

// Whether the `length` bytes at `text`, which begin with '(', are a lead
// or lag as the model block's variables take it in one token: '(', a sign
// or none, one to three digits, ')'. Its number, if so.
inline bool is_written_lead(const char* text, int length)
{
    bool sign = length > 1 && (text[1] == '+' || text[1] == '-');
    int digits = length - 2 - (sign ? 1 : 0);
    return digits >= 1 && text[length - 1] == ')';
}

inline int written_lead(const char* text, int length)
{
    // Three digits at most, whose value an int holds.
    const char* p = text + 1;
    bool lag = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    int value = 0;
    for (const char* end = text + length - 1; p < end; ++p)
        value = value * 10 + (*p - '0');
    return lag ? -value : value;
}

// A token of one character: punctuation or an operator.
inline token_kind char_kind(char c)
{
    switch (c) {
    case ';': case '(': case ')': case ',': case '=': case ':': case '$': case '[': case ']':
        return TOKEN_PUNCTUATION;
    default:
        return TOKEN_OPERATOR;
    }
}

// What the token that began the `length` bytes at `text` is, when they
// fill the buffer, in a check's words and as a record's kind; `in_comment`:
// they are a line of a block comment.
struct filling_token {
    const char* words;
    token_kind kind;
};
filling_token filling_token_of(const char* text, std::size_t length, bool in_comment);
