// Calibration: variance and covariance targets (calib_var) and the
// calibration of the shock covariance (calib).
#include <string>

#include "codegen/p_expression.h"
#include "codegen/statement_order.h"
#include "codegen/token_checks.h"
#include "commands/commands.h"
#include "ground/output.h"
#include "ground/report.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"

void p_calib_init()
{
    require_model_block("calib_var");
    str_output("/*");
    str_output(" CALIB_VAR ");
    str_output("*/");
    str_output("\n\n");
}

// A covariance target names two variables: a parameter there is an error,
// and a variable declared after the model block has no position to write.
static bool is_target_or_report(const token* p_t)
{
    if (p_t->endo_exo == KIND_PARAM) {
        report_error_at(position_of(p_t),
                        "Error: %s is a parameter; calibration targets are variables\n", p_t->name);
        return false;
    }
    return has_number_or_report(p_t);
}

static void write_target(const std::string& kind, const std::string& index, const queue* p_q,
                         const char* weight)
{
    str_output("calib_var_index{" + kind + "} = [calib_var_index{" + kind + "};" + index +
               "];\n");
    str_output("calib_targets{" + kind + "} =[calib_targets{" + kind + "}; ");
    p_expression(p_q);
    str_output("];\n");
    str_output("calib_weights{" + kind + "} = [calib_weights{" + kind + "}; " + weight +
               "];\n");
}

void p_calib_var(const token* p_t, const queue* p_q, const char* weight)
{
    // Variances are targets for endogenous and recursive variables only;
    // the entry of a shock or a parameter is left out without a word.
    if (p_t->endo_exo != KIND_ENDO && p_t->endo_exo != KIND_RECUR)
        return;
    if (!has_number_or_report(p_t))
        return;
    write_target("1", std::to_string(p_t->nbr + 1), p_q, weight);
}

void p_calib_covar(const token* p_t1, const token* p_t2, const queue* p_q, const char* weight)
{
    // Both are checked, so that each faulty name is reported.
    bool first = is_target_or_report(p_t1);
    bool second = is_target_or_report(p_t2);
    if (!first || !second)
        return;
    write_target("2", std::to_string(p_t1->nbr + 1) + " " + std::to_string(p_t2->nbr + 1), p_q,
                 weight);
}

void p_calib(int cova)
{
    str_output("Sigma_e_=calib(calib_var_index,calib_targets,calib_weights,0," +
               std::to_string(cova) + ",Sigma_e_);\n");
}
