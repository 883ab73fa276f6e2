// The arguments of the command line, as UTF-8 texts on every platform.
#include "driver/arguments.h"

#ifdef _WIN32

#include <windows.h>
#include <shellapi.h>

static std::string to_utf8(const wchar_t* wide)
{
    // The length -1 makes the size count the terminating zero: "abc" gives 4, so the text holds 3
    // and the second call's zero falls on the string's own terminator.
    int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string text(size > 0 ? static_cast<std::size_t>(size - 1) : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    return text;
}

std::vector<std::string> program_arguments(int, char**)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i)
        arguments.push_back(to_utf8(wide[i]));
    // One block holds the pointers and their texts, so a single call frees both.
    LocalFree(wide);
    return arguments;
}

#else

std::vector<std::string> program_arguments(int argc, char** argv)
{
    // With argc 0 both ends are argv, giving an empty list.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

#endif
