/* Grammar of model files. There is no syntax tree: actions build token
 * queues or call the writers at once, so the generated program grows
 * statement by statement. Default reductions are kept on purpose: a rule
 * that can be decided without the next token runs its action before that
 * token is scanned, which fixes where copied text lands in the output. */

%code requires {
#include "symbols/lead_lag.h"

struct queue;
struct token;
struct loop;

/* The file of korvtype and korvsave: its name and its extension ("" when
 * none is written). */
struct file_name {
    const char* name;
    const char* ext;
};

/* A loop's head and what its body read: equations, or a summand. */
struct loop_body {
    loop* head;
    queue* body;
};
}

%code provides {
void yyerror(const char* s);
/* The name of a token kind as the grammar declares it ("END", "';'"). */
const char* token_name(int kind);
}

%{
#include <cstdlib>
#include <memory>
#include <vector>

#include "codegen/model_writer.h"
#include "commands/commands.h"
#include "commands/name_list.h"
#include "grammar/declarations.h"
#include "grammar/equation_reading.h"
#include "grammar/parser_state.h"
#include "grammar/runs.h"
#include "grammar/statement_memory.h"
#include "grammar/syntax_error.h"
#include "ground/options.h"
#include "ground/report.h"
#include "loops/loop.h"
#include "symbols/held_model.h"
#include "symbols/model_check.h"
#include "symbols/number.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"
#include "values/covariance.h"
#include "values/initval.h"
#include "values/shocks.h"

static token* text(const char* s) { return make_token(s, NBR_TEXT); }
static int lead_sign(const char* op);
static token* scanned_lead_lag(token* t);
static token* without_lead_lag(token* t);
static void declare_names(const char* first, const char* last);
static void entry_written();
static queue* loop_equations(loop* l, const queue* body);
static void model_item_held(bool as_words);

/* Parse stacks start with 200 entries and double up to 10000. */
#define YYINITDEPTH 200
#define YYMAXDEPTH 10000
/* The tokens come through the filter of runs.h, which asks whether the
 * stack has room for the tokens a run or VAR_LEAD joins, taken apart: the
 * parser passes that with each call. The stack overflows when its entries
 * reach YYMAXDEPTH; yyssp points at its last entry. */
#define parse_stack_has_room (yyssp - yyss + 1 + entries_apart < YYMAXDEPTH)
/* Stacks beyond the first 200 entries are allocated here, and kept track
 * of: a run that ends inside the parser (report_fatal in an action or in
 * yyerror) leaves yyparse by an exception, past its own release of them,
 * and reset_parser gives them back. */
static void* stack_block(std::size_t size);
static void release_stack_block(void* block);
#define YYMALLOC stack_block
#define YYFREE release_stack_block
%}

%union {
    const char* string;
    queue* p_queue;
    token* p_tok;
    loop* p_loop;
    lead_lag_text lead_lag;
    file_name file;
    loop_body looped;
    bool flag;
}

/* Token kinds with the codes the scanner returns; token_name gives their
 * names. */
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
%token <p_tok> VAR_ID 323 VAR_LEAD 324
/* The highest number of a token: the filter's tables (grammar/runs.cpp) have
 * a place for each kind up to it, so a new token takes a number below it. */
%token PIECES 325

%type <p_queue> equation_list equation other_inst do_loop p_expr
%type <p_queue> expression elem_exp var_exp indexed_var_exp sum_exp prod_exp
%type <flag> model_loop
%type <lead_lag> lead_lag
%type <p_loop> loop_init
%type <looped> loop_body operator_body
%type <string> loop_index number
%type <p_queue> period_list value_list value_list1 value_list2
%type <p_queue> triangular_matrix triangular_row matrix_elem
%type <file> results_file file_name

/* The one ambiguity, met after a variable and after an indexed name: '('
 * could open its lead/lag or a parenthesised element that follows it.
 * The forms without a lead/lag rank below '(', so the parser shifts and
 * reads it as the lead/lag: x (y) is an error and x*(y) is fine. Any other
 * conflict fails the build. */
%precedence NO_LEAD_LAG
%precedence '('
%expect 0

/* A syntax error is reported with what the parser expected there
 * (yyreport_syntax_error). */
