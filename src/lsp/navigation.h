// What stands at a place of a checked document: hover, definition,
// references and highlights of the name there.
#pragma once
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "lsp/analysis.h"
#include "lsp/positions.h"

using json = nlohmann::json;

// The answers about the name at byte offset `offset` of the checked text;
// null where no name of the index stands there.
json hover_at(const analysis& a, std::size_t offset, position_encoding encoding);
json definition_at(const analysis& a, std::size_t offset, const std::string& uri,
                   position_encoding encoding);
json references_at(const analysis& a, std::size_t offset, bool with_declaration,
                   const std::string& uri, position_encoding encoding);
// The occurrences of that name, its definitions written to and its uses
// read (DocumentHighlight[]).
json highlights_at(const analysis& a, std::size_t offset, position_encoding encoding);
