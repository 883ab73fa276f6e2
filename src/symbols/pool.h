// Storage for the texts, tokens and queues made while a model file is read.
#pragma once
#include <cstddef>
#include <string_view>

// Returns a lasting NUL-terminated copy of `s`.
const char* keep_text(std::string_view s);
