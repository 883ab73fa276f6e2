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
#include "grammar/parser_state.h"
#include "grammar/periods.h"
#include "symbols/queue.h"
#include "symbols/var_table.h"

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

%start statement_list

%%

/* ---- Statements -------------------------------------------------------- */

statement_list
    : statement
    | statement_list statement
    ;

statement
    : periods
    | var
    | varexo
    | varrecur
    | parameters
    | longnames     { longname = 1; }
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

%%
