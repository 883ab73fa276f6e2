// Writers of the command statements: each writes the lines of one
// statement once the statement is complete.
#pragma once
#include <string>

struct queue;
struct token;

// periods -> PERIODS INUMBER ';' | PERIODS '=' INUMBER ';'
// Writes the number of simulation periods, straight to the output stream.
void print_iter(const char* s);

// kor2vec -> KOR2VEC ';'               flag 0
// kor2vec -> KOR2VEC varlist4 ';'      flag 1: one vector per listed name
void kor2vec(int flag);
// rplot -> RPLOT varlist4 ';'
void print_rplot();
// korvtype and korvsave, with the file name and its extension ("" when
// none was written); a name list after the file name is not written.
void p_korvtype(const char* fname, const char* ext);
void p_korvsave(const char* fname, const char* ext);

// steady -> STEADY ';'
void p_steady();
// keyword -> KEYWORD ';'   (check, in the case written)
void p_keyword(const char* keyword);
// resol -> RESOL opt_resol_options ';'
void p_resol(int dr_algo, int linear, int order);
// simul -> SIMUL opt_simul_options ';'
void p_simul(int simul_algo, int linear, int order, int replic);
// dsample with nargs (0, 1 or 2) numbers; arg1 and arg2 as written, or null.
void p_dsample(int nargs, const char* arg1, const char* arg2);
// d_corr over the statement's name list, or over every endogenous
// variable when the list is empty.
void p_d_corr();

// Statements that the generated program leaves out: each tells the user so.
void p_stoch_simul();
void p_irf();
void p_disp_dr();
void p_disp_moments();

// optim_weights -> OPTIM_WEIGHTS ';' . optim_weights_list END
// Checks that the model block has been read and writes the block's head.
void p_optim_weights_init();
// One entry: the variable and its weight expression.
void p_optim_weights(const token* p_t, const queue* p_q);
// One name of osr_params, as soon as it is read.
void p_osr_params(const char* name);
// osr -> OSR ';'
void p_osr();
// No osr_params name written yet, as at the start.
void reset_osr();

// calib_var -> CALIB_VAR ';' . calib_var_list END
// Checks that the model block has been read and writes the block's head.
void p_calib_init();
// A variance target with its weight text.
void p_calib_var(const token* p_t, const queue* p_q, const char* weight);
// A covariance target with its weight text.
void p_calib_covar(const token* p_t1, const token* p_t2, const queue* p_q, const char* weight);
// calib -> CALIB ';'
void p_calib(int cova);
