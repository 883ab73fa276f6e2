// Renaming a declared name, and the names a rename must not take: those
// already in the text, the words of the language, GAUSS's functions and
// constant, and the names of the generated program.
#include "lsp/rename.h"

#include <algorithm>
#include <string_view>

#include "ground/program_names.h"
#include "lsp/name_meaning.h"
#include "lsp/query_text.h"
#include "lsp/words.h"
#include "symbols/model_check.h"
#include "symbols/name_letters.h"
#include "symbols/var_table.h"

namespace {

bool is_name(std::string_view s)
{
    if (s.empty() || (s[0] >= '0' && s[0] <= '9'))
        return false;
    return std::all_of(s.begin(), s.end(), is_name_char);
}

template <std::size_t n>
bool is_one_of(const std::string& key, const char* const (&words)[n])
{
    return std::find(std::begin(words), std::end(words), key) != std::end(words);
}

// The word of the model language that `key` (folded) is, in words; null
// when it is none.
const char* language_word(const std::string& key)
{
    if (is_one_of(key, statement_keywords))
        return "a statement keyword";
    if (is_one_of(key, copied_keywords))
        return "a word that begins a copied statement";
    if (is_one_of(key, block_words))
        return "a word of blocks";
    if (is_one_of(key, option_words))
        return "an option word, which a command's list reads as its option";
    return nullptr;
}

// What the name `key` (folded) already is in the text, in words; empty
// where the text has no such name.
std::string already_in_text(const analysis& a, const std::vector<placed_name>& names,
                            const std::string& key)
{
    if (!declarations_of(a, names, key).empty())
        return "declared already";
    for (const placed_name& n : names) {
        if (name_folded(text_of(a, n.offset, static_cast<std::size_t>(n.place->length))) != key)
            continue;
        const char* what = nullptr;
        switch (n.place->role) {
        case NAME_UNDECLARED: what = "used in the model without a declaration"; break;
        case NAME_LOOP_INDEX:
        case NAME_INDEX_USED: what = "a loop index"; break;
        case NAME_LOCAL:
        case NAME_LOCAL_USED: what = "defined on a '#' line"; break;
        case NAME_FUNCTION: what = "a function the model calls"; break;
        case NAME_COPIED: what = "a name of a copied GAUSS statement"; break;
        default: continue;
        }
        return std::string(what) + " (line " + std::to_string(n.place->at.line) + ")";
    }
    return {};
}

// The occurrences in copied GAUSS statements of the parameter `t`, which
// the program reads by its name.
std::vector<const placed_name*> copied_uses_of(const analysis& a, const std::vector<placed_name>& names,
                                               const target& t)
{
    std::vector<const placed_name*> found;
    for (const placed_name& n : names)
        if (n.place->role == NAME_COPIED &&
            name_folded(text_of(a, n.offset, static_cast<std::size_t>(n.place->length))) == t.key)
            found.push_back(&n);
    return found;
}

// The id of the change annotation of edits in copied statements.
constexpr const char* copied_annotation = "copied";

json text_edit(const analysis& a, const placed_name& n, const std::string& new_name,
               position_encoding encoding)
{
    json edit = json::object();
    edit["range"] = range_json(a, n.offset, n.offset + static_cast<std::size_t>(n.place->length), encoding);
    edit["newText"] = new_name;
    return edit;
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
    }
    for (const placed_name& n : names)
        if (n.place->role == NAME_BUILT && same_name(a, n, t)) {
            refusal = "'" + t.key + "' is also reached through an indexed name (x$i) on line " +
                      std::to_string(n.place->at.line) + ", which a rename cannot change";
            return nullptr;
        }
    if (found.empty()) {
        refusal = "only a declared name can be renamed";
        return nullptr;
    }
    return {{"range", range_json(a, t.offset, t.offset + t.length, encoding)},
            {"placeholder", std::string(text_of(a, t.offset, t.length))}};
}

json rename_at(const analysis& a, std::size_t offset, const std::string& new_name,
               const std::string& uri, position_encoding encoding, bool annotations,
               std::string& refusal)
{
    prepare_rename_at(a, offset, encoding, refusal);
    if (!refusal.empty())
        return nullptr;
    auto refuse = [&](const std::string& why) {
        refusal = "'" + new_name + "' is " + why;
        return nullptr;
    };
    if (!is_name(new_name))
        return refuse("no name: a letter or '_' followed by letters, digits and '_'");
    std::vector<placed_name> names = placed_names(a);
    target t;
    target_at(a, names, offset, t);
    std::string key = name_folded(new_name);
    // The same name in other letters is the same name to the program.
    if (key != t.key) {
        if (const char* word = language_word(key))
            return refuse(word);
        if (is_program_name(key))
            return refuse("a name of the generated program's own, which the model's name would "
                          "stand for there");
        if (check_body::is_gauss_function(key) || check_body::is_gauss_constant(key))
            return refuse("one of GAUSS's own functions and constants");
        std::string found = already_in_text(a, names, key);
        if (!found.empty())
            return refuse(found + ": the renamed name would be taken for it");
    }
    json edits = json::array();
    for (const placed_name& n : names)
        if (same_name(a, n, t) && n.place->role != NAME_BUILT)
            edits.push_back(text_edit(a, n, new_name, encoding));
    // The declaration read last is the one the name stands for.
    std::vector<const placed_name*> copied;
    if (annotations && declarations_of(a, names, t.key).back().kind == KIND_PARAM)
        copied = copied_uses_of(a, names, t);
    if (copied.empty())
        return {{"changes", {{uri, edits}}}};
    // A parameter is read by its name in the copied statements too, which
    // the client shows for the user to confirm.
    for (const placed_name* n : copied) {
        json edit = text_edit(a, *n, new_name, encoding);
        edit["annotationId"] = copied_annotation;
        edits.push_back(edit);
    }
    json document_edit = {{"textDocument", {{"uri", uri}, {"version", a.version}}}, {"edits", edits}};
    json annotation = {{"label", "Copied GAUSS statements"},
                       {"needsConfirmation", true},
                       {"description", "The program copies these statements as they stand; they "
                                       "assign or read the parameter by its name."}};
    return {{"documentChanges", json::array({document_edit})},
            {"changeAnnotations", {{copied_annotation, annotation}}}};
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
