// Declarations: names declared twice, statement keywords and names of the
// generated program declared as names, name ranges that do not run as
// written, names that the program's lists cut to one, and, once the file
// is read, names never used and endogenous variables without a start
// value.
#include <string>
#include <vector>

#include "ground/findings.h"
#include "ground/options.h"
#include "ground/program_names.h"
#include "symbols/model_check.h"
#include "symbols/model_check_rooms.h"
#include "symbols/name_index.h"
#include "symbols/name_letters.h"
#include "symbols/var_table.h"

void check_body::declaration(std::string_view name, int endo_exo)
{
    declaration_marks& marks = checked.declarations;
    // The entry's id is the next one.
    int id = var_nbr;
    if (endo_exo == KIND_INDEX)
        return;
    bool in_range = marks.range_members_left > 0;
    source_position at = in_range ? marks.range_at : position_of(name.data());
    if (in_range)
        --marks.range_members_left;
    std::size_t index = static_cast<std::size_t>(id);
    if (index >= marks.declared_at.size())
        marks.declared_at.resize(index + 1);
    marks.declared_at[index] = at;
    if (names_indexed && !in_range)
        index_name(at, static_cast<int>(name.size()), endo_exo, NAME_DECLARED, id);
    const var* earlier = var_search(name);
    if (earlier != nullptr && earlier->endo_exo != KIND_INDEX)
        add_finding(at, false,
                    quoted(name) + " is declared twice: as " + kind_name(earlier->endo_exo) +
                        " on line " + std::to_string(position_of_entry(*earlier).line) +
                        " and as " + kind_name(endo_exo) + " here");
    if (!in_range && is_statement_keyword(name))
        add_finding(at, false,
                    quoted(name) + " is a statement keyword, declared here as " +
                        article(endo_exo) + kind_name(endo_exo) +
                        " name with the names after it" + std::string(finding_semicolon_missing));
    // A parameter is written by its name; a variable by its place.
    if (endo_exo == KIND_PARAM && is_program_name(name_folded(name)))
        add_finding(at, false,
                    "parameter " + quoted(name) +
                        " has a name that the generated program uses for itself: where the "
                        "parameter is written, the program reads its own " + quoted(name));
}

// The program's lists of names (_lgy, _lgx, _lgr) hold eight characters of
// each name unless _longnames asks for string arrays.
constexpr std::size_t list_name_length = 8;

// Whether two names, each cut to `length` characters, are one name in any
// letter case.
static bool alike(std::string_view a, std::string_view b, std::size_t length)
{
    a = a.substr(0, length);
    b = b.substr(0, length);
    if (a.size() != b.size())
        return false;
    // From the end: names that begin alike mostly differ there.
    for (std::size_t i = a.size(); i > 0; --i)
        if (name_lower(a[i - 1]) != name_lower(b[i - 1]))
            return false;
    return true;
}

// Names that a list cuts to one (`members`, in name order, as many as
// `distinct` names apart from those declared twice): one finding, at the
// second of them to be declared.
static void report_cut_names(const std::vector<const var*>& members, std::size_t distinct)
{
    const var* first = members[0];
    for (const var* v : members)
        if (v->id < first->id)
            first = v;
    const var* second = nullptr;
    for (const var* v : members)
        if (!alike(v->name, first->name, std::string_view::npos) &&
            (second == nullptr || v->id < second->id))
            second = v;
    std::string others = distinct == 3   ? " (and 1 other name)"
                         : distinct > 3 ? " (and " + std::to_string(distinct - 2) + " other names)"
                                        : "";
    add_finding(position_of_entry(*second), false,
                quoted(second->name) + " and " + quoted(first->name) + " of line " +
                    std::to_string(position_of_entry(*first).line) + others +
                    " are one name in the program's list of " + kind_name(first->endo_exo) +
                    " variables, " + quoted(name_folded(first->name).substr(0, list_name_length)) +
                    ", which keeps eight characters of a name: _longnames; before the model "
                    "block keeps them apart");
}

void end_alike_in_list()
{
    declaration_marks& marks = checked.declarations;
    if (marks.alike_names > 1)
        report_cut_names(marks.alike_in_list, marks.alike_names);
    marks.alike_in_list.clear();
    marks.alike_names = 0;
}

// In name order, the names that begin alike lie together.
void check_body::list_entry(const var* v, bool first)
{
    if (longname)
        return;
    declaration_marks& marks = checked.declarations;
    auto& members = marks.alike_in_list;
    if (first || (!members.empty() && !alike(members[0]->name, v->name, list_name_length)))
        end_alike_in_list();
    // A name declared twice is reported as such.
    if (members.empty() || !alike(members.back()->name, v->name, std::string_view::npos))
        ++marks.alike_names;
    members.push_back(v);
}

void check_body::range(std::string_view name1, std::string_view name2, const name_range& range,
                       int endo_exo)
{
    declaration_marks& marks = checked.declarations;
    std::string_view stem = range.stem;
    int first = range.first;
    int last = range.last;
    marks.range_at = position_of(name1.data());
    if (names_indexed)
        indexed_names.ranges.push_back({marks.range_at, static_cast<int>(name1.size()),
                                        position_of(name2.data()), static_cast<int>(name2.size()),
                                        static_cast<int>(stem.size()), first, last, endo_exo,
                                        var_nbr});
    marks.range_members_left = static_cast<long long>(last) - first + 1;
    std::string from = std::string(stem) + std::to_string(first);
    std::string to = std::string(stem) + std::to_string(last);
    if (from == name1 && to == name2)
        return;
    add_finding(marks.range_at, false,
                "the name range '" + std::string(name1) + "-" + std::string(name2) + "' declares " +
                    std::to_string(marks.range_members_left) + " names '" + from + "' to '" + to +
                    "' by their common part '" + std::string(stem) + "'");
}

void check_body::finish()
{
    end_copied_word();
    settle_first_word(true);
    end_assignment();
    // What a comment that never closes holds is no part of the model.
    if (checked.statement.comment_unclosed)
        return;
    const order_marks& order = checked.order;
    for (const var& v : var_list) {
        // A name declared again is found as its latest entry only.
        if (v.endo_exo == KIND_INDEX || var_search(v.name) != &v)
            continue;
        if (!is_used(v)) {
            if (v.endo_exo == KIND_PARAM) {
                if (checked.copied.uses.count(name_folded(v.name)) == 0)
                    add_finding(position_of_entry(v), false,
                                "parameter '" + v.name +
                                    "' occurs in no equation, '#' line, value expression or "
                                    "copied statement");
            } else {
                add_finding(position_of_entry(v), false,
                            std::string(kind_name(v.endo_exo)) + " variable '" + v.name +
                                "' occurs in no equation of the model block");
            }
        }
        // Each initval block lists the variables it leaves without a
        // value; without any such block they are found here.
        if (order.solution_wanted && !order.initval_read && v.endo_exo == KIND_ENDO)
            add_finding(position_of_entry(v), false,
                        "endogenous variable '" + v.name +
                            "' is given no value in any initval block");
    }
}
