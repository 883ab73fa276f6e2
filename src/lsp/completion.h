// The words that may be completed at a place of a document.
#pragma once
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "lsp/analysis.h"

using json = nlohmann::json;

// The words that may go at `offset` of `text` (the text as it is now, which
// the check `a`, of an earlier text perhaps, helps to read): option names
// in a command's parentheses, statement keywords where a statement begins,
// the words of a block inside one, and the declared names (CompletionList).
json completion_at(const std::string& text, std::size_t offset, const analysis& a);
