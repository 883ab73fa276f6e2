// Hover, definition and references of the names of a checked document.
#include "lsp/navigation.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "lsp/checked_tokens.h"
#include "lsp/command_context.h"
#include "lsp/name_meaning.h"
#include "lsp/query_text.h"
#include "lsp/word_help.h"
#include "lsp/words.h"
#include "symbols/name_letters.h"
#include "symbols/var_table.h"

namespace {

// Where the model block begins, and whether _longnames comes before it.
struct model_facts {
    // Set at the first statement whose keyword is "model"; later model blocks leave both fields as
    // they are.
    bool has_model = false;
    bool long_names = false;
};

// Walks the statements in their stored order and settles both facts at the first model block, so a
// "_longnames" after that block changes nothing. With no model block at all both stay false, even
// where "_longnames" is written.
model_facts facts_of(const analysis& a)
{
    model_facts facts;
    // npos stands for "not met yet". It is the largest value of the type, so the test
    // long_names_at < at below is false without a check of its own.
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
    // Kinds other than the endogenous and exogenous ones, parameters among them, fall to the
    // default list.
    switch (kind) {
    case KIND_ENDO: return "_lgy";
    case KIND_EXO: return "_lgx";
    default: return "_lgr";
    }
}

// Builds the text in steps: the title, one paragraph for each declaration, then either the value
// of a parameter or the number of a variable. `found` must not be empty, since back() is read at
// once; hover_at returns null before calling when it is.
std::string declared_hover(const analysis& a, const std::string& written,
                           const std::vector<declaration>& found)
{
    // The last declaration decides the kind in the title, the entry and the number, in line with
    // the sentence below that the last one is read.
    const declaration& d = found.back();
    std::string text = "**" + written + "** · " + kind_words(d.kind) + "\n\n";
    for (const declaration& each : found) {
        int line = line_number(a, each.offset);
        // A range may declare names that are not spelled out in the text, so the range itself is
        // quoted; a plain declaration is shown with its whole line.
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
    // A parameter is described by its assignments and returns here; the number in a name list is
    // worked out for the other kinds only.
    if (d.kind == KIND_PARAM) {
        const assignment_place* last = nullptr;
        int count = 0;
        // Both sides are folded before they are compared, so an assignment written in another
        // spelling of the same name counts too. The loop does not stop at a match: `last` ends on
        // the final one and `count` holds how many there were. With two assignments the text gives
        // the second value and "(the last of 2 assignments)".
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
    // The entry may be -1, its default, or lie past the end of `numbers`. Both cases give -1,
    // which the branch below explains in words instead of printing a number.
    int nbr = d.entry >= 0 && static_cast<std::size_t>(d.entry) < a.numbers.size()
                  ? a.numbers[static_cast<std::size_t>(d.entry)]
                  : -1;
    model_facts facts = facts_of(a);
    if (nbr < 0) {
        text += facts.has_model ? "Declared after the model block: it has no number in the program."
                                : "There is no model block to number it.";
        return text;
    }
    // The stored number counts from zero and the text from one: a stored 0 is shown as number 1.
    text += "In the program: number " + std::to_string(nbr + 1) + " of the name list " +
            markdown_code(name_list_of(d.kind)) + ", which holds its long name \"" + name + "\"";
    // The length of the name matters only when the list is not a string array. "consumption" has
    // 11 characters, so the hover shows "consumpt" as what is kept; a name of exactly 8 takes the
    // last branch and gets no remark.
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

// The base of an indexed name: the declared names it reaches in its loops.
std::string built_hover(const analysis& a, const std::vector<placed_name>& names,
                        const std::string& written, const target& t)
{
    std::string text = "**" + written + "** · the base of an indexed name (" +
                       markdown_code(written + "$i") + ")\n\n";
    // One place comes back for each entry reached, so the size of `reached` is the count of names
    // given in the text.
    std::vector<const placed_name*> reached = built_at(names, t.offset);
    // This return must come before the code below, which reads reached.front().
    if (reached.empty())
        return text + "It reaches no declared name.";
    // The kind is put into words only if all the places share the kind of the first; for a mixture
    // the sentence gives just the count and the names.
    bool one_kind = std::all_of(reached.begin(), reached.end(), [&](const placed_name* n) {
        return n->place->kind == reached.front()->place->kind;
    });
    text += "In its loops it reaches " + std::to_string(reached.size()) +
            (reached.size() == 1 ? " declared name" : " declared names");
    if (one_kind)
        text += std::string(", ") + (reached.size() == 1 ? "a" : "each a") + " " +
                kind_words(reached.front()->place->kind);
    text += ": ";
    // Caps the list of names, not the count before it: with 23 names reached, 20 are written out,
    // followed by "and 3 more".
    constexpr std::size_t shown = 20;
    for (std::size_t i = 0; i < reached.size() && i < shown; ++i)
        text += (i == 0 ? "" : ", ") + markdown_code(entry_name(a, names, reached[i]->place->entry));
    if (reached.size() > shown)
        text += " and " + std::to_string(reached.size() - shown) + " more";
    text += ".";
    // The declarations come from the target itself, which holds all its names, so each appears
    // once even when several reached names share it. The cap above does not apply to them.
    for (const declaration& d : declarations_of(a, names, t))
        text += "\n\nDeclared on line " + std::to_string(line_number(a, d.offset)) + ": " +
                markdown_code(line_text(a, d.offset));
    return text;
}

// The help of the statement keyword, command option or word of a block at
// `offset`, where no name is; empty where none of them stands there.
std::string word_hover(const analysis& a, std::size_t offset, std::size_t& from, std::size_t& to)
{
    // `from` and `to` are written only once a language word is found. The caller may use them only
    // when the returned text is not empty.
    checked_token t;
    if (!token_holding(a, offset, true, t) || !is_language_word(t.kind))
        return {};
    from = t.from;
    to = t.to;
    std::string_view written = token_text(a, t);
    // 'end' and its ';'.
    if (t.kind == TOKEN_BLOCK_END)
        written = written.substr(0, 3);
    std::string word = name_folded(written);
    // A null help text gives an empty string instead of a bare title, and hover_at answers null
    // for an empty string.
    auto titled = [&](const std::string& what, const char* help) {
        return help == nullptr ? std::string() : "**" + std::string(written) + "** · " + what + "\n\n" + help;
    };
    // The tests run from the most certain meaning to the widest: a statement keyword by its token
    // kind, then an option of the command around it, then a word of the enclosing block. The first
    // that fits returns.
    if (t.kind == TOKEN_KEYWORD)
        return titled("statement", statement_help(word));
    // The context is taken at the end of the token, and its option must equal this word; otherwise
    // the search goes on with the block words.
    command_place place = command_place_at(a, a.text, t.to);
    if (!place.command.empty() && place.option == word)
        for (const command_options& c : options_of_commands)
            for (const char* option : c.options)
                if (c.command == place.command && option != nullptr && word == option)
                    return titled("option of " + place.command, option_help(word)) + "\n\n`" +
                           option_label(word) + "`: " + option_value_words(word);
    std::string block = block_at(a, from);
    if (!block.empty() && std::find(std::begin(block_words), std::end(block_words), word) != std::end(block_words))
        return titled("word of the " + block + " block", block_word_help(word));
    return {};
}

} // namespace

// A name of the index wins over a word of the language: word_hover is asked only when target_at
// finds nothing. After that the role of the target selects the text, and the range covers the name
// alone.
json hover_at(const analysis& a, std::size_t offset, position_encoding encoding)
{
    std::vector<placed_name> names = placed_names(a);
    target t;
    if (!target_at(a, names, offset, t)) {
        std::size_t from = 0;
        std::size_t to = 0;
        std::string text = word_hover(a, offset, from, to);
        if (text.empty())
            return nullptr;
        return {{"contents", markup(text)}, {"range", range_json(a, from, to, encoding)}};
    }
    std::string written(text_of(a, t.offset, t.length));
    std::string text;
    switch (t.role) {
    case NAME_DECLARED:
    case NAME_USED: {
        // Looks up the single key of the target, whereas definition_at passes the whole target.
        std::vector<declaration> found = declarations_of(a, names, t.key);
        if (found.empty())
            return nullptr;
        text = declared_hover(a, written, found);
        break;
    }
    case NAME_LOOP_INDEX:
    case NAME_INDEX_USED: {
        text = "**" + written + "** · loop index";
        // The title stands by itself when no loop head is found; the line is added only for a head
        // that exists. The local name below is treated the same way.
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
    case NAME_BUILT:
        text = built_hover(a, names, written, t);
        break;
    case NAME_FUNCTION:
    case NAME_COPIED:
        return nullptr;
    }
    return {{"contents", markup(text)}, {"range", range_json(a, t.offset, t.offset + t.length, encoding)}};
}

// A declared name, or the base of an indexed name, can have several declarations, and each gives a
// location. A loop index or a local name has at most one: its loop head or its '#' line.
json definition_at(const analysis& a, std::size_t offset, const std::string& uri,
                   position_encoding encoding)
{
    std::vector<placed_name> names = placed_names(a);
    target t;
    if (!target_at(a, names, offset, t))
        return nullptr;
    json locations = json::array();
    if (stands_for_declared(t)) {
        // For a range, d.end is the end of the whole range, so the location covers the range and
        // not just its first name.
        for (const declaration& d : declarations_of(a, names, t))
            locations.push_back(location_json(a, uri, d.offset, d.end, encoding));
    } else {
        bool index = t.role == NAME_LOOP_INDEX || t.role == NAME_INDEX_USED;
        bool local = t.role == NAME_LOCAL || t.role == NAME_LOCAL_USED;
        // Roles that are neither an index nor a local name, such as an undeclared name, leave this
        // null and add no location.
        const placed_name* def = index   ? loop_head_of(a, names, t)
                                 : local ? local_definition_of(a, names, t)
                                         : nullptr;
        if (def != nullptr)
            locations.push_back(location_json(a, uri, def->offset,
                                              def->offset + static_cast<std::size_t>(def->place->length),
                                              encoding));
    }
    // Nothing found is answered with null rather than an empty array.
    if (locations.empty())
        return nullptr;
    return locations;
}

// Takes every occurrence of the target and drops the definitions unless the client asks for them.
// A name that is found but has only definitions then gives an empty array; null is kept for a
// place without a name.
json references_at(const analysis& a, std::size_t offset, bool with_declaration,
                   const std::string& uri, position_encoding encoding)
{
    std::vector<placed_name> names = placed_names(a);
    target t;
    if (!target_at(a, names, offset, t))
        return nullptr;
    json locations = json::array();
    for (const occurrence& o : occurrences_of(a, names, t))
        if (with_declaration || !o.definition)
            locations.push_back(location_json(a, uri, o.from, o.to, encoding));
    return locations;
}

// Uses the same occurrences as references_at but always keeps the definitions, told apart by their
// kind.
json highlights_at(const analysis& a, std::size_t offset, position_encoding encoding)
{
    std::vector<placed_name> names = placed_names(a);
    target t;
    if (!target_at(a, names, offset, t))
        return nullptr;
    json highlights = json::array();
    for (const occurrence& o : occurrences_of(a, names, t)) {
        // The reference points into the array and may dangle once the array grows, so it is used
        // only within this turn of the loop.
        json& h = highlights.emplace_back(json::object());
        h["range"] = range_json(a, o.from, o.to, encoding);
        h["kind"] = o.definition ? 3 : 2; // Write, Read
    }
    return highlights;
}
