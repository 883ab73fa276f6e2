// Head of the model block: numbering and the lists of variable names.
#include "codegen/model_writer.h"

#include <string>
#include <vector>

#include "ground/options.h"
#include "ground/output.h"
#include "ground/report.h"
#include "symbols/model_check.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"

int endo_nbr = 0;
int exo_nbr = 0;
int recur_nbr = 0;

model_block_marks model_block;

void reset_model_writer()
{
    endo_nbr = 0;
    exo_nbr = 0;
    recur_nbr = 0;
    model_block = model_block_marks();
}

// Writes one kind's list, in table order: the head before the first name,
// ", " between names, each name quoted in one piece. Returns the count.
static int number_kind(const std::vector<var*>& list, const char* list_name, bool always)
{
    if (always || !list.empty()) {
        str_output("\nlet");
        if (longname)
            str_output(" string");
        str_output(list_name);
    }
    int count = 0;
    std::string quoted; // reused: one allocation for the whole list
    for (std::size_t i = 0; i < list.size(); ++i) {
        // In name order the entries lie all over memory: the entries and
        // their names are fetched some steps ahead.
        if (i + 16 < list.size())
            __builtin_prefetch(list[i + 16]);
        if (i + 8 < list.size())
            __builtin_prefetch(list[i + 8]->name.data());
        var* v = list[i];
        check_list_entry(v, i == 0);
        v->nbr = count;
        v->numbered = true;
        if (count > 0)
            str_output(", ");
        quoted.assign(1, '"');
        quoted += v->name;
        quoted += '"';
        str_output(quoted);
        ++count;
    }
    if (always || count > 0)
        str_output(";\n");
    return count;
}

void print_var()
{
    // The numbers, the counts and the incidence table exist once per run.
    if (model_block.seen)
        report_fatal_at(1, statement_position(), "Error: a model file can hold only one model block\n");
    model_block.seen = true;

    // The variables in table order, sorted by kind in one walk.
    std::vector<var*> endo, exo, recur;
    for (var* v : vars_by_name()) {
        if (v->endo_exo == KIND_ENDO)
            endo.push_back(v);
        else if (v->endo_exo == KIND_EXO)
            exo.push_back(v);
        else if (v->endo_exo == KIND_RECUR)
            recur.push_back(v);
    }
    endo_nbr = number_kind(endo, " _lgy = ", true);
    exo_nbr = number_kind(exo, " _lgx = ", false);
    recur_nbr = number_kind(recur, " _lgr = ", false);
    var_numbers_set();
    check_model_block(true);

    str_output("endo_nbr = " + std::to_string(endo_nbr) + ";\n");
    str_output("exo_nbr = " + std::to_string(exo_nbr) + ";\n");
    str_output("recur_nbr = " + std::to_string(recur_nbr) + ";\n");

    create_incidence(endo_nbr);
}
