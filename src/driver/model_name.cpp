// The extension test of the command-line argument.
#include "driver/model_name.h"

#include <cctype>
#include <string>

#include "driver/file_system.h"

static bool same_ignoring_case(const std::string& a, const char* b)
{
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && b[i] == '\0';
}

// Whether `text` ends in `end`, ignoring letter case.
static bool ends_ignoring_case(const std::string& text, const char* end)
{
    std::size_t size = std::char_traits<char>::length(end);
    return text.size() >= size && same_ignoring_case(text.substr(text.size() - size), end);
}

bool model_base_name(const std::string& arg, std::string& base, std::string* why)
{
    // Only the last path component counts: "../m/rbc" and "v1.2/rbc" are
    // ordinary names, their dots lie in directory parts.
    std::size_t slash = arg.find_last_of(path_separators);
    std::size_t component = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = arg.find('.', component);
    if (dot == std::string::npos) {
        base = arg;
        return true;
    }
    std::string extension = arg.substr(dot);
    if (!same_ignoring_case(extension, ".mdl") && !same_ignoring_case(extension, ".mod")) {
        if (why == nullptr)
            return false;
        if (ends_ignoring_case(extension, ".mod") || ends_ignoring_case(extension, ".mdl"))
            *why = "the name has a second '.', and all from the first '.' on, '" + extension +
                   "', is read as its extension";
        else
            *why = "its extension '" + extension + "' is neither .mod nor .mdl";
        return false;
    }
    base = arg.substr(0, dot);
    return true;
}