%define parse.error custom

%lex-param {bool parse_stack_has_room}

%start statement_list

%%

/* ---- Statements -------------------------------------------------------- */

/* Each statement's output is complete when it is reduced; what it made
 * is released then, unless it is kept. */
statement_list
    : statement                     { statement_done(); }
    | statement_list statement      { statement_done(); }
    ;

/* The model block keeps its equations for the rest of the run. */
statement
    : periods
    | declaration
    | longnames     { longname = 1; }
    | model         { keep_statement(); }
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
declaration
    : VAR { varlist_flag = KIND_ENDO; } varlist ';'
    | VAREXO { varlist_flag = KIND_EXO; } varlist ';'
    | VARRECUR { varlist_flag = KIND_RECUR; } varlist ';'
    | PARAMETERS { varlist_flag = KIND_PARAM; } varlist ';'
    ;

/* Names and name ranges (x1-x5), separated by blanks or single commas. */
varlist
    : varlist NAME '-' NAME         { declare_names($2, $4); }
    | varlist ',' NAME '-' NAME     { declare_names($3, $5); }
    | varlist NAME                  { declare_name($2, varlist_flag); }
    | varlist ',' NAME              { declare_name($3, varlist_flag); }
    | NAME '-' NAME                 { declare_names($1, $3); }
    | NAME                          { declare_name($1, varlist_flag); }
    ;

/* ---- Model block ------------------------------------------------------- */

/* The variables are numbered before the first equation is scanned. */
model
    : MODEL ';' { print_var(); begin_model_equations(); next_model_item(); } model_body END  { end_model_equations(); print_model(); }
    ;

/* The equations and '#' lines of the model block, each held as soon as it
 * is read (a loop's once it is expanded); what they were read into is
 * released then. */
model_body
    : model_body equation           { model_item_held(hold_read_equation($2)); }
    | model_body other_inst         { model_item_held(hold_equation($2)); }
    | model_body model_loop         { model_item_held($2); }
    | equation                      { model_item_held(hold_read_equation($1)); }
    | other_inst                    { model_item_held(hold_equation($1)); }
    | model_loop                    { model_item_held($1); }
    ;

model_loop
    : DO loop_body              { $$ = do_loop($2.head, $2.body, held_model_target); }
    ;

/* Equations and '#' lines of a loop body in order, inner loops expanded
 * in place. */
equation_list
    : equation_list equation        { $$ = add_to_queue($1, $2); }
    | equation_list other_inst      { $$ = add_to_queue($1, $2); }
    | equation_list do_loop         { $$ = copy_queue($1, $2); }
    | equation                      { $$ = create_queue($1); }
    | other_inst                    { $$ = create_queue($1); }
    | do_loop
    ;

/* left = right becomes the residual left -(right). */
equation
    : expression equals_sign expression ';'    { $$ = end_equation($1, $3); }
    | expression ';'                    { $$ = end_equation($1, nullptr); }
    ;

/* A '#' line: expressions separated by ';', written as a statement. */
other_inst
    : pound p_expr EOL          { $$ = mark_pound(leave_queued($2)); }
    ;

p_expr
    : p_expr ';'
    | p_expr ';' expression     { $$ = copy_queue(add_to_queue($1, fixed_token(";")), $3); }
    | expression
    ;

/* ---- Values, shocks and covariance ------------------------------------- */

/* Each block writes its head, which checks that the model block has
 * numbered the variables, before its first entry is scanned. */
initval
    : INITVAL ';' { p_initval(); } initval_list END     { pe_initval(); }
    ;

endval
    : ENDVAL ';' { p_endval(); } initval_list END       { pe_endval(); }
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
    : SHOCKS ';' { p_i_shocks(0); } shock_list END
    ;

mshocks
    : MSHOCKS ';' { p_i_shocks(1); } shock_list END
    ;

shock_list
    : shock_list shock_elem         { entry_written(); }
    | shock_elem                    { entry_written(); }
    ;

/* A deterministic shock, or a standard error, variance or covariance of
 * a stochastic one. */
