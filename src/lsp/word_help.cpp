// The help of the words of the model language.
#include "lsp/word_help.h"

#include <iterator>

#include "ground/options.h"
#include "lsp/words.h"

namespace {

// Answers what a word of the model language does, from three constant tables that share one
// search. The caller picks the table by where the word stands, since a word such as `var` or `irf`
// has a different text in each table that holds it. The tables give fixed texts, while an option's
// start value is asked for at each call and put into its label and its value sentence. The texts
// are string literals, so the pointers handed out stay valid for the whole run.
struct help {
    std::string_view word;
    const char* text;
};

// Words are compared exactly, so a key must be in folded form: `sigma_e` is the key although its
// text shows `Sigma_e`. Adjacent literals are joined with nothing between them, so a piece that
// goes on in the next line must end with its own space.
constexpr help statement_helps[] = {
    {"_longnames", "Writes the program's name lists as GAUSS string arrays, each name whole; "
                   "without it GAUSS keeps eight characters of a longer name. Put it before the "
                   "model block."},
    {"periods", "`periods 100;` sets the number of periods of a simulation (`_iter`). The value "
                "and shock blocks use it: put it before them."},
    {"var", "Declares endogenous variables, the ones the model solves for: one equation of the "
            "model block for each. `var x1-x3;` declares a range of numbered names."},
    {"varexo", "Declares exogenous variables: shocks and other inputs, whose paths the program "
               "holds in `_ex`."},
    {"varrecur", "Declares recursive variables: inputs like exogenous ones, with paths held in "
                 "`_recur`, and no equation of their own."},
    {"parameters", "Declares parameters. The program names them as they stand, so a copied "
                   "GAUSS statement such as `alpha = 0.36;` gives each its value."},
    {"kor2vec", "Turns simulated series into GAUSS vectors: `kor2vec y k=cap;` stores the series "
                "of `k` under the name `cap`."},
    {"kor2gau", "Another spelling of `kor2vec`: turns simulated series into GAUSS vectors."},
    {"rplot", "Plots the series of the names listed: `rplot y c k;`."},
    {"steady", "Computes the steady state, from the values of the last `initval` block as its "
               "first guess."},
    {"stoch_simul", "Read with its options and names, but not translated: the program leaves it "
                    "out. Its options still hold for the commands after it."},
    {"resol", "Solves the model: `dr_ = resol(ys_,dr_algo,linear,order);`."},
    {"disp_dr", "Read with its option and names, but not translated. Its `order` changes no "
                "setting."},
    {"disp_moments", "Read with its options and names, but not translated. Its options still "
                     "hold for the commands after it."},
    {"irf", "Read with its options and names, but not translated (impulse responses). Its "
            "options still hold for the commands after it."},
    {"d_corr", "Writes the correlations of the variables listed, or of all endogenous "
               "variables."},
    {"simul", "Simulates the model: deterministically while `simul_algo` is 0, otherwise with "
              "the solution of `resol`. Needs `periods` before it."},
    {"dsample", "Sets the sample of the results: no number, one or two, passed on as written."},
    {"check", "Writes `check;` as written, a command of the companion library."},
    {"osr_params", "Names the parameters of the rule that `osr` may change."},
    {"osr", "Searches the parameters of `osr_params` for the rule of least loss, weighted by "
            "`optim_weights`."},
    {"calib", "Chooses the covariance of the shocks to meet the targets of `calib_var`."},
    {"korvtype", "Types results to the file named: `korvtype results;` or "
                 "`korvtype(results.txt);`."},
    {"korvsave", "Saves results to the file named: `korvsave out;`."},
    {"model", "The model block: one equation for each endogenous variable, `#` lines, `do` "
              "loops, up to `end;`. Leads and lags are written `y(+1)`, `k(-1)`."},
    {"initval", "Starting values of the variables, `k = 10;` a line, up to `end;`: the state a "
                "simulation starts from, the first guess of `steady`."},
    {"endval", "Final values of the variables, `k = kstar;` a line, up to `end;`: the state a "
               "simulation ends in."},
    {"shocks", "Shocks to exogenous variables, up to `end;`: `var e; periods 1:4; values 0.01;` "
               "replaces their values in those periods; `var e; stderr 0.01;` gives a standard "
               "error."},
    {"mshocks", "Like `shocks`, but its values multiply the exogenous values of their periods."},
    {"optim_weights", "The weight of each endogenous variable in the loss that `osr` makes "
                      "least: `infl 1;` a line, up to `end;`."},
    {"calib_var", "Targets of variances and covariances for `calib`: `y = 0.0004;`, "
                  "`c(2) = 0.0001;` with a weight, `c, y = 0.0002;`, up to `end;`."},
    {"sigma_e", "The covariance matrix of the exogenous variables at once, as a triangle in "
                "their alphabetical order: `Sigma_e = [ 0.0001; 0.00002 0.0004 ];`."},
};

// `var` and `periods` are in the statement table too. They are kept apart here because inside a
// shocks block they name the parts of an entry instead of declaring variables or setting the
// length of a simulation.
constexpr help block_word_helps[] = {
    {"var", "In a shocks block: the exogenous variable of the entry (`var e;`), or its "
            "variance (`var e = 0.0001;`) or covariance (`var e, u = 0.00002;`)."},
    {"periods", "In a shocks block: the periods of the entry, single ones or ranges "
                "`first:last`."},
    {"values", "In a shocks block: one value for each period entry."},
    {"stderr", "In a shocks block: the standard error of the entry's shock."},
    {"do", "`do i = 1 to 3;` repeats the equations up to `endo;` for each value of the index; "
           "`x$i` is then the name `x1`, `x2`, `x3`."},
    {"to", "The last value of a loop's index: `do i = 1 to 3;`."},
    {"by", "The step of a loop's index: `do i = 1 to 9 by 2;`."},
    {"endo", "Ends a `do` loop."},
    {"sum", "`sum(i = 1 to 3: expression)`: the sum of the expression over the index values."},
    {"prod", "`prod(i = 1 to 3: expression)`: the product of the expression over the index "
             "values."},
    {"end", "Ends the block."},
};

// signature_help_at joins this text to a std::string, which takes no null pointer, so each option
// listed in options_of_commands needs an entry here. The start value is left out of these texts
// because option_value_words adds it.
constexpr help option_helps[] = {
    {"dr_algo", "The second number of `resol`'s line: `dr_ = resol(ys_,dr_algo,linear,order);`."},
    {"simul_algo", "While it is 0, `simul` writes the deterministic `simul(0,0,0,0,0);`; "
                   "otherwise `simul(dr_,simul_algo,linear,order,replic);`, with the solution "
                   "of `resol`. A stochastic shock entry sets it to 1."},
    {"linear", "Sets `linear` to 1, which `resol` and `simul` pass on."},
    {"order", "The order that `resol` and `simul` pass on."},
    {"replic", "The replications that a stochastic `simul` passes on."},
    {"drop", "Read by `stoch_simul`, `irf` and `disp_moments`, which the program leaves out: "
             "the setting is kept, and nothing writes it."},
    {"ar", "Read by `stoch_simul`, which the program leaves out: the setting is kept, and "
           "nothing writes it."},
    {"nocorr", "Sets `nocorr` to 1; read by `stoch_simul`, which the program leaves out."},
    {"nofunctions", "Sets `nofunctions` to 1; read by `stoch_simul`, which the program leaves out."},
    {"nomoments", "Sets `nomoments` to 1; read by `stoch_simul`, which the program leaves out."},
    {"irf", "Read by `stoch_simul`, which the program leaves out: the setting is kept, and "
            "nothing writes it."},
    {"varexo", "The shock of `irf`, which the program leaves out: the setting is kept, and "
               "nothing writes it."},
    {"shock_size", "The size of the shock of `irf`, which the program leaves out: the setting "
                   "is kept, and nothing writes it."},
};

// Taking the table by reference lets its length be deduced, so an entry can be added without a
// count or an end mark to keep in step.
template <std::size_t n>
const char* find_help(const help (&helps)[n], std::string_view word)
{
    // The first equal word wins, so a second entry for the same word in one table would never be
    // found. Lengths count too: `end` does not match `endo`.
    for (const help& h : helps)
        if (h.word == word)
            return h.text;
    return nullptr;
}

// What follows the option's '=' in the grammar; empty for a word alone.
std::string_view value_of(std::string_view option)
{
    // An option without a row here gives the same empty value as a word that stands alone, and
    // both callers then treat it as one.
    for (const option_value& v : option_values)
        if (option == v.option)
            return v.value;
    return {};
}

} // namespace

