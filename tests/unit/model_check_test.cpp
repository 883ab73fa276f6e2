// The check's test of a copied statement's first word against the
// statement keywords.
#include <gtest/gtest.h>

#include "symbols/model_check.h"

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

} // namespace
