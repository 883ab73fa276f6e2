/* Grammar of model files. There is no syntax tree: actions build token
 * queues or call the writers at once, so the generated program grows
 * statement by statement. Default reductions are kept on purpose: a rule
 * that can be decided without the next token runs its action before that
 * token is scanned, which fixes where copied text lands in the output. */

%code requires {
struct queue;
struct token;
struct loop;
}

%code provides {
int yylex();
void yyerror(const char* s);
}

%{
#include "codegen/model_writer.h"
#include "commands/commands.h"
#include "commands/name_list.h"
#include "driver/options.h"
#include "grammar/parser_state.h"
#include "grammar/periods.h"
#include "grammar/statement_memory.h"
#include "grammar/statement_order.h"
#include "loops/loop.h"
#include "symbols/number.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"
#include "values/covariance.h"
#include "values/initval.h"
#include "values/shocks.h"

static token* text(const char* s) { return make_token(s, NBR_TEXT); }
static int lead_sign(const char* op);
static void entry_written();
static void stoch_simul_statement();
static void irf_statement();

/* Parse stacks start with 200 entries and double up to 10000. */
#define YYINITDEPTH 200
#define YYMAXDEPTH 10000
%}

%union {
    const char* string;
    queue* p_queue;
    token* p_tok;
    loop* p_loop;
}

/* Token kinds with the codes the scanner returns; keep in step with the
 * scanner's rules. */
%token END 258 ENDVAL 259 INITVAL 260 MODEL 261 PERIODS 262 SHOCKS 263
%token VALUES 264 VAR 265 VAREXO 266 VARRECUR 267 EQUAL 268
%token SUM 272 PROD 273 TO 274 MSHOCKS 275 LONGNAMES 276 PARAMETERS 277
%token KOR2VEC 278 RPLOT 279 DO 280 ENDO 281 BY 282 DOLLAR 283 STEADY 284
%token STDERR 285 DSAMPLE 286 STOCH_SIMUL 287 DR_ALGO 288 SIMUL_ALGO 289
%token DROP 290 LINEAR 291 ORDER 292 REPLIC 293 AR 294 NOCORR 295
%token NOMOMENTS 296 NOFUNCTIONS 297 SIGMA_E 298 RESOL 299 SIMUL 300
%token IRF 301 DISP_DR 302 DISP_MOMENTS 303 D_CORR 304 SHOCK_SIZE 305
%token OPTIM_WEIGHTS 306 OSR_PARAMS 307 OSR 308 CALIB_VAR 309 CALIB 310
%token KORVTYPE 313 KORVSAVE 314
%token <string> INUMBER 315 DNUMBER 316 NAME 317 OPERATORS 318
%token POUND 319 EOL 320
%token <string> INDEX 321 KEYWORD 322
%token <p_tok> VAR_ID 323

%type <p_queue> equation_list equation other_inst do_loop p_expr expression elem_exp
%type <p_queue> var_exp indexed_var_exp sum_exp prod_exp
%type <p_tok> expr1
%type <p_loop> loop_init
%type <p_queue> period_list value_list value_list1 value_list2 triangular_matrix triangular_row
%type <string> calib_weight

/* The one ambiguity, met after a variable (at the start of an expression
 * and further on) and after an indexed name: '(' could open its lead/lag
 * or a parenthesised element that follows it. Shifting reads it as the
 * lead/lag, so x (y) is an error and x*(y) is fine. */
%expect 3

%start statement_list

%%

/* ---- Statements -------------------------------------------------------- */

/* Each statement's output is complete when it is reduced; what it made
 * is released then, unless it is kept. */
statement_list
    : statement                     { statement_done(); }
    | statement_list statement      { statement_done(); }
    ;

statement
    : periods
    | var
    | varexo
    | varrecur
    | parameters
    | longnames     { longname = 1; }
    | model
    | initval
    | endval
    | shocks
    | mshocks
    | sigma_e
    | kor2vec
    | rplot
    | steady
    | stoch_simul
    | resol
    | simul
    | dsample
    | keyword
    | irf
    | d_corr
    | disp_dr
    | disp_moments
    | optim_weights
    | osr_params
    | osr
    | calib_var
    | calib
    | korvtype
    | korvsave
    ;

/* ---- Declarations ------------------------------------------------------ */

longnames
    : LONGNAMES ';'
    ;

periods
    : PERIODS INUMBER ';'       { print_iter($2); }
    | PERIODS '=' INUMBER ';'   { print_iter($3); }
    ;

