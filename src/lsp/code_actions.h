// The fixes of a checked document's findings that the server offers as
// code actions: a word that misses a statement keyword written as the
// keyword, an undeclared name declared (var, varexo or parameters), the
// ';' that a keyword read as a name may be missing, and a periods
// statement where simul or stoch_simul comes before any.
#pragma once
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "lsp/analysis.h"
#include "lsp/positions.h"

using json = nlohmann::json;

// The fixes of the findings that mark text between the offsets `from` and
// `to` (CodeAction[], each with its diagnostic and its edit).
json code_actions_in(const analysis& a, std::size_t from, std::size_t to, const std::string& uri,
                     position_encoding encoding);
