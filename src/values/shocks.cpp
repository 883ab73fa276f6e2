// Deterministic shocks: rows of _ex set or multiplied over given periods.
#include "values/shocks.h"

#include <string>

#include "codegen/statement_order.h"
#include "codegen/token_checks.h"
#include "ground/output.h"
#include "ground/report.h"
#include "symbols/model_check.h"
#include "symbols/number.h"
#include "symbols/pool.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"
#include "values/entry_name.h"

// The kind of the open block: 0 for shocks, 1 for mshocks.
static int ms_flag = 0;

// The kind is kept in ms_flag because p_shocks has no block argument and picks setting or
// multiplying by it.
void p_i_shocks(int block_kind)
{
    require_model_block(block_kind != 0 ? "mshocks" : "shocks");
    check_value_block(block_kind != 0 ? BLOCK_MSHOCKS : BLOCK_SHOCKS);
    ms_flag = block_kind;
    str_output("/* (M)SHOCKS */\n");
    // The test is written out, so it runs in the generated program; the initval prologue sets
    // _valf to 0 there.
    str_output("if not _valf;\n");
    // The first _xkmin rows keep their values; the range holds _iter+_xkmax rows, the same count
    // as in ones().
    str_output("  _ex[_xkmin+1:_iter+_xkmin+_xkmax,.]=ones(_iter+_xkmax,1).*_exe';\n");
    str_output("endif;\n");
}

void reset_shocks()
{
    ms_flag = 0;
}

period* periods(const char* s1, const char* s2)
{
    period& p = *new_record<period>();
    p.first = int_value(s1);
    p.last = s2 != nullptr ? int_value(s2) : 0;
    // The flag tells a written end of 0 from no end, since p.last is 0 in both cases.
    check_period_range(p.first, p.last, s2 != nullptr, s1);
    return &p;
}

// A value may hold numbers and operators only: each other token is
// reported and left out of the line.
static void write_value(const queue* value)
{
    for (std::size_t i = 0; i < value->ptr.size(); ++i) {
        const token* t = token_at(value, i);
        if (t->nbr == NBR_TEXT) {
            str_output(t->name);
        } else {
            report_error_at(position_of(t),
                            "Reference to variable name isn't allowed in (m)shocks value statement");
        }
    }
}

void p_shocks(const token* v, const queue* per, const queue* val)
{
    // The loop below takes values by period index, so the counts must agree. This check and the
    // next two return before any output, so a refused entry leaves no partial line.
    if (per->ptr.size() != val->ptr.size()) {
        report_error_at(position_of(v),
                        "Error: periods and values don't match for shocks on variable %s\n",
                        entry_name(v));
        return;
    }
    if (v->endo_exo != KIND_EXO) {
        report_error_at(position_of(v), "Error: %s isn't an exogenous variable\n", entry_name(v));
        return;
    }
    if (!has_number_or_report(v))
        return;

    // nbr counts from 0, the columns of _ex from 1.
    std::string k = std::to_string(v->nbr + 1);
    for (std::size_t i = 0; i < per->ptr.size(); ++i) {
        const period* p = static_cast<const period*>(per->ptr[i]);
        const queue* value = queue_at(val, i);
        // Period 1 is the row after the lags of the exogenous variables.
        long long a = static_cast<long long>(p->first) + x_max_lag;
        if (p->last == 0) {
            std::string cell = "_ex[" + std::to_string(a) + "," + k + "]";
            str_output(cell + "=");
            // In mshocks the cell is its own factor, and the parentheses keep a value such as
            // 1+0.1 whole: _ex[3,1]=_ex[3,1]*(1+0.1).
            if (ms_flag != 0)
                str_output(cell + "*(");
            write_value(value);
            if (ms_flag != 0)
                str_output(")");
        } else {
            long long b = static_cast<long long>(p->last) + x_max_lag;
            std::string cells = "_ex[" + std::to_string(a) + ":" + std::to_string(b) + "," + k + "]";
            str_output(cells + "=");
            // In shocks, ones() spreads one value over the range: periods 2:5 with x_max_lag 1
            // give rows 3:6 and ones(4,1).
            if (ms_flag != 0)
                str_output(cells + ".*(");
            else
                str_output("ones(" + std::to_string(b - a + 1) + ",1).*(");
            write_value(value);
            str_output(")");
        }
        str_output(";\n");
    }
}