/* The kind is set right after the keyword, before the first name is read. */
var
    : VAR { varlist_flag = KIND_ENDO; } varlist ';'
    ;

varexo
    : VAREXO { varlist_flag = KIND_EXO; } varlist ';'
    ;

varrecur
    : VARRECUR { varlist_flag = KIND_RECUR; } varlist ';'
    ;

parameters
    : PARAMETERS { varlist_flag = KIND_PARAM; } varlist ';'
    ;

/* Names and name ranges (x1-x5), separated by blanks or single commas. */
varlist
    : varlist NAME '-' NAME         { add_var_range($2, $4, varlist_flag); }
    | varlist ',' NAME '-' NAME     { add_var_range($3, $5, varlist_flag); }
    | varlist NAME                  { add_var($2, varlist_flag); }
    | varlist ',' NAME              { add_var($3, varlist_flag); }
    | NAME '-' NAME                 { add_var_range($1, $3, varlist_flag); }
    | NAME                          { add_var($1, varlist_flag); }
    ;

/* ---- Model block ------------------------------------------------------- */

/* The variables are numbered before the first equation is scanned. */
model
    : MODEL ';' { print_var(); } equation_list END
        {
            model = $4;
            keep_statement();
            print_model(model);
        }
    ;

/* Equations and '#' lines in order, loop bodies expanded in place. */
equation_list
    : equation_list equation    { $$ = add_to_queue($1, $2); }
    | equation_list other_inst  { $$ = add_to_queue($1, $2); }
    | equation_list do_loop     { $$ = copy_queue($1, $2); }
    | equation                  { $$ = create_queue($1); }
    | other_inst                { $$ = create_queue($1); }
    | do_loop
    ;

/* left = right becomes the residual left -(right). */
equation
    : expression EQUAL expression ';'
        {
            add_to_queue($1, fixed_token(" -("));
            $$ = end_equation(add_to_queue(copy_queue($1, $3), fixed_token(")")));
        }
    | expression ';'            { $$ = end_equation($1); }
    ;

/* A '#' line: expressions separated by ';', written as a statement. */
other_inst
    : POUND p_expr EOL          { mark_pound($2); $$ = $2; }
    ;

p_expr
    : p_expr ';'
    | p_expr ';' expression     { $$ = copy_queue(add_to_queue($1, fixed_token(";")), $3); }
    | expression
    ;

/* ---- Values, shocks and covariance ------------------------------------- */

/* Each block checks that the model block has numbered the variables and
 * writes its head before its first entry is scanned. */
initval
    : INITVAL ';' { require_model_block("initval"); p_initval(); } initval_list END
        { pe_initval(); }
    ;

endval
    : ENDVAL ';' { require_model_block("endval"); p_endval(); } initval_list END
        { pe_endval(); }
    ;

/* Each entry is written, and what it made released, as soon as it is read. */
initval_list
    : initval_list initval_elem     { entry_written(); }
    | initval_elem                  { entry_written(); }
    ;

initval_elem
    : VAR_ID EQUAL expression ';'   { p_init($1, $3); }
    ;

shocks
    : SHOCKS ';' { require_model_block("shocks"); ms_flag = 0; p_i_shocks(); } shock_list END
    ;

mshocks
    : MSHOCKS ';' { require_model_block("mshocks"); ms_flag = 1; p_i_shocks(); } shock_list END
    ;

shock_list
    : shock_list shock_elem         { entry_written(); }
    | shock_elem                    { entry_written(); }
    ;

/* A deterministic shock, or a standard error, variance or covariance of
 * a stochastic one; the stochastic forms switch simulations to it. */
shock_elem
    : VAR VAR_ID ';' PERIODS period_list ';' VALUES value_list ';'
        { p_shocks($2, $5, $8, ms_flag); }
    | VAR VAR_ID ';' STDERR expression ';'          { simul_algo = 1; p_stderr($2, $5); }
    | VAR VAR_ID EQUAL expression ';'               { simul_algo = 1; p_variance($2, $2, $4); }
    | VAR VAR_ID ',' VAR_ID EQUAL expression ';'    { simul_algo = 1; p_variance($2, $4, $6); }
    ;

/* Single periods and ranges first:last, separated by blanks. */
period_list
    : period_list INUMBER               { $$ = add_to_queue($1, periods($2, nullptr)); }
    | period_list INUMBER ':' INUMBER   { $$ = add_to_queue($1, periods($2, $4)); }
    | INUMBER ':' INUMBER               { $$ = create_queue(periods($1, $3)); }
    | INUMBER                           { $$ = create_queue(periods($1, nullptr)); }
    ;

