// The letters of names: the folding of letter case by which names compare
// (A to Z only), and the characters that a name is made of.
#pragma once
#include <string>
#include <string_view>

inline char name_lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string name_folded(std::string_view name)
{
    std::string s(name);
    for (char& c : s)
        c = name_lower(c);
    return s;
}

inline bool is_name_char(char c)
{
    c = name_lower(c);
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
