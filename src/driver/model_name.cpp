// The extension test of the command-line argument.
#include "driver/model_name.h"

#include <cctype>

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

bool model_base_name(const std::string& arg, std::string& base)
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
    if (!same_ignoring_case(extension, ".mdl") && !same_ignoring_case(extension, ".mod"))
        return false;
    base = arg.substr(0, dot);
    return true;
}
