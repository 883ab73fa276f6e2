// Declarations: names declared twice, statement keywords declared as
// names, name ranges that do not run as written, and, once the file is
// read, names never used and endogenous variables without a start value.
#include <string>

#include "ground/findings.h"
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
                        " name with the names after it: a ';' may be missing before it");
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
    end_assignment();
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
