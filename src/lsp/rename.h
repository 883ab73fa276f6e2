// Renaming a declared name of a checked document, and what a rename cannot
// reach.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lsp/analysis.h"
#include "lsp/positions.h"

using json = nlohmann::json;

// Renaming the declared name at `offset`: its range and name
// (prepareRename), or the edits that rename it to `new_name` everywhere the
// index has it (WorkspaceEdit). An empty `refusal` on return means the
// answer holds; otherwise it says why the name cannot be renamed, or why
// it cannot be renamed to `new_name`: a name the text has already, a word
// of the language, a name of GAUSS's or of the generated program.
// Where the client takes `annotations` (edits it asks the user to
// confirm), a parameter's name in copied statements (alpha = 0.36;) is
// renamed too, by such edits of the document's checked version.
json prepare_rename_at(const analysis& a, std::size_t offset, position_encoding encoding,
                       std::string& refusal);
json rename_at(const analysis& a, std::size_t offset, const std::string& new_name,
               const std::string& uri, position_encoding encoding, bool annotations,
               std::string& refusal);
// The lines of copied statements that assign to the declared name at
// `offset`, which a rename leaves as they are.
std::vector<int> copied_assignments_of(const analysis& a, std::size_t offset);