/* Either plain numbers or parenthesised expressions, one queue per value. */
value_list
    : value_list1
    | value_list2
    ;

value_list1
    : value_list1 DNUMBER       { $$ = add_to_queue($1, create_queue(text($2))); }
    | value_list1 INUMBER       { $$ = add_to_queue($1, create_queue(text($2))); }
    | DNUMBER                   { $$ = create_queue(create_queue(text($1))); }
    | INUMBER                   { $$ = create_queue(create_queue(text($1))); }
    ;

value_list2
    : value_list2 '(' expression ')'    { $$ = add_to_queue($1, $3); }
    | '(' expression ')'                { $$ = create_queue($2); }
    ;

/* A triangle of rows separated by ';'; each Sigma_e starts its shape test
 * afresh. A row is checked once the token after it has been read. */
sigma_e
    : SIGMA_E '=' '[' { require_model_block("Sigma_e"); tr_row = 0; tr_reset(); }
      triangular_matrix ']' ';'     { p_sigma_e($5); }
    ;

triangular_matrix
    : triangular_matrix ';' { tr_col = 0; } triangular_row
        { tr_check(++tr_row, tr_col); $$ = add_to_queue($1, $4); }
    | { tr_col = 0; } triangular_row
        { tr_check(++tr_row, tr_col); $$ = create_queue($2); }
    ;

/* Numbers and parenthesised expressions, mixed freely. */
triangular_row
    : triangular_row '(' expression ')' { $$ = add_to_queue($1, $3); ++tr_col; }
    | triangular_row DNUMBER            { $$ = add_to_queue($1, create_queue(text($2))); ++tr_col; }
    | triangular_row INUMBER            { $$ = add_to_queue($1, create_queue(text($2))); ++tr_col; }
    | '(' expression ')'                { $$ = create_queue($2); ++tr_col; }
    | DNUMBER                           { $$ = create_queue(create_queue(text($1))); ++tr_col; }
    | INUMBER                           { $$ = create_queue(create_queue(text($1))); ++tr_col; }
    ;

/* ---- Loops ------------------------------------------------------------- */

do_loop
    : DO loop_init ';' equation_list ENDO ';'   { $$ = do_loop($2, $4); }
    ;

/* The index is entered once the token after the head has been read, so
 * the body scans it as INDEX. */
loop_init
    : NAME EQUAL INUMBER TO INUMBER                 { $$ = initial_loop($1, $3, $5, "1"); }
    | NAME EQUAL INUMBER TO INUMBER BY INUMBER      { $$ = initial_loop($1, $3, $5, $7); }
    | INDEX EQUAL INUMBER TO INUMBER                { $$ = initial_loop($1, $3, $5, "1"); }
    | INDEX EQUAL INUMBER TO INUMBER BY INUMBER     { $$ = initial_loop($1, $3, $5, $7); }
    ;

sum_exp
    : SUM '(' loop_init ':' expression ')'      { $$ = operator_loop($3, $5, "+"); }
    ;

prod_exp
    : PROD '(' loop_init ':' expression ')'     { $$ = operator_loop($3, $5, "*"); }
    ;

/* ---- Expressions ------------------------------------------------------- */

/* A flat sequence of elements in the order written. Single tokens are
 * appended to the expression as they come, each in one reduction;
 * groups (parentheses, indexed names, sums and products) are built as
 * queues and joined. */
expression
    : expression elem_exp                           { $$ = copy_queue($1, $2); }
    | elem_exp
    | expr1                                         { $$ = create_queue($1); }
    | expression NAME                               { $$ = add_to_queue($1, text($2)); }
    | expression ','                                { $$ = add_to_queue($1, fixed_token(",")); }
    | expression OPERATORS                          { $$ = add_to_queue($1, fixed_token($2)); }
    | expression ':'                                { $$ = add_to_queue($1, fixed_token(":")); }
    | expression INUMBER                            { $$ = add_to_queue($1, text($2)); }
    | expression DNUMBER                            { $$ = add_to_queue($1, text($2)); }
    | expression INDEX                              { $$ = add_to_queue($1, make_token($2, NBR_INDEX)); }
    | expression VAR_ID '(' INUMBER ')'             { $$ = add_to_queue($1, set_ll($2, $4, INUMBER)); }
    | expression VAR_ID '(' OPERATORS INUMBER ')'   { $$ = add_to_queue($1, set_ll($2, $5, INUMBER, lead_sign($4))); }
    | expression VAR_ID '(' INDEX ')'               { $$ = add_to_queue($1, set_ll($2, $4, INDEX)); }
    | expression VAR_ID '(' OPERATORS INDEX ')'     { $$ = add_to_queue($1, set_ll($2, $5, INDEX, lead_sign($4))); }
    | expression VAR_ID                             { $$ = add_to_queue($1, set_ll($2, "0", INUMBER)); }
    ;

