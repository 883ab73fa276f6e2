// Conversion of number literals: an integer literal beyond the range of
// int ends the run; saturated_int clamps a value computed from them.
#include "symbols/number.h"

#include "ground/report.h"

#include <charconv>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <string>

int int_value(const char* s)
{
    return int_value(s, s + std::strlen(s));
}

int int_value(const char* s, const char* end)
{
    // The literal is digits after an optional '-'. A value beyond int
    // would be clamped into a lead, a period or a count the model never
    // meant (a lag of 2147483647 rows).
    int v = 0;
    if (std::from_chars(s, end, v).ec == std::errc::result_out_of_range) {
        std::string text(s, end);
        report_fatal_at(1, position_of(s), "Error: the number %s is out of range\n", text.c_str());
    }
    return v;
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
