// Hover, definition and references of the names of a checked document.
#include "lsp/navigation.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "lsp/name_meaning.h"
#include "lsp/query_text.h"
#include "symbols/name_letters.h"
#include "symbols/var_table.h"

namespace {

// Where the model block begins, and whether _longnames comes before it.
struct model_facts {
    bool has_model = false;
    bool long_names = false;
};

model_facts facts_of(const analysis& a)
{
    model_facts facts;
    std::size_t long_names_at = std::string::npos;
    for (const statement_place& s : a.names.statements) {
        std::size_t at = offset_of(a, s.at);
        std::string word = keyword_at(a, at);
        if (word == "_longnames" && long_names_at == std::string::npos)
            long_names_at = at;
        if (word == "model" && !facts.has_model) {
            facts.has_model = true;
            facts.long_names = long_names_at < at;
        }
    }
    return facts;
}

// The name list of the program that holds a variable of `kind`.
const char* name_list_of(int kind)
{
    switch (kind) {
    case KIND_ENDO: return "_lgy";
    case KIND_EXO: return "_lgx";
    default: return "_lgr";
    }
}

std::string declared_hover(const analysis& a, const std::string& written,
                           const std::vector<declaration>& found)
{
    const declaration& d = found.back();
    std::string text = "**" + written + "** · " + kind_words(d.kind) + "\n\n";
    for (const declaration& each : found) {
        int line = line_number(a, each.offset);
        if (each.range != nullptr)
            text += "Declared on line " + std::to_string(line) + " by the name range " +
                    markdown_code(text_of(a, each.offset, each.end - each.offset)) + ".\n\n";
        else
            text += "Declared on line " + std::to_string(line) + ": " +
                    markdown_code(line_text(a, each.offset)) + "\n\n";
    }
    if (found.size() > 1)
        text += "Declared " + std::to_string(found.size()) +
                " times: each declaration is a name of its own, the last one is read.\n\n";
    // The name as the declaration writes it; a range's member as used.
    std::string name = d.range != nullptr ? written : std::string(text_of(a, d.offset, d.end - d.offset));
    if (d.kind == KIND_PARAM) {
        const assignment_place* last = nullptr;
        int count = 0;
        for (const assignment_place& s : a.names.assignments) {
            std::size_t at = offset_of(a, s.at);
            if (name_folded(text_of(a, at, static_cast<std::size_t>(s.length))) == name_folded(written)) {
                last = &s;
                ++count;
            }
        }
        if (last == nullptr)
            text += "No copied statement such as " + markdown_code(name + " = 0.5;") +
                    " gives it a value.";
        else
            text += "Value: " + markdown_code(last->value) + ", set on line " +
                    std::to_string(last->at.line) +
                    (count > 1 ? " (the last of " + std::to_string(count) + " assignments)" : "") +
                    ".";
        return text;
    }
    int nbr = d.entry >= 0 && static_cast<std::size_t>(d.entry) < a.numbers.size()
                  ? a.numbers[static_cast<std::size_t>(d.entry)]
                  : -1;
    model_facts facts = facts_of(a);
    if (nbr < 0) {
        text += facts.has_model ? "Declared after the model block: it has no number in the program."
                                : "There is no model block to number it.";
        return text;
    }
    text += "In the program: number " + std::to_string(nbr + 1) + " of the name list " +
            markdown_code(name_list_of(d.kind)) + ", which holds its long name \"" + name + "\"";
    if (facts.long_names)
        text += " whole (a string array: `_longnames`).";
    else if (name.size() > 8)
        text += "; GAUSS keeps eight characters of each name there (\"" + name.substr(0, 8) +
                "\"): `_longnames;` before the model block writes the list as a string array, "
                "with each name whole.";
    else
        text += ".";
    return text;
}

} // namespace

json hover_at(const analysis& a, std::size_t offset, position_encoding encoding)
{
    std::vector<placed_name> names = placed_names(a);
    target t;
    if (!target_at(a, names, offset, t))
        return nullptr;
    std::string written(text_of(a, t.offset, t.length));
    std::string text;
    switch (t.role) {
    case NAME_DECLARED:
    case NAME_USED: {
        std::vector<declaration> found = declarations_of(a, names, t.key);
        if (found.empty())
            return nullptr;
        text = declared_hover(a, written, found);
        break;
    }
    case NAME_LOOP_INDEX:
    case NAME_INDEX_USED: {
        text = "**" + written + "** · loop index";
        if (const placed_name* head = loop_head_of(a, names, t))
            text += "\n\nOf the loop on line " + std::to_string(head->place->at.line) + ": " +
                    markdown_code(line_text(a, head->offset));
        break;
    }
    case NAME_LOCAL:
    case NAME_LOCAL_USED: {
        text = "**" + written + "** · `#` definition";
        if (const placed_name* def = local_definition_of(a, names, t))
            text += "\n\nDefined on line " + std::to_string(def->place->at.line) + ": " +
                    markdown_code(line_text(a, def->offset)) +
                    "\n\nIt holds in the model block's equations after it.";
        break;
    }
    case NAME_UNDECLARED:
        text = "**" + written + "** · not declared\n\nIt is copied into the program as it stands.";
        break;
    }
    return {{"contents", markup(text)}, {"range", range_json(a, t.offset, t.offset + t.length, encoding)}};
}

json definition_at(const analysis& a, std::size_t offset, const std::string& uri,
                   position_encoding encoding)
{
    std::vector<placed_name> names = placed_names(a);
    target t;
    if (!target_at(a, names, offset, t))
        return nullptr;
    json locations = json::array();
    if (is_declared_role(t.role)) {
        for (const declaration& d : declarations_of(a, names, t.key))
            locations.push_back(location_json(a, uri, d.offset, d.end, encoding));
    } else {
        bool index = t.role == NAME_LOOP_INDEX || t.role == NAME_INDEX_USED;
        bool local = t.role == NAME_LOCAL || t.role == NAME_LOCAL_USED;
        const placed_name* def = index   ? loop_head_of(a, names, t)
                                 : local ? local_definition_of(a, names, t)
                                         : nullptr;
        if (def != nullptr)
            locations.push_back(location_json(a, uri, def->offset,
                                              def->offset + static_cast<std::size_t>(def->place->length),
                                              encoding));
    }
    if (locations.empty())
        return nullptr;
    return locations;
}

json references_at(const analysis& a, std::size_t offset, bool with_declaration,
                   const std::string& uri, position_encoding encoding)
{
    std::vector<placed_name> names = placed_names(a);
    target t;
    if (!target_at(a, names, offset, t))
        return nullptr;
    json locations = json::array();
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (const placed_name& n : names) {
        if (!same_name(a, n, t))
            continue;
        bool definition = n.place->role == NAME_DECLARED || n.place->role == NAME_LOOP_INDEX ||
                          n.place->role == NAME_LOCAL;
        if (definition && !with_declaration)
            continue;
        spans.emplace_back(n.offset, n.offset + static_cast<std::size_t>(n.place->length));
    }
    if (with_declaration && is_declared_role(t.role))
        for (const declaration& d : declarations_of(a, names, t.key))
            if (d.range != nullptr)
                spans.emplace_back(d.offset, d.end);
    std::sort(spans.begin(), spans.end());
    for (auto [from, to] : spans)
        locations.push_back(location_json(a, uri, from, to, encoding));
    return locations;
}
