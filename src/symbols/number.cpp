// Conversion of number literals; integers saturate at the range of int.
#include "symbols/number.h"

#include <climits>
#include <cstdlib>
#include <string>

int int_value(const char* s)
{
    return saturated_int(std::strtoll(s, nullptr, 10));
}

int saturated_int(long long v)
{
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

double decimal_value(const char* s)
{
    std::string text = s;
    for (char& c : text)
        if (c == 'd' || c == 'D')
            c = 'e';
    return std::strtod(text.c_str(), nullptr);
}
