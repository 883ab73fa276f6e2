// Optimal simple rules: the weights of the loss function (optim_weights),
// the parameters to optimise (osr_params) and the optimisation (osr).
#include <string>

#include "codegen/p_expression.h"
#include "codegen/statement_order.h"
#include "codegen/token_checks.h"
#include "commands/commands.h"
#include "ground/output.h"
#include "ground/report.h"
#include "symbols/model_check.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"

void p_optim_weights_init()
{
    require_model_block("optim_weights");
    // No line end: the first weight follows on the same line.
    str_output("/*");
    str_output(" OPTIM_WEIGHTS ");
    str_output("*/");
}

void p_optim_weights(const token* p_t, const queue* p_q)
{
    if (p_t->endo_exo != KIND_ENDO && p_t->endo_exo != KIND_RECUR)
        report_fatal_at(1, position_of(p_t),
                        "OPTIM_WEIGHTS ERROR: only endogenous variables can have weights");
    if (!has_number_or_report(p_t))
        return;
    str_output("optim_weights_[find(" + std::to_string(p_t->nbr + 1) + "==order)] = ");
    p_expression(p_q);
    str_output(";\n");
}

// Whether osr_params began its list.
struct osr_state {
    bool osr_params_started = false;
};

static osr_state osr;

void reset_osr()
{
    osr = osr_state();
}

void p_osr_params(const char* name)
{
    check_listed_name(name);
    check_listed_names("osr_params", true);
    // Only the first name of the whole run starts the list.
    if (!osr.osr_params_started) {
        str_output("let string _osr_params = \"" + std::string(name) + "\";\n");
        osr.osr_params_started = true;
    } else {
        str_output("osr_params = _osr_params | \"" + std::string(name) + "\";\n");
    }
    str_output("\n");
}

void p_osr()
{
    str_output("osr(osr_params_,optim_weights_);\n\n");
}
