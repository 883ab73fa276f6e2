// Covariance of the stochastic shocks: entries of shock blocks and the
// Sigma_e matrix, both written into _Sigma_e.
#include "values/covariance.h"

#include <string>

#include "codegen/model_writer.h"
#include "codegen/p_expression.h"
#include "codegen/statement_order.h"
#include "codegen/token_checks.h"
#include "ground/options.h"
#include "ground/output.h"
#include "ground/report.h"
#include "symbols/model_check.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"
#include "values/entry_name.h"

// _Sigma_e is declared once per generated program, before its first element.
static bool stoch_shock_first_time = true;

static void declare_sigma_e()
{
    if (!stoch_shock_first_time)
        return;
    std::string n = std::to_string(exo_nbr);
    str_output("_Sigma_e = zeros(" + n + "," + n + ");\n");
    stoch_shock_first_time = false;
}

static std::string element(int i, int j)
{
    return "_Sigma_e[" + std::to_string(i) + "," + std::to_string(j) + "]";
}

// Writes element (i, j) and, off the diagonal, its mirror (j, i).
static void set_element(int i, int j, const queue* expression)
{
    str_output(element(i, j) + " = ");
    p_expression(expression);
    str_output(";\n");
    if (i != j)
        str_output(element(j, i) + " = " + element(i, j) + ";\n");
}

// A stochastic shock entry names an exogenous variable with a number: the
// covariance of any other variable would be written at the place of a
// shock's.
static bool is_shock_or_report(const token* v)
{
    if (v->endo_exo != KIND_EXO) {
        report_error_at(position_of(v), "Error: %s isn't an exogenous variable\n", entry_name(v));
        return false;
    }
    return has_number_or_report(v);
}

void p_stderr(const token* v, const queue* expression)
{
    simul_algo = 1;
    if (!is_shock_or_report(v))
        return;
    declare_sigma_e();
    int k = v->nbr + 1;
    str_output(element(k, k) + " = (");
    p_expression(expression);
    str_output(")^2;\n");
}

void p_variance(const token* v1, const token* v2, const queue* expression)
{
    simul_algo = 1;
    if (!is_shock_or_report(v1) || !is_shock_or_report(v2))
        return;
    declare_sigma_e();
    set_element(v1->nbr + 1, v2->nbr + 1, expression);
}

// The rows finished so far and the elements of the row being read.
static int tr_row = 0;
static int tr_col = 0;
// The length the next row must have, and its change from row to row:
// -1 after a first row of several elements (upper triangle), +1 after a
// first row of one (lower triangle).
static int old_col = 0;
static int up_down = 0;

void reset_covariance()
{
    stoch_shock_first_time = true;
    tr_reset();
    tr_col = 0;
}

void p_sigma_e_init()
{
    require_model_block("Sigma_e");
    check_sigma_e();
    tr_reset();
}

void tr_reset()
{
    tr_row = 0;
    old_col = 0;
    up_down = 0;
}

void tr_row_start()
{
    tr_col = 0;
}

queue* tr_element(queue* element)
{
    ++tr_col;
    return element;
}

// Checks row `row`, counted from 1, of `col` elements.
static void tr_check(int row, int col)
{
    if (row > exo_nbr || col > exo_nbr)
        report_fatal(1, "ERROR: Sigma_e has more rows or columns than exogenous variables in the "
                        "model!\n");
    if (old_col == 0) {
        old_col = col;
        up_down = col > 1 ? -1 : 1;
        return;
    }
    old_col += up_down;
    if (col != old_col)
        report_fatal(1, "ERROR: Sigma_e isn't in triangular form!\n");
}

queue* tr_row_end(queue* row)
{
    tr_check(++tr_row, tr_col);
    return row;
}

void p_sigma_e(const queue* p_q)
{
    declare_sigma_e();
    // A first row of one element starts a lower triangle, whose row r
    // holds columns 1 to r; otherwise row r of an upper triangle holds
    // columns r onwards.
    bool lower = queue_at(p_q, 0)->ptr.size() == 1;
    for (std::size_t r = 0; r < p_q->ptr.size(); ++r) {
        const queue* row = queue_at(p_q, r);
        for (std::size_t c = 0; c < row->ptr.size(); ++c) {
            int i = static_cast<int>(r) + 1;
            int j = lower ? static_cast<int>(c) + 1 : static_cast<int>(r + c) + 1;
            set_element(i, j, queue_at(row, c));
        }
    }
}
