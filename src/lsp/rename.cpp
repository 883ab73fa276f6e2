// Renaming a declared name.
#include "lsp/rename.h"

#include <algorithm>
#include <string_view>

#include "lsp/name_meaning.h"
#include "lsp/query_text.h"
#include "lsp/words.h"
#include "symbols/name_letters.h"

namespace {

bool is_name(std::string_view s)
{
    if (s.empty() || (s[0] >= '0' && s[0] <= '9'))
        return false;
    return std::all_of(s.begin(), s.end(), is_name_char);
}

} // namespace

json prepare_rename_at(const analysis& a, std::size_t offset, position_encoding encoding,
                       std::string& refusal)
{
    std::vector<placed_name> names = placed_names(a);
    target t;
    refusal.clear();
    if (!target_at(a, names, offset, t) || !is_declared_role(t.role)) {
        refusal = "only a declared name can be renamed";
        return nullptr;
    }
    std::vector<declaration> found = declarations_of(a, names, t.key);
    for (const declaration& d : found) {
        if (d.range != nullptr) {
            refusal = "'" + t.key + "' is declared by the name range " +
                      std::string(text_of(a, d.offset, d.end - d.offset)) +
                      ", which a rename cannot change";
            return nullptr;
        }
        std::size_t entry = static_cast<std::size_t>(d.entry);
        if (d.entry >= 0 && entry < a.names.built.size() && a.names.built[entry]) {
            refusal = "'" + t.key + "' is also reached through an indexed name (x$i) in a loop, "
                                    "which a rename cannot change";
            return nullptr;
        }
    }
    if (found.empty()) {
        refusal = "only a declared name can be renamed";
        return nullptr;
    }
    return {{"range", range_json(a, t.offset, t.offset + t.length, encoding)},
            {"placeholder", std::string(text_of(a, t.offset, t.length))}};
}

json rename_at(const analysis& a, std::size_t offset, const std::string& new_name,
               const std::string& uri, position_encoding encoding, std::string& refusal)
{
    json prepared = prepare_rename_at(a, offset, encoding, refusal);
    if (!refusal.empty())
        return nullptr;
    std::string key = name_folded(new_name);
    if (!is_name(new_name)) {
        refusal = "'" + new_name + "' is no name: a letter or '_' followed by letters, digits and '_'";
        return nullptr;
    }
    for (const char* word : statement_keywords)
        if (key == word) {
            refusal = "'" + new_name + "' is a statement keyword";
            return nullptr;
        }
    for (const char* word : block_words)
        if (key == word) {
            refusal = "'" + new_name + "' is a word of blocks";
            return nullptr;
        }
    std::vector<placed_name> names = placed_names(a);
    target t;
    target_at(a, names, offset, t);
    if (key != t.key && !declarations_of(a, names, key).empty()) {
        refusal = "'" + new_name + "' is declared already";
        return nullptr;
    }
    json edits = json::array();
    for (const placed_name& n : names)
        if (same_name(a, n, t))
            edits.push_back({{"range", range_json(a, n.offset,
                                                  n.offset + static_cast<std::size_t>(n.place->length),
                                                  encoding)},
                             {"newText", new_name}});
    return {{"changes", {{uri, edits}}}};
}

std::vector<int> copied_assignments_of(const analysis& a, std::size_t offset)
{
    std::vector<placed_name> names = placed_names(a);
    target t;
    std::vector<int> lines;
    if (!target_at(a, names, offset, t) || !is_declared_role(t.role))
        return lines;
    for (const assignment_place& s : a.names.assignments)
        if (name_folded(text_of(a, offset_of(a, s.at), static_cast<std::size_t>(s.length))) == t.key)
            lines.push_back(s.at.line);
    return lines;
}