// Looks among the keywords that begin statements and blocks; a word known only inside a block,
// such as `values`, gives null here.
const char* statement_help(std::string_view keyword)
{
    return find_help(statement_helps, keyword);
}

// Covers loops and sums as well as shock entries, so it is not tied to one kind of block.
const char* block_word_help(std::string_view word)
{
    return find_help(block_word_helps, word);
}

// Here `irf` and `varexo` are the options of those names, not the statements.
const char* option_help(std::string_view option)
{
    return find_help(option_helps, option);
}

// The result also serves as the parameter's text in the signature, where its length sets the range
// that is marked.
std::string option_label(std::string_view option)
{
    std::string_view value = value_of(option);
    std::string start;
    // The start text is asked for only when the option takes a value, so `linear` comes back as it
    // is. An option whose start text cannot be had is also shown by its name alone.
    if (value.empty() || !option_start_text(option, start))
        return std::string(option);
    // An empty start text means that no value is set yet, so the word `name` stands in its place:
    // `varexo = name`, but `order = 2` where the start is 2.
    return std::string(option) + " = " + (start.empty() ? "name" : start);
}

std::string option_value_words(std::string_view option)
{
    std::string_view value = value_of(option);
    std::string start;
    // Unlike in option_label, the returned truth is not used: the sentences below depend on the
    // text in `start` alone.
    option_start_text(option, start);
    // This sentence prints the start text without testing for an empty one, so an option written
    // alone needs a start value.
    if (value.empty())
        return "Written alone; it sets its setting to 1, which starts at " + start + ".";
    // Whatever is neither of the two number kinds is described as a name, so a new kind of value
    // needs its own case here.
    std::string form = value == "INUMBER"   ? "A whole number"
                       : value == "DNUMBER" ? "A number with a decimal point"
                                            : "A name";
    // An INUMBER that starts at 2 reads "A whole number; it starts at 2.", followed by the
    // sentence on later commands.
    return form + (start.empty() ? "; none is set at the start." : "; it starts at " + start + ".") +
           " A value given to any command holds for the later ones until another is given.";
}
