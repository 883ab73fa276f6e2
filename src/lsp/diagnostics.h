// The diagnostics of a checked document: each finding at the token or text
// it marks.
#pragma once
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "lsp/analysis.h"
#include "lsp/positions.h"

using json = nlohmann::json;

// At most this many diagnostics are published for one document; a last one
// says how many more the check found.
constexpr std::size_t diagnostics_limit = 5000;

// The diagnostics of the check (Diagnostic[]), as the JSON text that the
// JSON library would write of them (thousands of them are written at once).
std::string diagnostics_text(const analysis& a, position_encoding encoding);

// Notes what each finding of a check marks, from its text and its token
// records, where the check ran (a worker sends the marks with the findings,
// ahead of the records): the text it quotes where that stands at its place,
// else the token there; the line's text where the column is not known.
void mark_findings(analysis& a);
// The diagnostic of the finding `i`, read from its text.
json diagnostic_of(const analysis& a, std::size_t i, position_encoding encoding);
