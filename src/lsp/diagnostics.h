// The diagnostics of a checked document: each finding at the token or text
// it marks.
#pragma once
#include <cstddef>

#include <nlohmann/json.hpp>

#include "lsp/analysis.h"
#include "lsp/positions.h"

using json = nlohmann::json;

// At most this many diagnostics are published for one document; a last one
// says how many more the check found.
constexpr std::size_t diagnostics_limit = 5000;

// The diagnostics of the check (Diagnostic[]).
json diagnostics_of(const analysis& a, position_encoding encoding);
