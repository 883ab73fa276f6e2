// Value lines and the covariance matrix: a value line that reads a variable
// its block sets only on a later line (the first such read of each
// variable), and a Sigma_e matrix whose rows are
// the shocks in an order other than the one they were declared in.
#include <string>
#include <vector>

#include "ground/findings.h"
#include "symbols/model_check.h"
#include "symbols/model_check_rooms.h"
#include "symbols/var_table.h"

void begin_value_lines(bool endval)
{
    value_marks& values = checked.values;
    values.open = true;
    values.endval = endval;
    ++values.block;
    values.lines = 0;
}

// The marks of entry `id` in the open block.
static value_entry& entry_of(int id)
{
    value_marks& values = checked.values;
    std::size_t at = static_cast<std::size_t>(id);
    if (at >= values.entries.size())
        values.entries.resize(at + 1);
    value_entry& e = values.entries[at];
    if (e.block != values.block)
        e = value_entry{values.block, -1, -1, {}};
    return e;
}

void check_body::value_line(const var* target, const void* written)
{
    value_marks& values = checked.values;
    if (target != nullptr) {
        value_entry& e = entry_of(target->id);
        // Read on an earlier line of the block, before this one sets it:
        // its own line reads the value the variable had before.
        if (e.set_line < 0 && e.read_line >= 0 && e.read_line < values.lines)
            add_finding(e.read_at, false,
                        quoted(target->name) + " is given its value on line " +
                            std::to_string(position_of(written).line) + ", later in this " +
                            (values.endval ? "endval" : "initval") + " block: here it " +
                            (values.endval ? "still has the value it had before the block"
                                           : "is still 0"));
        if (e.set_line < 0)
            e.set_line = values.lines;
    }
    ++values.lines;
}

void note_value_use(const var& v, const char* at)
{
    if (v.endo_exo == KIND_PARAM)
        return;
    value_entry& e = entry_of(v.id);
    // The first read of a variable without a value yet is the one reported.
    if (e.set_line >= 0 || e.read_line >= 0)
        return;
    e.read_line = checked.values.lines;
    e.read_at = position_here(at);
}

void end_value_lines()
{
    checked.values.open = false;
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
