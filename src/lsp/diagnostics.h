// The diagnostics of a checked document: each finding at the token or text
// it marks.
#pragma once
#include <cstddef>
#include <utility>

#include <nlohmann/json.hpp>

#include "lsp/analysis.h"
#include "lsp/positions.h"

using json = nlohmann::json;

// At most this many diagnostics are published for one document; a last one
// says how many more the check found.
constexpr std::size_t diagnostics_limit = 5000;

// The diagnostics of the check (Diagnostic[]).
json diagnostics_of(const analysis& a, position_encoding encoding);

// The offsets of what a finding marks: the text it quotes where that stands
// at its place, else the token there; the line's text where the column is
// not known.
std::pair<std::size_t, std::size_t> finding_range(const analysis& a, const finding_record& f);
// The diagnostic of one finding.
json diagnostic_of(const analysis& a, const finding_record& f, position_encoding encoding);
