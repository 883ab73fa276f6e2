// Deriving the model's base name from the command-line argument.
#pragma once
#include <string>

// Sets `base` to `arg` without its extension and returns true when the
// argument's last path component has no '.' or ends in ".mod" or ".mdl"
// (any letter case) from its first '.' on; returns false otherwise, with
// `why` (when given) saying what is wrong with the name, in a check's words.
bool model_base_name(const std::string& arg, std::string& base, std::string* why = nullptr);