elem_exp
    : '(' expression ')'        { $$ = add_to_queue(copy_queue(create_queue(fixed_token("(")), $2), fixed_token(")")); }
    | var_exp
    | sum_exp
    | prod_exp
    ;

/* The single token that begins an expression, as above. Every variable
 * occurrence gets its lead or lag, 0 when none is written. */
expr1
    : NAME                                  { $$ = text($1); }
    | ','                                   { $$ = fixed_token(","); }
    | OPERATORS                             { $$ = fixed_token($1); }
    | ':'                                   { $$ = fixed_token(":"); }
    | INUMBER                               { $$ = text($1); }
    | DNUMBER                               { $$ = text($1); }
    | INDEX                                 { $$ = make_token($1, NBR_INDEX); }
    | VAR_ID '(' INUMBER ')'                { $$ = set_ll($1, $3, INUMBER); }
    | VAR_ID '(' OPERATORS INUMBER ')'      { $$ = set_ll($1, $4, INUMBER, lead_sign($3)); }
    | VAR_ID '(' INDEX ')'                  { $$ = set_ll($1, $3, INDEX); }
    | VAR_ID '(' OPERATORS INDEX ')'        { $$ = set_ll($1, $4, INDEX, lead_sign($3)); }
    | VAR_ID                                { $$ = set_ll($1, "0", INUMBER); }
    ;

/* The lead or lag of an indexed name is kept on its base token. */
var_exp
    : indexed_var_exp '(' INUMBER ')'           { set_ll(token_at($1, 0), $3, INUMBER); }
    | indexed_var_exp '(' OPERATORS INUMBER ')' { set_ll(token_at($1, 0), $4, INUMBER, lead_sign($3)); }
    | indexed_var_exp '(' INDEX ')'             { set_ll(token_at($1, 0), $3, INDEX); }
    | indexed_var_exp '(' OPERATORS INDEX ')'   { set_ll(token_at($1, 0), $4, INDEX, lead_sign($3)); }
    | indexed_var_exp                           { set_ll(token_at($1, 0), "0", INUMBER); }
    ;

/* x$i$j: the base name, then one part per index. */
indexed_var_exp
    : indexed_var_exp DOLLAR INDEX  { $$ = add_to_queue($1, make_token($3, NBR_INDEXED)); }
    | NAME DOLLAR INDEX             { $$ = add_to_queue(create_queue(indexed_base($1)), make_token($3, NBR_INDEXED)); }
    ;

/* ---- Name lists of commands -------------------------------------------- */

/* Names with optional aliases (y k=cap), separated by blanks or single
 * commas; the first name starts the list afresh. */
varlist4
    : varlist4 NAME                 { add_tmpvar($2, nullptr); }
    | varlist4 NAME '=' NAME        { add_tmpvar($2, $4); }
    | varlist4 ',' NAME             { add_tmpvar($3, nullptr); }
    | varlist4 ',' NAME '=' NAME    { add_tmpvar($3, $5); }
    | NAME                          { empty_tmpvar(); add_tmpvar($1, nullptr); }
    | NAME '=' NAME                 { empty_tmpvar(); add_tmpvar($1, $3); }
    ;

/* ---- Result output ----------------------------------------------------- */

kor2vec
    : KOR2VEC ';'                                   { kor2vec(0); }
    | KOR2VEC { empty_tmpvar(); } varlist4 ';'      { kor2vec(1); }
    ;

rplot
    : RPLOT { empty_tmpvar(); } varlist4 ';'        { print_rplot(); }
    ;

/* The file as name or name.ext, with or without parentheses; a name list
 * after the parenthesised forms is read and not written. */
korvtype
    : KORVTYPE '(' NAME ')' ';'                     { p_korvtype($3, ""); }
    | KORVTYPE '(' NAME ')' varlist4 ';'            { p_korvtype($3, ""); }
    | KORVTYPE NAME ';'                             { p_korvtype($2, ""); }
    | KORVTYPE '(' NAME '.' NAME ')' ';'            { p_korvtype($3, $5); }
    | KORVTYPE '(' NAME '.' NAME ')' varlist4 ';'   { p_korvtype($3, $5); }
    | KORVTYPE NAME '.' NAME ';'                    { p_korvtype($2, $4); }
    ;

