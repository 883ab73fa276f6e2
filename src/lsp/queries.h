// What the language server answers about a checked document: its
// diagnostics, and what stands at a place (hover, definition, references,
// rename), its outline and the words that may be completed there. Each
// answer is the protocol's JSON, with positions in the encoding agreed on.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lsp/analysis.h"
#include "lsp/positions.h"

using json = nlohmann::json;

// At most this many diagnostics are published for one document; a last one
// says how many more the check found.
constexpr std::size_t diagnostics_limit = 5000;

// The diagnostics of the check (Diagnostic[]).
json diagnostics_of(const analysis& a, position_encoding encoding);

// The answers about the name at byte offset `offset` of the checked text;
// null where no name of the index stands there.
json hover_at(const analysis& a, std::size_t offset, position_encoding encoding);
json definition_at(const analysis& a, std::size_t offset, const std::string& uri,
                   position_encoding encoding);
json references_at(const analysis& a, std::size_t offset, bool with_declaration,
                   const std::string& uri, position_encoding encoding);

// The outline: declarations with their names, blocks with the model
// block's items by their first line, and the other statements;
// DocumentSymbol[] when `hierarchical`, SymbolInformation[] otherwise.
json document_symbols(const analysis& a, bool hierarchical, const std::string& uri,
                      position_encoding encoding);

// The words that may go at `offset` of `text` (the text as it is now, which
// the check `a`, of an earlier text perhaps, helps to read): option names
// in a command's parentheses, statement keywords where a statement begins,
// the words of a block inside one, and the declared names (CompletionList).
json completion_at(const std::string& text, std::size_t offset, const analysis& a);

// Renaming the declared name at `offset`: its range and name
// (prepareRename), or the edits that rename it to `new_name` everywhere the
// index has it (WorkspaceEdit). An empty `refusal` on return means the
// answer holds; otherwise it says why the name cannot be renamed.
json prepare_rename_at(const analysis& a, std::size_t offset, position_encoding encoding,
                       std::string& refusal);
json rename_at(const analysis& a, std::size_t offset, const std::string& new_name,
               const std::string& uri, position_encoding encoding, std::string& refusal);
// The lines of copied statements that assign to the declared name at
// `offset`, which a rename leaves as they are.
std::vector<int> copied_assignments_of(const analysis& a, std::size_t offset);
