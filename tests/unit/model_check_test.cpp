// The check's test of a copied statement's first word against the
// statement keywords, and the findings that the tokens after a name or a
// number decide.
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

// What follows an undeclared name, a number or the first word of a copied
// statement tells what it is, also where the parse stops at it: a check
// then reads on for it. A loop head whose
// index was read as an undeclared name takes that name's finding back
// while it is the last one, which the name read after the head decides.
TEST(TokensAfter, DecideTheFindings)
{
    const std::string head = "var y;\nmodel;\ny = 1;\nend;\ninitval;\n";
    const std::string stop = "model.mod:6:1: error: parse error at the name 'q', which is not declared\n";
    struct Case {
        std::string model;
        std::string findings;
    } cases[] = {
        {head + "q ( - 12) = 2;\nend;\n",
         "model.mod:6:1: warning: 'q' is not declared: 'q(-12)' is copied into the program as a call, "
         "and its lead or lag is in no incidence\n" + stop},
        {head + "q$i = 2;\nend;\n", stop},
        {head + "q\n(1) = 2;\nend;\n",
         "model.mod:6:1: warning: 'q' is not declared; it is copied into the program as it stands\n" + stop},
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
// is no lead there.
TEST(TokensAfter, AreLookedAtAsFarAsTheBufferHeldThem)
{
    auto model = [](std::size_t line_length) {
        const std::string head = "var y;\nmodel;\n";
        return head + "//" + std::string(line_length - head.size() - 3, 'x') + "\ny = q (-1 );\nend;\n";
    };
    EXPECT_EQ(translate(model(16370), run_as::check).messages,
              "model.mod:4:5: warning: 'q' is not declared: 'q(-1)' is copied into the program as a "
              "call, and its lead or lag is in no incidence\n");
    EXPECT_EQ(translate(model(16376), run_as::check).messages, "");
}

} // namespace
