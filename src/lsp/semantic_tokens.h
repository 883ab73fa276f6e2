// The tokens of a checked document by what they are: the names by what the
// declarations make them, which no grammar of an editor can know
// (endogenous, exogenous and recursive variables, parameters, loop
// indexes, '#' definitions, undeclared names, the functions the model
// calls), and the keywords, numbers, comments and operators as the check
// read them.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "lsp/analysis.h"
#include "lsp/positions.h"

using json = nlohmann::json;

// The legend of the tokens (SemanticTokensLegend): their types and
// modifiers by number.
json semantic_tokens_legend();
// The tokens of the whole text (SemanticTokens), each on one line, as the
// JSON text of the answer.
std::string semantic_tokens_text(const analysis& a, position_encoding encoding);
