// Text storage: a deque keeps every string in place as it grows.
#include "symbols/pool.h"

#include <deque>
#include <string>

static std::deque<std::string> text_pool;

const char* keep_text(std::string_view s)
{
    return text_pool.emplace_back(s).c_str();
}