shock_elem
    : VAR VAR_ID ';' PERIODS period_list ';' VALUES value_list ';'  { p_shocks($2, $5, $8); }
    | VAR VAR_ID ';' STDERR expression ';'          { p_stderr($2, $5); }
    | VAR VAR_ID EQUAL expression ';'               { p_variance($2, $2, $4); }
    | VAR VAR_ID ',' VAR_ID EQUAL expression ';'    { p_variance($2, $4, $6); }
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

/* A number of a Sigma_e row or a calibration weight, as written. */
number
    : DNUMBER
    | INUMBER
    ;

/* A triangle of rows separated by ';'. A row is checked once the token
 * after it has been read. */
sigma_e
    : SIGMA_E '=' '[' { p_sigma_e_init(); } triangular_matrix ']' ';'   { p_sigma_e($5); }
    ;

triangular_matrix
    : triangular_matrix ';' { tr_row_start(); } triangular_row  { $$ = add_to_queue($1, tr_row_end($4)); }
    | { tr_row_start(); } triangular_row                         { $$ = create_queue(tr_row_end($2)); }
    ;

/* Numbers and parenthesised expressions, mixed freely. */
triangular_row
    : triangular_row matrix_elem    { $$ = add_to_queue($1, $2); }
    | matrix_elem                   { $$ = create_queue($1); }
    ;

matrix_elem
    : '(' expression ')'            { $$ = tr_element($2); }
    | number                        { $$ = tr_element(create_queue(text($1))); }
    ;

/* ---- Loops ------------------------------------------------------------- */

do_loop
    : DO loop_body              { $$ = loop_equations($2.head, $2.body); }
    ;

/* The head and body of a loop, of a sum and of a product: from the
 * head's reduction on, the body's expressions are read into queues,
 * which the loop expands; the body's end leaves that again. These
 * wrappers end where their constructs end, so the parser's stack holds
 * what it held without them. */
loop_body
    : loop_init ';' equation_list ENDO ';'      { $$ = {$1, leave_queued($3)}; }
    ;

operator_body
    : loop_init ':' expression ')'              { $$ = {$1, leave_queued($3)}; }
    ;

/* The index is entered once the token after the head has been read, so
 * the body scans it as INDEX. */
loop_init
    : loop_index EQUAL INUMBER TO INUMBER               { enter_queued(); $$ = initial_loop($1, $3, $5, "1"); }
    | loop_index EQUAL INUMBER TO INUMBER BY INUMBER    { enter_queued(); $$ = initial_loop($1, $3, $5, $7); }
    ;

/* A name already used as a loop index scans as INDEX. */
loop_index
    : NAME
    | INDEX
    ;

sum_exp
    : SUM '(' operator_body     { $$ = operator_loop($3.head, $3.body, "+"); }
    ;

prod_exp
    : PROD '(' operator_body    { $$ = operator_loop($3.head, $3.body, "*"); }
    ;

/* ---- Expressions ------------------------------------------------------- */

/* A flat sequence of elements in the order written. Single tokens are
 * appended to the expression as they come, each in one reduction: a
 * model holds millions of them, so they get no nonterminal of their own,
 * the first one neither. Every variable occurrence gets its lead or lag,
 * 0 when none is written. Groups (parentheses, indexed names, sums and
 * products) are read as elements and joined. In an expression put
 * straight into the held model, runs of the tokens taken as they stand
 * are put in before the parser sees them (PIECES, runs.h): these rules
 * decide everything else. The runs rest on this: after an expression,
 * NAME before anything but DOLLAR, INUMBER, DNUMBER, OPERATORS, ',' and
 * VAR_LEAD, and VAR_ID before anything but '(', are appended as they
 * stand. A rule that gives one of them another meaning after an
 * expression must make it end a run (runs.cpp, piece_actions). */
