// Initial and terminal values: the prologues, one line per value and the
// warning about variables that were given none.
#include "values/initval.h"

#include <string>
#include <string_view>
#include <vector>

#include "codegen/model_writer.h"
#include "codegen/p_expression.h"
#include "codegen/statement_order.h"
#include "codegen/token_checks.h"
#include "ground/findings.h"
#include "ground/output.h"
#include "ground/report.h"
#include "symbols/model_check.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"

// The marks of the open block: per table entry, indexed by the entry's id,
// the number of the last block that gave it a value. An entry keeps its id
// when the table grows, so a loop index entered by a sum or prod in a value
// cannot move a mark to another name. Only entries present when the block
// opened are marked; those added during the block (loop indices) are not.
// Opening a block costs nothing per entry, and when every variable got a
// value the table is not walked at its end.
struct initval_state {
    std::vector<std::size_t> initval_block;
    std::size_t block_number = 0;
    std::size_t block_entries = 0;
    std::size_t marked = 0;
    std::size_t variables = 0;
    // The place of the open block's keyword, where a check reports its
    // warning.
    source_position block_at;
};

static initval_state marks;

static void open_marks()
{
    ++marks.block_number;
    marks.block_entries = static_cast<std::size_t>(var_nbr);
    if (marks.initval_block.size() < marks.block_entries)
        marks.initval_block.resize(marks.block_entries, 0);
    marks.marked = 0;
    marks.block_at = statement_position();
    marks.variables = static_cast<std::size_t>(kind_count(KIND_ENDO) + kind_count(KIND_EXO));
}

void reset_initval()
{
    marks = initval_state();
}

static bool is_marked(const var* v)
{
    std::size_t id = static_cast<std::size_t>(v->id);
    return id < marks.block_entries && marks.initval_block[id] == marks.block_number;
}

void p_initval()
{
    require_model_block("initval");
    open_marks();
    check_value_block(BLOCK_INITVAL);
    str_output("/* INITVAL */\n");
    str_output("_valf = 0;\n_endval=0;\n");
    str_output("_ys = zeros(" + std::to_string(endo_nbr) + ",1);\n");
    if (exo_nbr > 0)
        str_output("_exe = zeros(" + std::to_string(exo_nbr) + ",1);\n");
    if (recur_nbr > 0)
        str_output("_recurs = zeros(" + std::to_string(recur_nbr) + ",1);\n");
    str_output("_ys0 = 0;\n");
    str_output("_ex0 = 0;\n");
    str_output("_recurs0 = 0;\n");
}

void p_endval()
{
    require_model_block("endval");
    open_marks();
    check_value_block(BLOCK_ENDVAL);
    str_output("/* ENDVAL */\n");
    str_output("_ys0=_ys;\n_ex0=_exe;\n_recurs0=_recurs;\n_endval=1;\n");
}

static void mark(const var* v)
{
    std::size_t id = static_cast<std::size_t>(v->id);
    if (id < marks.block_entries && marks.initval_block[id] != marks.block_number) {
        marks.initval_block[id] = marks.block_number;
        ++marks.marked;
    }
}

void p_init(const token* v, const queue* q)
{
    check_value_line(v->var_ptr, v);
    std::string target;
    if (v->endo_exo == KIND_PARAM) {
        // A parameter on the left is an assignment to the parameter.
        target = std::string(v->name) + "=";
    } else {
        // A variable declared after the model block has no element to set;
        // it is reported here and so not listed as left without a value.
        if (!has_number_or_report(v)) {
            if (v->endo_exo == KIND_ENDO || v->endo_exo == KIND_EXO)
                mark(v->var_ptr);
            return;
        }
        std::string_view vector = value_vector(v->endo_exo);
        if (vector.empty())
            return;
        // Only endogenous and exogenous variables are checked for a value.
        if (v->endo_exo != KIND_RECUR)
            mark(v->var_ptr);
        target = vector;
        target += '[';
        target += std::to_string(v->nbr + 1);
        target += "]=";
    }
    str_output(target);
    p_expression(q);
    str_output(";\n");
}

// The warning about endogenous and exogenous variables given no value; a
// check makes each name a finding of its own, at the block's head.
static void list_missing(const char* block)
{
    std::vector<std::string_view> missing;
    for (const var* v : vars_by_name()) {
        if (v->endo_exo != KIND_EXO && v->endo_exo != KIND_ENDO)
            continue;
        if (!is_marked(v))
            missing.push_back(v->name);
    }
    if (missing.empty())
        return;
    std::string tail = std::string(" initialized in ") + block + " and therefore set to 0";
    report_names_warning(marks.block_at, "WARNING: the following variables aren't" + tail + "\n",
                         " isn't" + tail, missing);
}

// The warning, and the three closing lines, which go straight to the
// stream and leave the writer's column as it was.
static void close_block(const char* block, const char* spread)
{
    // With every variable marked there is no one to list.
    if (marks.marked != marks.variables)
        list_missing(block);

    std::string lines = std::string("if exo_nbr > 0;\n") + spread + "endif;\n";
    out_text(lines.data(), lines.size());
}

void pe_initval()
{
    close_block("INITVAL", "  _ex=ones(_iter+_xkmin+_xkmax,1).*_exe';\n");
}

void pe_endval()
{
    close_block("ENDVAL", "  _ex[_xkmin+1:_iter+_xkmin+_xkmax,.]=ones(_iter+_xkmax,1).*_exe';\n");
}
