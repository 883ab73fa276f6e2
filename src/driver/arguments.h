// The arguments of the command line, as UTF-8 texts on every platform.
#pragma once
#include <string>
#include <vector>

// The arguments after the program's name. On Windows they are read from
// the command line in UTF-16, since the narrow `argv` holds only the
// letters of one code page: a model named in any script opens.
std::vector<std::string> program_arguments(int argc, char** argv);
