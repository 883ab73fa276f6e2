// Signature help inside a command's parentheses: the command's options,
// each with its start value, and the one being written.
#pragma once
#include <cstddef>
#include <string>

#include "lsp/analysis.h"

#include <nlohmann/json.hpp>

using json = nlohmann::json;

// SignatureHelp at `offset` of the checked text; null outside a command's
// option list.
json signature_help_at(const analysis& a, std::size_t offset);
