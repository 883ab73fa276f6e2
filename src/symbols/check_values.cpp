// Value lines and the covariance matrix: a value line that reads a variable
// its block sets only on a later line, and a Sigma_e matrix whose rows are
// the shocks in an order other than the one they were declared in.
#include <string>
#include <vector>

#include "ground/findings.h"
#include "symbols/model_check.h"
#include "symbols/model_check_rooms.h"
#include "symbols/var_table.h"

void begin_value_lines(bool endval)
{
    checked.values = value_marks();
    checked.values.open = true;
    checked.values.endval = endval;
}

void check_body::value_line(const var* target, const void* written)
{
    value_marks& values = checked.values;
    if (target != nullptr)
        values.first_set.emplace(target->id, value_set{values.lines, position_of(written).line});
    ++values.lines;
}

void note_value_use(const var& v, const char* at)
{
    value_marks& values = checked.values;
    if (v.endo_exo == KIND_PARAM || values.first_set.count(v.id) != 0)
        return;
    values.uses.push_back({v.id, position_here(at), values.lines});
}

void end_value_lines()
{
    value_marks& values = checked.values;
    if (!values.open)
        return;
    const char* block = values.endval ? "endval" : "initval";
    for (const value_use& use : values.uses) {
        auto set = values.first_set.find(use.id);
        // Its own line reads the value the variable had before it.
        if (set == values.first_set.end() || set->second.index <= use.line)
            continue;
        const var& v = var_list[static_cast<std::size_t>(use.id)];
        add_finding(use.at, false,
                    quoted(v.name) + " is given its value on line " +
                        std::to_string(set->second.line) + ", later in this " + block +
                        " block: here it " +
                        (values.endval ? "still has the value it had before the block"
                                       : "is still 0"));
    }
    values = value_marks();
}

// Lists at most a few names, and says that there are more.
static std::string name_list(const std::vector<const var*>& vars)
{
    constexpr std::size_t shown = 6;
    std::string list;
    for (std::size_t i = 0; i < vars.size() && i < shown; ++i)
        list += (i == 0 ? "" : ", ") + vars[i]->name;
    if (vars.size() > shown)
        list += ", ...";
    return list;
}

void check_body::sigma_e()
{
    // The program's order is the shocks' numbers, which the model block
    // gave them.
    std::vector<const var*> declared;
    for (const var& v : var_list)
        if (v.endo_exo == KIND_EXO && v.numbered)
            declared.push_back(&v);
    std::vector<const var*> numbered(declared.size(), nullptr);
    bool differs = false;
    for (std::size_t i = 0; i < declared.size(); ++i) {
        std::size_t nbr = static_cast<std::size_t>(declared[i]->nbr);
        if (nbr >= numbered.size())
            return;
        numbered[nbr] = declared[i];
        differs = differs || nbr != i;
    }
    if (!differs)
        return;
    add_finding(statement_position(), false,
                "the rows and columns of Sigma_e are the shocks in the program's order, " +
                    name_list(numbered) + ", not in the order they were declared in, " +
                    name_list(declared));
}