korvsave
    : KORVSAVE '(' NAME ')' ';'                     { p_korvsave($3, ""); }
    | KORVSAVE '(' NAME ')' varlist4 ';'            { p_korvsave($3, ""); }
    | KORVSAVE NAME ';'                             { p_korvsave($2, ""); }
    | KORVSAVE '(' NAME '.' NAME ')' ';'            { p_korvsave($3, $5); }
    | KORVSAVE '(' NAME '.' NAME ')' varlist4 ';'   { p_korvsave($3, $5); }
    | KORVSAVE NAME '.' NAME ';'                    { p_korvsave($2, $4); }
    ;

/* ---- Solution and simulation ------------------------------------------- */

steady
    : STEADY ';'                        { p_steady(model); }
    ;

keyword
    : KEYWORD ';'                       { p_keyword($1); }
    ;

resol
    : RESOL ';'                         { p_resol(dr_algo, linear, order, model); }
    | RESOL '(' options_list2 ')' ';'   { p_resol(dr_algo, linear, order, model); }
    ;

simul
    : SIMUL ';'                         { p_simul(simul_algo, linear, order, replic); }
    | SIMUL '(' options_list3 ')' ';'   { p_simul(simul_algo, linear, order, replic); }
    ;

dsample
    : DSAMPLE ';'                       { p_dsample(0, nullptr, nullptr); }
    | DSAMPLE INUMBER ';'               { p_dsample(1, $2, nullptr); }
    | DSAMPLE INUMBER INUMBER ';'       { p_dsample(2, $2, $3); }
    ;

/* Without names: every endogenous variable. */
d_corr
    : D_CORR ';'                        { empty_tmpvar(); p_d_corr(); }
    | D_CORR varlist4 ';'               { p_d_corr(); }
    ;

/* ---- Stochastic simulation, responses, moments ------------------------- */

/* Their options are applied and kept for later statements; the writers
 * report that the statements themselves are left out. */
stoch_simul
    : STOCH_SIMUL ';'                                   { stoch_simul_statement(); }
    | STOCH_SIMUL '(' options_list1 ')' ';'             { stoch_simul_statement(); }
    | STOCH_SIMUL varlist4 ';'                          { stoch_simul_statement(); }
    | STOCH_SIMUL '(' options_list1 ')' varlist4 ';'    { stoch_simul_statement(); }
    ;

irf
    : IRF ';'                                           { irf_statement(); }
    | IRF '(' option_list_irf ')' ';'                   { irf_statement(); }
    | IRF varlist4 ';'                                  { irf_statement(); }
    | IRF '(' option_list_irf ')' varlist4 ';'          { irf_statement(); }
    ;

/* The order given here is for this statement only. */
disp_dr
    : DISP_DR ';'                                       { p_disp_dr(order); }
    | DISP_DR '(' ORDER '=' INUMBER ')' ';'             { p_disp_dr(int_value($5)); }
    | DISP_DR varlist4 ';'                              { p_disp_dr(order); }
    | DISP_DR '(' ORDER '=' INUMBER ')' varlist4 ';'    { p_disp_dr(int_value($5)); }
    ;

disp_moments
    : DISP_MOMENTS ';'                                          { p_disp_moments(drop, order); }
    | DISP_MOMENTS '(' option_list_disp_moments ')' ';'         { p_disp_moments(drop, order); }
    | DISP_MOMENTS varlist4 ';'                                 { p_disp_moments(drop, order); }
    | DISP_MOMENTS '(' option_list_disp_moments ')' varlist4 ';' { p_disp_moments(drop, order); }
    ;

/* ---- Options ----------------------------------------------------------- */

/* Each list takes one or more of its statement's options, separated by
 * single commas; an option is applied the moment it is read and stays in
 * force for later statements. */
options_list1
    : stoch_simul_option
    | options_list1 ',' stoch_simul_option
    ;

stoch_simul_option
    : option_dr_algo | option_simul_algo | option_linear | option_order | option_replic
    | option_drop | option_ar | option_nocorr | option_nofunctions | option_nomoments
    | option_irf
    ;

options_list2
    : resol_option
    | options_list2 ',' resol_option
    ;

resol_option
    : option_dr_algo | option_linear | option_order
    ;

