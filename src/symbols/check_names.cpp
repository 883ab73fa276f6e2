// The names read in blocks: undeclared names, names with a lead that are
// copied as calls, names defined on '#' lines (and those that take a name
// of the generated program), loop indices, and the uses of declared names.
#include <string>
#include <unordered_set>

#include "ground/findings.h"
#include "ground/program_names.h"
#include "symbols/model_check.h"
#include "symbols/model_check_rooms.h"
#include "symbols/name_index.h"
#include "symbols/name_letters.h"
#include "symbols/var_table.h"

// GAUSS's functions that a model may call with a number or a loop index
// (ln(2), exp(i)): before parentheses they are calls, never names with a
// lead.
static bool is_gauss_function(std::string_view name)
{
    static const std::unordered_set<std::string_view> functions = {
        "abs",  "arccos", "arcsin", "arctan", "atan",  "ceil",  "cdfn", "cdfnc", "cos",
        "cosh", "exp",    "eye",    "floor",  "gamma", "int",   "ln",   "lnfact", "log",
        "ones", "pdfn",   "rndn",   "rndu",   "round", "sin",   "sinh", "sqrt",  "tan",
        "tanh", "trunc",  "zeros",
    };
    return functions.count(name) != 0;
}

void check_body::unknown_name(std::string_view name, const char* at, text_ahead ahead,
                              bool pound_line)
{
    name_marks& marks = checked.names;
    source_position here = position_here(at);
    note_position(name.data(), here);
    ahead_reader r{ahead.next, ahead.at};
    skip_blanks(r);
    char next = peek(r);
    // The base of an indexed name; GAUSS's own constant.
    std::string key = name_folded(name);
    if (next == '$' || key == "pi")
        return;
    bool local = checked.in_model && marks.locals.count(key) != 0;
    int length = static_cast<int>(name.size());
    // steady; in an initval block: its 'end;' is missing.
    if (keyword_in_open_block(name, at)) {
        if (names_indexed)
            index_name(here, length, 0, NAME_UNDECLARED);
        return;
    }
    if (next == '(') {
        // A call, unless what is in the parentheses is a lead or lag: a
        // number or a loop index, with a sign or none, after a name that
        // is none of GAUSS's functions.
        if (is_gauss_function(key))
            return;
        std::string written(name);
        written += take(r);
        skip_blanks(r);
        if (peek(r) == '+' || peek(r) == '-') {
            written += take(r);
            skip_blanks(r);
        }
        std::string inside = take_name(r);
        written += inside;
        skip_blanks(r);
        if (inside.empty() || take(r) != ')')
            return;
        bool number = inside.find_first_not_of("0123456789") == std::string::npos;
        const var* index = number ? nullptr : var_search(inside);
        if (!number && (index == nullptr || index->endo_exo != KIND_INDEX))
            return;
        written += ')';
        if (names_indexed)
            index_name(here, length, 0, local ? NAME_LOCAL_USED : NAME_UNDECLARED);
        if (local)
            add_finding(here, false,
                        quoted(written) + ": a name defined on a '#' line takes no lead or lag; "
                                          "it is copied into the program as a call");
        else
            add_finding(here, false,
                        quoted(name) + " is not declared: " + quoted(written) +
                            " is copied into the program as a call, and its lead or lag is "
                            "in no incidence");
        return;
    }
    if (pound_line && next == '=') {
        take(r);
        if (peek(r) != '=') {
            marks.locals.insert(key);
            if (names_indexed)
                index_name(here, length, 0, NAME_LOCAL);
            // The line becomes an assignment in the model's procedures.
            if (is_program_name(key))
                add_finding(here, false,
                            quoted(name) + ", defined on a '#' line, has a name that the generated "
                                           "program uses for itself: in the model's procedures it "
                                           "overwrites the program's own " + quoted(name));
            return;
        }
    }
    if (names_indexed)
        index_name(here, length, 0, local ? NAME_LOCAL_USED : NAME_UNDECLARED);
    // '#' definitions hold in the model's procedures, not in value lines.
    if (local)
        return;
    marks.last_unknown = finding_count();
    marks.last_unknown_name = std::string(name);
    add_finding(here, false,
                quoted(name) + " is not declared; it is copied into the program as it stands");
}

void withdraw_unknown(std::string_view name)
{
    name_marks& marks = checked.names;
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    if (marks.last_unknown == none || marks.last_unknown + 1 != finding_count() ||
        marks.last_unknown_name != name)
        return;
    withdraw_finding(marks.last_unknown);
    // The next finding takes its number.
    marks.last_unknown = none;
    marks.last_unknown_name.clear();
}

void check_body::loop_index(std::string_view name)
{
    if (names_indexed)
        index_loop_head(position_of(name.data()), static_cast<int>(name.size()));
    withdraw_unknown(name);
}

void check_body::use(const var* v, const char* at)
{
    if (checked.in_model || v->endo_exo == KIND_PARAM)
        mark_used(v);
    if (checked.values.open && at != nullptr)
        note_value_use(*v, at);
    if (v->endo_exo == KIND_PARAM && at != nullptr) {
        checked.names.last_parameter = v;
        checked.names.last_parameter_at = position_here(at);
    }
    if (!names_indexed)
        return;
    if (at != nullptr)
        index_name(position_here(at), static_cast<int>(v->name.size()), v->endo_exo, NAME_USED);
    else
        index_built(v->id);
}

void check_body::index_use(std::string_view name, const char* at)
{
    source_position here = position_here(at);
    note_position(name.data(), here);
    if (names_indexed)
        index_name(here, static_cast<int>(name.size()), KIND_INDEX, NAME_INDEX_USED);
}
