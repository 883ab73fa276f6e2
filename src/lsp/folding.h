// The folding ranges of a checked document: its blocks, loops and
// comments, and the statements that run over several lines.
#pragma once
#include <nlohmann/json.hpp>

#include "lsp/analysis.h"

using json = nlohmann::json;

// FoldingRange[]: lines from 0. A block folds up to the line before its
// `end;`, a loop up to the line before its `endo;`, which stay in sight;
// another statement and a comment up to its last line. The ranges of
// statements come first, then those of loops and comments in the order of
// the text.
json folding_ranges(const analysis& a);
