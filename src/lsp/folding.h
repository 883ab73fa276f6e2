// The folding ranges of a checked document: its blocks and the statements
// that run over several lines.
#pragma once
#include <nlohmann/json.hpp>

#include "lsp/analysis.h"

using json = nlohmann::json;

// FoldingRange[]: lines from 0. A block folds up to the line before its
// `end;`, which stays in sight; another statement up to its last line.
json folding_ranges(const analysis& a);