expression
    : expression PIECES                 { $$ = $1; }
    | expression NAME                   { $$ = add_text($1, $2); }
    | expression ','                    { $$ = add_fixed($1, ","); }
    | expression OPERATORS              { $$ = add_fixed($1, $2); }
    | expression ':'                    { $$ = add_fixed($1, ":"); }
    | expression INUMBER                { $$ = add_text($1, $2); }
    | expression DNUMBER                { $$ = add_text($1, $2); }
    | expression INDEX                  { $$ = add_token($1, make_token($2, NBR_INDEX)); }
    | expression VAR_ID lead_lag        { $$ = add_token($1, set_ll($2, $3)); }
    | expression VAR_ID %prec NO_LEAD_LAG   { $$ = add_token($1, without_lead_lag($2)); }
    | expression VAR_LEAD               { $$ = add_token($1, scanned_lead_lag($2)); }
    | expression open_group expression ')'  { $$ = add_element($1, close_group($3)); }
    | expression elem_exp               { $$ = add_element($1, $2); }
    | PIECES                            { $$ = held_pieces(); }
    | NAME                              { $$ = start_expression(text($1)); }
    | ','                               { $$ = start_expression(fixed_token(",")); }
    | OPERATORS                         { $$ = start_expression(fixed_token($1)); }
    | ':'                               { $$ = start_expression(fixed_token(":")); }
    | INUMBER                           { $$ = start_expression(text($1)); }
    | DNUMBER                           { $$ = start_expression(text($1)); }
    | INDEX                             { $$ = start_expression(make_token($1, NBR_INDEX)); }
    | VAR_ID lead_lag                   { $$ = start_expression(set_ll($1, $2)); }
    | VAR_ID %prec NO_LEAD_LAG          { $$ = start_expression(without_lead_lag($1)); }
    | VAR_LEAD                          { $$ = start_expression(scanned_lead_lag($1)); }
    | open_group expression ')'         { $$ = start_with_element(close_group($2)); }
    | elem_exp                          { $$ = start_with_element($1); }
    ;

/* Groups in parentheses are joined to the expression in the rule that
 * closes them, one reduction for each. */
elem_exp
    : var_exp
    | sum_exp
    | prod_exp
    ;

/* The '(' of a group, the '=' of an equation and the '#' of a line take
 * the place of their token on the parser's stack, so that its depth is
 * that of the token alone, and each is reduced as soon as its token is
 * read. */
open_group
    : '('                               { open_group(); }
    ;

equals_sign
    : EQUAL                             { equals_sign(); }
    ;

pound
    : POUND                             { enter_queued(); }
    ;

/* What is written in parentheses after a variable: a number or a loop
 * index, with a sign written apart from it or none. */
lead_lag
    : '(' INUMBER ')'               { $$ = {$2, LEAD_NUMBER, 1}; }
    | '(' OPERATORS INUMBER ')'     { $$ = {$3, LEAD_NUMBER, lead_sign($2)}; }
    | '(' INDEX ')'                 { $$ = {$2, LEAD_INDEX, 1}; }
    | '(' OPERATORS INDEX ')'       { $$ = {$3, LEAD_INDEX, lead_sign($2)}; }
    ;

/* The lead or lag of an indexed name is kept on its base token. */
var_exp
    : indexed_var_exp lead_lag              { set_ll(token_at($1, 0), $2); }
    | indexed_var_exp %prec NO_LEAD_LAG     { without_lead_lag(token_at($1, 0)); }
    ;

/* x$i$j: the base name, then one part per index. */
indexed_var_exp
    : indexed_var_exp DOLLAR INDEX  { $$ = add_to_queue($1, make_token($3, NBR_INDEXED)); }
    | NAME DOLLAR INDEX             { $$ = add_to_queue(create_queue(indexed_base($1)), make_token($3, NBR_INDEXED)); }
    ;

/* ---- Name lists of commands -------------------------------------------- */

/* Names with optional aliases (y k=cap), separated by blanks or single
 * commas. Each statement starts with an empty list. */
varlist4
    : name_alias
    | varlist4 name_alias
    | varlist4 ',' name_alias
    ;

name_alias
    : NAME                          { add_tmpvar($1, nullptr); }
    | NAME '=' NAME                 { add_tmpvar($1, $3); }
    ;

opt_names
    : %empty
    | varlist4
    ;

/* ---- Result output ----------------------------------------------------- */

kor2vec
    : KOR2VEC ';'                   { kor2vec(0); }
    | KOR2VEC varlist4 ';'          { kor2vec(1); }
    ;

rplot
    : RPLOT varlist4 ';'            { print_rplot(); }
    ;

korvtype
    : KORVTYPE results_file ';'     { p_korvtype($2.name, $2.ext); }
    ;

