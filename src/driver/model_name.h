// Deriving the model's base name from the command-line argument.
#pragma once
#include <string>

// Sets `base` to `arg` without its extension and returns true when the
// argument's last path component has no '.' or ends in ".mod" or ".mdl"
// (any letter case) from its first '.' on; returns false otherwise.
bool model_base_name(const std::string& arg, std::string& base);
