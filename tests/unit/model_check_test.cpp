// The check's test of a copied statement's first word against the
// statement keywords, the findings that the tokens after a name or a
// number decide, and what a check says of statements the parser reads
// otherwise than they look.
#include <gtest/gtest.h>

#include <string>

#include "symbols/model_check.h"
#include "test_streams.h"

namespace {

TEST(NearKeyword, OneEditFromAKeywordOfFiveLettersOrMore)
{
    struct Case {
        const char* word;
        const char* keyword; // "" for none
    } cases[] = {
        // A letter dropped, added, changed; two adjacent letters swapped.
        {"stedy", "steady"},
        {"period", "periods"},
        {"steaady", "steady"},
        {"intival", "initval"},
        {"modle", "model"},
        {"endvall", "endval"},
        {"rsol", "resol"},
        {"simol", "simul"},
        {"shokcs", "shocks"},
        {"kor2vex", "kor2vec"},
        {"optim_weigths", "optim_weights"},
        {"sigma_f", "sigma_e"},
        {"STEDY", "steady"},
        // Two edits, or a swap of letters that are not next to each other.
        {"stdey", ""},
        {"sedaty", ""},
        {"modeled", ""},
        // The keywords themselves, and the words the scanner copies on
        // purpose.
        {"steady", ""},
        {"initvalf", ""},
        {"sigma_e_", ""},
        // Words of GAUSS: short ones next to var, irf and osr, names of four
        // letters one letter from them, and plot next to rplot.
        {"svar", ""},
        {"oser", ""},
        {"if", ""},
        {"for", ""},
        {"or", ""},
        {"bar", ""},
        {"vat", ""},
        {"plot", ""},
        {"print", ""},
        {"let", ""},
        {"local", ""},
        {"proc", ""},
        {"endp", ""},
        {"retp", ""},
        {"clear", ""},
        {"load", ""},
        {"save", ""},
        {"output", ""},
        {"format", ""},
        {"library", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(check_body::near_keyword(c.word), c.keyword) << c.word;
}

// A model of one equation, followed by the statements of each case.
const std::string model_head = "var y k;\nvarexo e;\nmodel;\ny = k(-1) + e;\nk = y;\nend;\n";

TEST(CheckedStatements, EveryFindingOfTheStatementsAfterTheModelBlock)
{
    struct Case {
        const char* statements; // from line 7 on
        const char* findings;
    } cases[] = {
        // A keyword with a letter added, where the keyword is read alone.
        {"simull;\n",
         "model.mod:7:1: warning: 'simull' is read as the statement keyword 'simul' followed by "
         "'l': is 'simul' meant?\n"
         "model.mod:7:6: error: parse error at the name 'l', which is not declared\n"},
        {"initvall;\ny = 1;\nend;\n",
         "model.mod:7:1: warning: 'initvall' is read as the statement keyword 'initval' followed "
         "by 'l': is 'initval' meant?\n"
         "model.mod:7:8: error: parse error at the name 'l', which is not declared\n"},
        {"periodss 200;\n",
         "model.mod:7:1: warning: 'periodss' is read as the statement keyword 'periods' followed "
         "by 's': is 'periods' meant?\n"
         "model.mod:7:8: error: parse error at the name 's', which is not declared\n"},
        {"STEADYY;\n",
         "model.mod:7:1: warning: 'STEADYY' is read as the statement keyword 'STEADY' followed by "
         "'Y': is 'STEADY' meant?\n"
         "model.mod:7:7: error: parse error at the name 'Y'\n"},
        {"checkk;\n",
         "model.mod:7:1: warning: 'checkk' is read as the statement keyword 'check' followed by "
         "'k': is 'check' meant?\n"
         "model.mod:7:6: error: parse error at the name 'k'\n"},
        {"stoch_simull;\n",
         "model.mod:7:1: warning: 'stoch_simull' is read as the statement keyword 'stoch_simul' "
         "followed by 'l': is 'stoch_simul' meant?\n"
         "model.mod:7:1: warning: stoch_simul is not translated; the generated program leaves it "
         "out\n"},
        {"d_corrr y k;\n",
         "model.mod:7:1: warning: 'd_corrr' is read as the statement keyword 'd_corr' followed by "
         "'r': is 'd_corr' meant?\n"
         "model.mod:7:7: warning: 'r' is not declared; d_corr names it all the same\n"},
        // A statement keyword in a block: its 'end;' is missing.
        {"initval;\ny = 1; k = 1; e = 0;\nperiods 20;\n",
         "model.mod:9:1: warning: 'periods' begins a statement, but the initval block of line 7 "
         "has no 'end;' before it\n"
         "model.mod:9:1: error: parse error at 'periods'\n"},
        {"optim_weights;\ny 1;\nosr;\n",
         "model.mod:9:1: warning: 'osr' begins a statement, but the optim_weights block of line 7 "
         "has no 'end;' before it\n"
         "model.mod:9:1: error: parse error at the name 'osr', which is not declared\n"},
        // Within a line it is no statement that begins.
        {"initval;\ny = 1 periods 20;\n", "model.mod:8:7: error: parse error at 'periods'\n"},
        {"endval;\ny = 1;\n",
         "model.mod:7:1: warning: this endval block has no 'end;': the file ends inside it\n"
         "model.mod:9:1: error: parse error at the end of the file\n"},
        // In a shock block var and periods begin entries.
        {"shocks;\nvar e\nperiods 1;\nvalues 0.1;\nend;\n",
         "model.mod:9:1: error: parse error at 'periods'\n"},
        // The parser stops at an undeclared name: nothing copies it.
        {"shocks;\nvar eps_x;\nstderr 0.1;\nend;\n",
         "model.mod:8:5: error: parse error at the name 'eps_x', which is not declared\n"},
    };
    for (const auto& c : cases) {
        translation checked = translate(model_head + c.statements, run_as::check);
        EXPECT_EQ(checked.messages, c.findings) << c.statements;
    }
}

// What follows an undeclared name, a number or the first word of a copied
// statement tells what it is, also where the parse stops at it: a check
// then reads on for it, except for a name the parser stops at, which
// nothing copies. A loop head whose index was read as an undeclared name
// takes that name's finding back while it is the last one, which the name
// read after the head decides.
TEST(TokensAfter, DecideTheFindingsWhereTheParseStopsToo)
{
    const std::string head = "var y;\nmodel;\ny = 1;\nend;\ninitval;\n";
    const std::string stop = "model.mod:6:1: error: parse error at the name 'q', which is not declared\n";
    struct Case {
        std::string model;
        std::string findings;
    } cases[] = {
        {head + "q ( - 12) = 2;\nend;\n", stop},
        {head + "q$i = 2;\nend;\n", stop},
        {head + "q\n(1) = 2;\nend;\n", stop},
        {head + "y = q ( - 12) = 2;\nend;\n",
         "model.mod:6:5: warning: 'q' is not declared: 'q(-12)' is copied into the program as a call, "
         "and its lead or lag is in no incidence\nmodel.mod:6:15: error: parse error at '='\n"},
        {head + "2q = 2;\nend;\n",
         "model.mod:6:1: warning: '2q' is a number glued to a name: nothing multiplies them, and GAUSS "
         "reads '2q' as one word\nmodel.mod:6:1: error: parse error at the number '2'\n"},
        {"var y;\nmodel;\ndo j = 1 to 2\nxx$j = 1;\nendo;\nend;\n",
         "model.mod:4:1: error: parse error at the name 'xx', which is not declared\n"},
        // A carriage return, which the scanner drops, ends a copied word.
        {"var y;\nmode\rl = 1;\n",
         "model.mod:1:5: warning: endogenous variable 'y' occurs in no equation of the model block\n"
         "model.mod:2:1: warning: 'mode' is no statement of the model language, so the statement is "
         "copied into the program as GAUSS text: is 'model' meant?\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translate(c.model, run_as::check).messages, c.findings) << c.model;
}

// The tokens after a name are looked at as far as the scanner had read
// when it met the name: a lead whose ')' lies beyond the input buffer then
// is no lead there. So is what follows the first word of a copied
// statement.
TEST(TokensAfter, AreLookedAtAsFarAsTheBufferHeldThem)
{
    auto model = [](std::size_t line_length, const char* rest = "y = q (-1 );\nend;\n") {
        const std::string head = "var y;\nmodel;\n";
        return head + "//" + std::string(line_length - head.size() - 3, 'x') + "\n" + rest;
    };
    EXPECT_EQ(translate(model(16370), run_as::check).messages,
              "model.mod:4:5: warning: 'q' is not declared: 'q(-1)' is copied into the program as a "
              "call, and its lead or lag is in no incidence\n");
    EXPECT_EQ(translate(model(16376), run_as::check).messages, "");
    const char* copied = "y = 1;\nend;\nperods 20;\n";
    EXPECT_EQ(translate(model(16364, copied), run_as::check).messages,
              "model.mod:6:1: warning: 'perods' is no statement of the model language, so the "
              "statement is copied into the program as GAUSS text: is 'periods' meant?\n");
    EXPECT_EQ(translate(model(16365, copied), run_as::check).messages, "");
}

} // namespace
