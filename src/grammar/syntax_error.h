// The parser's errors: a syntax error ends the run with one message.
#pragma once
#include <vector>

// Reports a syntax error at the token the parser found, and ends the run.
// `options`: the names of the tokens the parser expected there (ORDER,
// REPLIC, ...) when they are a command's options, else empty.
[[noreturn]] void report_syntax_error(const std::vector<const char*>& options);