options_list3
    : simul_option
    | options_list3 ',' simul_option
    ;

simul_option
    : option_simul_algo | option_linear | option_order | option_replic
    ;

option_list_irf
    : irf_option
    | option_list_irf ',' irf_option
    ;

irf_option
    : option_order | option_replic | option_drop | option_varexo | option_shock_size
    ;

option_list_disp_moments
    : disp_moments_option
    | option_list_disp_moments ',' disp_moments_option
    ;

disp_moments_option
    : option_order | option_drop
    ;

option_dr_algo      : DR_ALGO '=' INUMBER       { dr_algo = int_value($3); } ;
option_simul_algo   : SIMUL_ALGO '=' INUMBER    { simul_algo = int_value($3); } ;
option_linear       : LINEAR                    { linear = 1; } ;
option_order        : ORDER '=' INUMBER         { order = int_value($3); } ;
option_replic       : REPLIC '=' INUMBER        { replic = int_value($3); } ;
option_drop         : DROP '=' INUMBER          { drop = int_value($3); } ;
option_ar           : AR '=' INUMBER            { ar = int_value($3); } ;
option_nocorr       : NOCORR                    { nocorr = 1; } ;
option_nofunctions  : NOFUNCTIONS               { nofunctions = 1; } ;
option_nomoments    : NOMOMENTS                 { nomoments = 1; } ;
option_irf          : IRF '=' INUMBER           { irf = int_value($3); } ;
option_varexo       : VAREXO '=' NAME           { varexo = $3; } ;
option_shock_size   : SHOCK_SIZE '=' DNUMBER    { shock_size = decimal_value($3); } ;

/* ---- Optimal simple rules ---------------------------------------------- */

/* Entries are a variable followed directly by its weight: y 1; */
optim_weights
    : OPTIM_WEIGHTS ';' { require_model_block("optim_weights"); p_optim_weights_init(); }
      optim_weights_list END
    ;

optim_weights_list
    : optim_weights_list VAR_ID expression ';'  { p_optim_weights($2, $3); entry_written(); }
    | VAR_ID expression ';'                     { p_optim_weights($1, $2); entry_written(); }
    ;

/* Each name is written the moment it is read. */
osr_params
    : OSR_PARAMS osr_params_list ';'
    ;

osr_params_list
    : osr_params_list ',' NAME      { p_osr_params($3); }
    | osr_params_list NAME          { p_osr_params($2); }
    | NAME                          { p_osr_params($1); }
    ;

osr
    : OSR ';'                       { p_osr(); }
    ;

/* ---- Calibration ------------------------------------------------------- */

/* Variance targets (y = 0.01;) and covariance targets (y, k = 0.002;),
 * each with an optional weight after the variable: y(2) = 0.01; */
calib_var
    : CALIB_VAR ';' { require_model_block("calib_var"); p_calib_init(); } calib_var_list END
    ;

calib_var_list
    : calib_var_list calib_entry    { entry_written(); }
    | calib_entry                   { entry_written(); }
    ;

calib_entry
    : VAR_ID EQUAL expression ';'                               { p_calib_var($1, $3, "1"); }
    | VAR_ID '(' calib_weight ')' EQUAL expression ';'          { p_calib_var($1, $6, $3); }
    | VAR_ID ',' VAR_ID EQUAL expression ';'                    { p_calib_covar($1, $3, $5, "1"); }
    | VAR_ID ',' VAR_ID '(' calib_weight ')' EQUAL expression ';' { p_calib_covar($1, $3, $8, $5); }
    ;

calib_weight
    : DNUMBER
    | INUMBER
    ;

calib
    : CALIB ';'                     { p_calib(0); }
    ;

%%

/* The one operator character written between '(' and the number or index
 * of a lead/lag: '-' makes it a lag; any other ('+', '*', or a blank on a
 * '#' line) is passed over. */
static int lead_sign(const char* op)
{
    return op[0] == '-' && op[1] == '\0' ? -1 : 1;
}

/* The records of a block entry are released once it is written, unless
 * the parser has already read the token after it: that token's value may
 * be one of them. */
static void entry_written()
{
    if (yychar == YYEMPTY)
        entry_done();
}

/* The settings that these statements read, in the order their writers take them. */
static void stoch_simul_statement()
{
    p_stoch_simul(dr_algo, simul_algo, drop, linear, order, replic, ar, nocorr, nofunctions,
                  nomoments, irf);
}

static void irf_statement()
{
    p_irf(varexo, shock_size, iter, drop, replic, order);
}