korvsave
    : KORVSAVE results_file ';'     { p_korvsave($2.name, $2.ext); }
    ;

/* The file with or without parentheses; a name list after the
 * parenthesised form is read and not written. */
results_file
    : file_name
    | '(' file_name ')' opt_names   { $$ = $2; }
    ;

file_name
    : NAME                          { $$ = {$1, ""}; }
    | NAME '.' NAME                 { $$ = {$1, $3}; }
    ;

/* ---- Solution and simulation ------------------------------------------- */

steady
    : STEADY ';'                            { p_steady(); }
    ;

keyword
    : KEYWORD ';'                           { p_keyword($1); }
    ;

resol
    : RESOL opt_resol_options ';'           { p_resol(dr_algo, linear, order); }
    ;

simul
    : SIMUL opt_simul_options ';'           { p_simul(simul_algo, linear, order, replic); }
    ;

dsample
    : DSAMPLE ';'                           { p_dsample(0, nullptr, nullptr); }
    | DSAMPLE INUMBER ';'                   { p_dsample(1, $2, nullptr); }
    | DSAMPLE INUMBER INUMBER ';'           { p_dsample(2, $2, $3); }
    ;

/* Without names: every endogenous variable. */
d_corr
    : D_CORR opt_names ';'                  { p_d_corr(); }
    ;

/* ---- Stochastic simulation, responses, moments ------------------------- */

/* Their options are applied and kept for later statements; the writers
 * report that the statements themselves are left out. */
stoch_simul
    : STOCH_SIMUL opt_stoch_simul_options opt_names ';'     { p_stoch_simul(); }
    ;

irf
    : IRF opt_irf_options opt_names ';'                     { p_irf(); }
    ;

disp_dr
    : DISP_DR opt_disp_dr_options opt_names ';'             { p_disp_dr(); }
    ;

disp_moments
    : DISP_MOMENTS opt_disp_moments_options opt_names ';'   { p_disp_moments(); }
    ;

/* ---- Options ----------------------------------------------------------- */

/* Each statement takes an optional list in parentheses of one or more of
 * its options, separated by single commas; an option is applied the
 * moment it is read and stays in force for later statements. The order
 * given to disp_dr is for that statement only, which is left out. */
opt_stoch_simul_options     : %empty | '(' stoch_simul_options ')' ;
stoch_simul_options         : stoch_simul_option | stoch_simul_options ',' stoch_simul_option ;
stoch_simul_option          : option_dr_algo | option_simul_algo | option_linear | option_order
                            | option_replic | option_drop | option_ar | option_nocorr
                            | option_nofunctions | option_nomoments | option_irf ;

opt_resol_options           : %empty | '(' resol_options ')' ;
resol_options               : resol_option | resol_options ',' resol_option ;
resol_option                : option_dr_algo | option_linear | option_order ;

opt_simul_options           : %empty | '(' simul_options ')' ;
simul_options               : simul_option | simul_options ',' simul_option ;
simul_option                : option_simul_algo | option_linear | option_order | option_replic ;

opt_irf_options             : %empty | '(' irf_options ')' ;
irf_options                 : irf_option | irf_options ',' irf_option ;
irf_option                  : option_order | option_replic | option_drop | option_varexo
                            | option_shock_size ;

opt_disp_dr_options         : %empty | '(' ORDER '=' INUMBER ')' ;

opt_disp_moments_options    : %empty | '(' disp_moments_options ')' ;
disp_moments_options        : disp_moments_option | disp_moments_options ',' disp_moments_option ;
disp_moments_option         : option_order | option_drop ;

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
    : OPTIM_WEIGHTS ';' { p_optim_weights_init(); } optim_weights_list END
    ;

optim_weights_list
    : optim_weights_list optim_weights_elem     { entry_written(); }
    | optim_weights_elem                        { entry_written(); }
    ;

optim_weights_elem
    : VAR_ID expression ';'         { p_optim_weights($1, $2); }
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
    : CALIB_VAR ';' { p_calib_init(); } calib_var_list END
    ;

calib_var_list
    : calib_var_list calib_entry    { entry_written(); }
    | calib_entry                   { entry_written(); }
    ;

