// The outline of a checked document: declarations with their names, blocks
// with the model block's items by their first line, and the other
// statements.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "lsp/analysis.h"
#include "lsp/positions.h"

using json = nlohmann::json;

// DocumentSymbol[] when `hierarchical`, SymbolInformation[] otherwise.
json document_symbols(const analysis& a, bool hierarchical, const std::string& uri,
                      position_encoding encoding);
