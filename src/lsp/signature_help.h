// Signature help inside a command's parentheses: the command's options,
// each with its start value, and the one being written.
#pragma once
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

using json = nlohmann::json;

// SignatureHelp at `offset` of `text`; null outside a command's option list.
json signature_help_at(std::string_view text, std::size_t offset);
