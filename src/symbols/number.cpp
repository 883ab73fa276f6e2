// Saturating conversion of integer literals.
#include "symbols/number.h"

#include <climits>
#include <cstdlib>

int int_value(const char* s)
{
    long long v = std::strtoll(s, nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}