calib_entry
    : VAR_ID EQUAL expression ';'                           { p_calib_var($1, $3, "1"); }
    | VAR_ID '(' number ')' EQUAL expression ';'            { p_calib_var($1, $6, $3); }
    | VAR_ID ',' VAR_ID EQUAL expression ';'                { p_calib_covar($1, $3, $5, "1"); }
    | VAR_ID ',' VAR_ID '(' number ')' EQUAL expression ';' { p_calib_covar($1, $3, $8, $5); }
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

/* A variable written without a lead or lag: its lead/lag is 0. */
static token* without_lead_lag(token* t)
{
    set_ll1(t, 0);
    return t;
}

/* A variable scanned with its lead or lag (VAR_LEAD): the lead or lag
 * is recorded now, where VAR_ID and lead_lag would record it. */
static token* scanned_lead_lag(token* t)
{
    set_ll1(t, t->lead_lag);
    return t;
}

/* An equation, '#' line or loop of the model block is held: the next
 * item may begin. */
static void model_item_held(bool as_words)
{
    check_model_item();
    equations_held(as_words);
    next_model_item();
}

bool lookahead_read()
{
    return yychar != YYEMPTY;
}

int lookahead_kind()
{
    return yychar;
}

/* The stack blocks not yet freed. At most two are: a stack that grows is
 * copied into a new block before the old one is freed. */
struct stack_blocks {
    struct freed {
        void operator()(void* block) const { std::free(block); }
    };
    std::unique_ptr<void, freed> kept[2];
};

static stack_blocks stacks;

static void* stack_block(std::size_t size)
{
    void* block = std::malloc(size);
    for (auto& kept : stacks.kept) {
        if (kept == nullptr) {
            kept.reset(block);
            break;
        }
    }
    return block;
}

static void release_stack_block(void* block)
{
    for (auto& kept : stacks.kept) {
        if (kept.get() == block) {
            kept.reset();
            return;
        }
    }
    std::free(block);
}

void reset_parser()
{
    stacks = stack_blocks();
    yychar = YYEMPTY;
    yylval = YYSTYPE();
    yynerrs = 0;
    varlist_flag = 0;
}

const char* token_name(int kind)
{
    return yysymbol_name(YYTRANSLATE(kind));
}

/* Where the parser expects a command's options, a check's words name
 * them; the grammar is what knows which they are. */
static int yyreport_syntax_error(const yypcontext_t* context)
{
    static constexpr yysymbol_kind_t option_words[] = {
        YYSYMBOL_DR_ALGO, YYSYMBOL_SIMUL_ALGO, YYSYMBOL_DROP, YYSYMBOL_LINEAR,
        YYSYMBOL_ORDER, YYSYMBOL_REPLIC, YYSYMBOL_AR, YYSYMBOL_NOCORR,
        YYSYMBOL_NOMOMENTS, YYSYMBOL_NOFUNCTIONS, YYSYMBOL_SHOCK_SIZE,
    };
    yysymbol_kind_t expected[YYNTOKENS];
    int count = yypcontext_expected_tokens(context, expected, YYNTOKENS);
    bool option_expected = false;
    for (int i = 0; i < count; ++i)
        for (yysymbol_kind_t word : option_words)
            option_expected = option_expected || expected[i] == word;
    /* Where one option is expected, every token expected is an option. */
    std::vector<const char*> options;
    if (option_expected)
        for (int i = 0; i < count; ++i)
            options.push_back(yysymbol_name(expected[i]));
    report_syntax_error(options);
}

/* The equations of a loop inside a loop body, for the enclosing loop to
 * expand again. */
static queue* loop_equations(loop* l, const queue* body)
{
    queue* list = new_queue();
    do_loop(l, body, {list});
    return list;
}

/* A name range of the declaration being read. */
static void declare_names(const char* first, const char* last)
{
    if (!declare_range(first, last, varlist_flag))
        report_error_at(position_of(first), "VAR, VAREXO or VARRECUR: error in name range expression\n");
}

/* The records of a block entry are released once it is written, unless
 * the parser has already read the token after it: that token's value may
 * be one of them. */
static void entry_written()
{
    if (!lookahead_read())
        entry_done();
}
