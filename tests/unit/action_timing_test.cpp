// When the grammar's actions write, relative to the scanner's copying: a
// block comment is copied the moment it is scanned, so where each comment
// lands among the generated lines shows which actions ran before the
// parser read the token after it.
#include <gtest/gtest.h>

#include <string>

#include "test_streams.h"

namespace {

// In the first test the strings are a whole source and its whole program. In the second they are
// what follows the shared model block, and the program text that follows from it.
struct Case {
    const char* name;
    const char* model;
    const char* program; // the generated program, or the end of it
};

TEST(ActionTiming, StatementsAreWrittenBeforeTheNextTokenIsScanned)
{
    const Case cases[] = {
        {"declarations, periods and a command",
         "var y /*1*/ k; /*2*/ varexo e; parameters a /*3*/ ; /*4*/ periods /*5*/ 5 /*6*/ ; /*7*/ steady /*8*/ ; /*9*/",
         "/*1*//*2*//*3*//*4*//*5*//*6*/\n"
         "_iter = 5;\n"
         "/*7*//*8*/steady;\n"
         "/*9*/end;\n"},
        {"name lists",
         "var y k; rplot /*1*/ y /*2*/ k /*3*/ ; /*4*/ kor2vec /*5*/ ; /*6*/ kor2vec /*7*/ y = c /*8*/ k /*9*/ ; /*10*/ d_corr /*11*/ ; /*12*/ d_corr y /*13*/ ; /*14*/",
         "/*1*//*2*//*3*/rplot y k ;\n"
         "/*4*//*5*/kor2vec;\n"
         "/*6*//*7*//*8*//*9*/clear c, k;\n"
         "kor2vec y c;\n"
         "kor2vec k;\n"
         "/*10*//*11*/d_corr('k','y');\n"
         "/*12*//*13*/d_corr('y');\n"
         "/*14*/end;\n"},
        {"file names and numbers",
         "korvtype /*1*/ ( /*2*/ f /*3*/ . /*4*/ t /*5*/ ) /*6*/ y /*7*/ ; /*8*/ korvsave f /*9*/ ; /*10*/ dsample /*11*/ 5 /*12*/ ; /*13*/ check /*14*/ ; /*15*/",
         "/*1*//*2*//*3*//*4*//*5*//*6*//*7*/korvtype f.t;\n"
         "/*8*//*9*/korvsave f;\n"
         "/*10*//*11*//*12*/dsample 5;\n"
         "/*13*//*14*/check;\n"
         "/*15*/end;\n"},
        {"option lists",
         "stoch_simul /*1*/ ( /*2*/ order = 1 /*3*/ ) /*4*/ y /*5*/ ; /*6*/ irf /*7*/ ; /*8*/ resol ( linear /*9*/ ) ; /*10*/ simul /*11*/ ; /*12*/ _longnames /*13*/ ; /*14*/",
         "/*1*//*2*//*3*//*4*//*5*//*6*//*7*//*8*//*9*/dr_ = resol(ys_,0,1,1);\n"
         "/*10*//*11*/simul(0,0,0,0,0);\n"
         "/*12*//*13*//*14*/end;\n"},
        {"the model block",
         "var y; model /*1*/ ; /*2*/ y = 1 /*3*/ ; /*4*/ end; /*5*/",
         "/*1*/\n"
         "let _lgy = \"y\";\n"
         "endo_nbr = 1;\n"
         "exo_nbr = 0;\n"
         "recur_nbr = 0;\n"
         "/*2*//*3*//*4*/let _iy =  1;\n"
         "_iy = _iy';\n"
         "_ykmin = 0;\n"
         "_ykmax = 0;\n"
         "_xkmin = 0;\n"
         "_xkmax = 0;\n"
         "_zkmin = 0;\n"
         "_zkmax = 0;\n"
         "\n"
         "proc _ff(y);\n"
         "local z;\n"
         "z=zeros(1,1);\n"
         "z[1] = y[1] -(1);\n"
         "retp(z);\n"
         "endp;\n"
         "\n"
         "proc _fff(y);\n"
         "local z;\n"
         "z=zeros(1,1);\n"
         "z[1] = y[1] -(1);\n"
         "retp(z);\n"
         "endp;\n"
         "/*5*/end;\n"},
    };
    // The whole program is compared, so a stray line or newline fails as much as a wrong order.
    for (const Case& c : cases)
        EXPECT_EQ(translate(c.model).program, c.program) << c.name;
}

// Block heads are written before the first entry is scanned, each entry
// before the token after it.
TEST(ActionTiming, BlockHeadsAndEntriesAreWrittenBeforeTheNextTokenIsScanned)
{
    // The expected numbers below rest on these declarations: k is number 1 and y number 2, e is 1
    // and u is 2. Two exogenous variables give the 2 by 2 _Sigma_e, and since none of them has a
    // lag, period 1 of a shock is row 1 of _ex.
    const std::string model_block =
        "var y k; varexo e u; varrecur w; model; y = k(-1) + e + u; k = w; end;\n";
    std::string model_program = translate(model_block).program;
    // The translation of the block alone ends with the program's closing "end;". It is cut off so
    // that the lines of each case can follow, and each expected text brings its own.
    model_program.erase(model_program.size() - std::string("end;\n").size());
    // Entries of initval and endval are written one by one, but those of shocks only after the
    // last value, since the number of periods must first match the number of values. Sigma_e
    // likewise waits for the whole matrix. For osr_params each name is written before the token
    // after it is scanned. At its end initval fills all of _ex, while endval starts at row
    // _xkmin+1 and so leaves the lags at their initial values.
    const Case cases[] = {
        {"initval and endval",
         "initval /*1*/ ; /*2*/ y /*3*/ = 1 /*4*/ ; /*5*/ k = 2; /*6*/ end; /*7*/ endval; /*8*/ y = 3; /*9*/ end; /*10*/",
         "/*1*//* INITVAL */\n"
         "_valf = 0;\n"
         "_endval=0;\n"
         "_ys = zeros(2,1);\n"
         "_exe = zeros(2,1);\n"
         "_recurs = zeros(1,1);\n"
         "_ys0 = 0;\n"
         "_ex0 = 0;\n"
         "_recurs0 = 0;\n"
         "/*2*//*3*//*4*/_ys[2]=1;\n"
         "/*5*/_ys[1]=2;\n"
         "/*6*/if exo_nbr > 0;\n"
         "  _ex=ones(_iter+_xkmin+_xkmax,1).*_exe';\n"
         "endif;\n"
         "/*7*//* ENDVAL */\n"
         "_ys0=_ys;\n"
         "_ex0=_exe;\n"
         "_recurs0=_recurs;\n"
         "_endval=1;\n"
         "/*8*/_ys[2]=3;\n"
         "/*9*/if exo_nbr > 0;\n"
         "  _ex[_xkmin+1:_iter+_xkmin+_xkmax,.]=ones(_iter+_xkmax,1).*_exe';\n"
         "endif;\n"
         "/*10*/end;\n"},
        {"shocks and mshocks",
         "shocks /*1*/ ; /*2*/ var e; /*3*/ periods 1 /*4*/ 2:3 /*5*/ ; values 0.1 /*6*/ 0.2 /*7*/ ; /*8*/ var e; stderr 0.1 /*9*/ ; /*10*/ end; /*11*/ mshocks; var e; periods 1; values (2) /*12*/ ; /*13*/ end;",
         "/*1*//* (M)SHOCKS */\n"
         "if not _valf;\n"
         "  _ex[_xkmin+1:_iter+_xkmin+_xkmax,.]=ones(_iter+_xkmax,1).*_exe';\n"
         "endif;\n"
         "/*2*//*3*//*4*//*5*//*6*//*7*/_ex[1,1]=0.1;\n"
         "_ex[2:3,1]=ones(2,1).*(0.2);\n"
         "/*8*//*9*/_Sigma_e = zeros(2,2);\n"
         "_Sigma_e[1,1] = (0.1)^2;\n"
         "/*10*//*11*//* (M)SHOCKS */\n"
         "if not _valf;\n"
         "  _ex[_xkmin+1:_iter+_xkmin+_xkmax,.]=ones(_iter+_xkmax,1).*_exe';\n"
         "endif;\n"
         "/*12*/_ex[1,1]=_ex[1,1]*(2);\n"
         "/*13*/end;\n"},
        {"Sigma_e",
         "Sigma_e /*1*/ = /*2*/ [ /*3*/ 0.1 /*4*/ ; /*5*/ 0.2 /*6*/ (0.3) /*7*/ ] /*8*/ ; /*9*/",
         "/*1*//*2*//*3*//*4*//*5*//*6*//*7*//*8*/_Sigma_e = zeros(2,2);\n"
         "_Sigma_e[1,1] = 0.1;\n"
         "_Sigma_e[2,1] = 0.2;\n"
         "_Sigma_e[1,2] = _Sigma_e[2,1];\n"
         "_Sigma_e[2,2] = 0.3;\n"
         "/*9*/end;\n"},
        {"optim_weights and osr",
         "optim_weights /*1*/ ; /*2*/ y /*3*/ 1 /*4*/ ; /*5*/ w 2; /*6*/ end; /*7*/ osr_params a /*8*/ , b /*9*/ c /*10*/ ; /*11*/ osr /*12*/ ; /*13*/",
         "/*1*//* OPTIM_WEIGHTS *//*2*//*3*//*4*/optim_weights_[find(2==order)] = 1;\n"
         "/*5*/optim_weights_[find(1==order)] = 2;\n"
         "/*6*//*7*/let string _osr_params = \"a\";\n"
         "\n"
         "/*8*/osr_params = _osr_params | \"b\";\n"
         "\n"
         "/*9*/osr_params = _osr_params | \"c\";\n"
         "\n"
         "/*10*//*11*//*12*/osr(osr_params_,optim_weights_);\n"
         "\n"
         "/*13*/end;\n"},
        {"calib_var and calib",
         "calib_var /*1*/ ; /*2*/ y /*3*/ = 1 /*4*/ ; /*5*/ y, k (2) = 3; /*6*/ end; /*7*/ calib /*8*/ ; /*9*/",
         "/*1*//* CALIB_VAR */\n"
         "\n"
         "/*2*//*3*//*4*/calib_var_index{1} = [calib_var_index{1};2];\n"
         "calib_targets{1} =[calib_targets{1}; 1];\n"
         "calib_weights{1} = [calib_weights{1}; 1];\n"
         "/*5*/calib_var_index{2} = [calib_var_index{2};2 1];\n"
         "calib_targets{2} =[calib_targets{2}; 3];\n"
         "calib_weights{2} = [calib_weights{2}; 2];\n"
         "/*6*//*7*//*8*/Sigma_e_=calib(calib_var_index,calib_targets,calib_weights,0,0,Sigma_e_);\n"
         "/*9*/end;\n"},
    };
    // Each case translates the model block again, and its text must come out the same for the
    // common beginning to match.
    for (const Case& c : cases)
        EXPECT_EQ(translate(model_block + c.model).program, model_program + c.program) << c.name;
}

struct Stop {
    const char* name;
    const char* model;
    const char* program_end; // what the program ends with
    const char* message;
};

// A run that stops in an action keeps the text copied before it.
TEST(ActionTiming, AStopKeepsWhatWasCopiedBeforeIt)
{
    const Stop stops[] = {
        {"a block before the model block",
         "initval /*1*/ ; /*2*/ y = 1; end;",
         "/*1*/",
         "Error: initval must come after the model block\n"},
        {"Sigma_e before the model block",
         "var y; varexo e; Sigma_e /*1*/ = [ /*2*/ 1];",
         "/*1*/",
         "Error: Sigma_e must come after the model block\n"},
        {"a second model block",
         "var y; model /*1*/ ; /*2*/ y = 1; end; /*3*/ model /*4*/ ; /*5*/ y = 2; end;",
         "/*3*//*4*/",
         "Error: a model file can hold only one model block\n"},
        {"too few equations",
         "var y k; model; y = k; end; /*1*/",
         "z[1] = y[2] -(y[1]);\n",
         "KORVEL error: there are 1 equations for 2 endogenous variables\n"},
        {"a loop step of 0",
         "var x1 x2; model; do i = 1 to 2 by 0 /*1*/ ; x$i = 1; endo; end;",
         "recur_nbr = 0;\n",
         "Error: the step of loop i must be at least 1\n"},
        {"a row out of shape",
         "var y; varexo e u; model; y = e + u; end;\n"
         "Sigma_e = [1 2; /*1*/ 3 /*2*/ 4 /*3*/ ; /*4*/ 5];",
         "\n"
         "/*1*//*2*//*3*/",
         "ERROR: Sigma_e isn't in triangular form!\n"},
        {"a row too long",
         "var y; varexo e u; model; y = e + u; end;\n"
         "Sigma_e = [1 /*1*/ 2 /*2*/ 3 /*3*/ ] /*4*/ ;",
         "\n"
         "/*1*//*2*//*3*/",
         "ERROR: Sigma_e has more rows or columns than exogenous variables in the model!\n"},
        {"a weight on a shock",
         "var y; varexo e u; model; y = e + u; end;\n"
         "optim_weights; /*1*/ e /*2*/ 1 /*3*/ ; /*4*/ end;",
         "\n"
         "/* OPTIM_WEIGHTS *//*1*//*2*//*3*/",
         "OPTIM_WEIGHTS ERROR: only endogenous variables can have weights"},
    };
    for (const Stop& s : stops) {
        // The three expectations below don't name their case, so the trace does.
        SCOPED_TRACE(s.name);
        translation t = translate(s.model);
        std::string end = s.program_end;
        // As many characters are taken from the end as are expected, so anything written after the
        // stop would shift the tail and fail.
        EXPECT_EQ(ending(t.program, end.size()), end);
        // The messages are compared whole: the stop reports once and nothing follows it.
        EXPECT_EQ(t.messages, s.message);
        EXPECT_EQ(t.status, 1);
    }
}

} // namespace
