// What modellers use beside the names: semantic tokens, the fixes of
// findings, folding ranges, highlights, the options of a command and the
// help of the language's words, each read off a checked text.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "checked_text.h"
#include "lsp/word_help.h"
#include "lsp/words.h"

namespace {

// A semantic token decoded: its place (line from 1, column in the
// encoding's units from 1), its text, type and modifiers.
struct decoded {
    int line;
    int column;
    std::string text;
    std::string type;
    std::vector<std::string> modifiers;
};

// Undoes the packing of the language server protocol: five integers per token, namely line step,
// character step, length, type index and modifier bits. The steps are relative to the token
// before, so the groups must be read in order.
std::vector<decoded> decode(const analysis& a, position_encoding encoding)
{
    // The data holds only indices and bits; the legend turns them into the names the tests
    // compare.
    json legend = semantic_tokens_legend();
    json data = json::parse(semantic_tokens_text(a, encoding))["data"];
    std::vector<decoded> tokens;
    int line = 0;
    int character = 0;
    for (std::size_t i = 0; i + 4 < data.size(); i += 5) {
        int delta_line = data[i];
        line += delta_line;
        // The character step counts from the previous token only on the same line, otherwise from
        // the start of the line. After a token at character 4, steps 0 and 6 lead to character 10,
        // while steps 1 and 3 lead to character 3 of the next line.
        character = delta_line == 0 ? character + data[i + 1].get<int>() : data[i + 1].get<int>();
        // Characters count units of the encoding but the text is bytes, so both ends go through
        // offset_of; adding the length to a byte offset would cut wrongly after a non-ASCII
        // character.
        std::size_t from = offset_of(a.text, a.lines, {line, character}, encoding);
        std::size_t to = offset_of(a.text, a.lines, {line, character + data[i + 2].get<int>()}, encoding);
        decoded d{line + 1, character + 1, std::string(a.text.substr(from, to - from)), legend["tokenTypes"][data[i + 3].get<int>()], {}};
        // Bit n stands for entry n of the legend's modifiers: a value of 5 gives entries 0 and 2,
        // in legend order. The expected lists in the cases must keep that order, as vectors are
        // compared element by element.
        for (std::size_t bit = 0; bit < legend["tokenModifiers"].size(); ++bit)
            if (data[i + 4].get<int>() & (1 << bit))
                d.modifiers.push_back(legend["tokenModifiers"][bit]);
        tokens.push_back(d);
    }
    return tokens;
}

TEST(Features, SemanticTokensTellWhatEachNameIs)
{
    analysis a = checked("var y k x1-x2;\n"                            // 1
                         "varexo e;\n"                                 // 2
                         "varrecur w;\n"                               // 3
                         "parameters alpha;\n"                         // 4
                         "alpha = 0.36;\n"                             // 5
                         "model;\n"                                    // 6
                         "# r = alpha*2;\n"                            // 7
                         "y = alpha*k(-1) + e + w + kapa + exp(r);\n"  // 8
                         "/* \xC3\xA9\xF0\x9F\x98\x80 */ k = y;\n"     // 9
                         "do i = 1 to 2;\n"                            // 10
                         "x$i = y(-i);\n"                              // 11
                         "endo;\n"                                     // 12
                         "end;\n");
    ASSERT_TRUE(a.checked);
    std::map<std::pair<int, std::string>, std::pair<std::string, std::vector<std::string>>> found;
    for (const decoded& d : decode(a, position_encoding::utf16))
        found[{d.line, d.text}] = {d.type, d.modifiers};
    using mods = std::vector<std::string>;
    struct {
        int line;
        const char* text;
        const char* type;
        mods modifiers;
    } cases[] = {
        {1, "y", "variable", {"declaration", "endogenous"}},
        {1, "x1", "variable", {"declaration", "endogenous"}},
        {1, "x2", "variable", {"declaration", "endogenous"}},
        {2, "e", "variable", {"declaration", "exogenous"}},
        {3, "w", "variable", {"declaration", "recursive"}},
        {4, "alpha", "parameter", {"declaration"}},
        {7, "r", "macro", {"declaration"}},
        {7, "alpha", "parameter", {}},
        {8, "e", "variable", {"exogenous"}},
        {8, "w", "variable", {"recursive"}},
        {8, "kapa", "variable", {"undeclared"}},
        {8, "exp", "function", {"defaultLibrary"}},
        {8, "r", "macro", {}},
        {9, "k", "variable", {"endogenous"}},
        {10, "i", "typeParameter", {"declaration"}},
        {11, "x", "variable", {"endogenous"}},
        {11, "i", "typeParameter", {}},
        // The words, numbers, comments and operators as the check read them.
        {1, "var", "keyword", {}},
        {6, "model", "keyword", {}},
        {7, "2", "number", {}},
        {8, "+", "operator", {}},
        {9, "/* \xC3\xA9\xF0\x9F\x98\x80 */", "comment", {}},
        {10, "do", "keyword", {}},
        {10, "to", "keyword", {}},
        {12, "endo", "keyword", {}},
        {13, "end", "keyword", {}},
    };
    for (const auto& c : cases) {
        auto t = found.find({c.line, c.text});
        // Must stop the test when the token is absent, because the next two lines read through the
        // iterator.
        ASSERT_NE(t, found.end()) << c.text << " on line " << c.line;
        EXPECT_EQ(t->second.first, c.type) << c.text << " on line " << c.line;
        EXPECT_EQ(t->second.second, c.modifiers) << c.text << " on line " << c.line;
    }
    // Copied text is GAUSS's, not the model's; punctuation has no type.
    EXPECT_EQ(found.count({5, "alpha"}), 0u);
    EXPECT_EQ(found.count({8, "="}), 0u);
    // A comment over two lines is a token on each.
    analysis b = checked("/* one\ntwo */ var y;\n");
    std::vector<decoded> split = decode(b, position_encoding::utf8);
    // Guards the two indexed reads that follow.
    ASSERT_GE(split.size(), 2u);
    EXPECT_EQ(split[0].text, "/* one");
    EXPECT_EQ(split[1].text, "two */");
    // After a character of one UTF-16 unit and one of two.
    std::vector<decoded> tokens = decode(a, position_encoding::utf16);
    auto k = std::find_if(tokens.begin(), tokens.end(), [](const decoded& d) { return d.line == 9 && d.text == "k"; });
    ASSERT_NE(k, tokens.end());
    // In UTF-16 the accented letter is one unit and the emoji two, so the comment takes 9 units
    // and the space one: k is at character 10, column 11. Counted in UTF-8 bytes it would be
    // column 14.
    EXPECT_EQ(k->column, 11);
}

// The text with one edit of a workspace edit's changes applied.
std::string applied(const analysis& a, const json& edit)
{
    std::string text(a.text);
    json edits = edit["changes"][uri];
    // Copied into a vector of its own so that the edits can be sorted.
    std::vector<json> sorted(edits.begin(), edits.end());
    // Last place first: each replacement then changes only text behind the edits still to come,
    // whose offsets stay valid.
    std::sort(sorted.begin(), sorted.end(), [&](const json& x, const json& y) {
        return x["range"]["start"]["line"] > y["range"]["start"]["line"] ||
               (x["range"]["start"]["line"] == y["range"]["start"]["line"] &&
                x["range"]["start"]["character"] > y["range"]["start"]["character"]);
    });
    for (const json& e : sorted) {
        // Offsets are taken in the unedited a.text, which a.lines describes, and not in the copy
        // being changed.
        auto offset = [&](const json& p) {
            return offset_of(a.text, a.lines, {p["line"].get<int>(), p["character"].get<int>()}, utf8);
        };
        std::size_t from = offset(e["range"]["start"]);
        text.replace(from, offset(e["range"]["end"]) - from, e["newText"].get<std::string>());
    }
    return text;
}

// Matches a piece of the message, so the cases need not repeat its whole wording.
bool has_finding(const analysis& a, const std::string& piece)
{
    return std::any_of(a.findings.begin(), a.findings.end(),
                       [&](const finding_record& f) { return f.text.find(piece) != std::string::npos; });
}

// Each case goes full circle: check the text, pick one fix, apply its edit, and check the result
// again to see that the finding is gone.
TEST(Features, EachFixClearsItsFinding)
{
    const std::string model = "var y k;\nvarexo e;\nparameters alpha;\nalpha = 0.36;\nmodel;\n"
                              "y = alpha*k(-1) + e;\nk = y;\nend;\n";
    struct {
        std::string text;
        const char* finding;
        const char* title;
        const char* written;  // a piece of the fixed text
    } cases[] = {
        {model + "stedy;\n", "'stedy' is no statement", "Write 'steady'", "\nsteady;\n"},
        {model + "rplot y kapa;\n", "'kapa' is not declared", "(var)", "var y k kapa;"},
        {model + "rplot y kapa;\n", "'kapa' is not declared", "(varexo)", "varexo e kapa;"},
        {model + "rplot y kapa;\n", "'kapa' is not declared", "(parameters)", "parameters alpha kapa;"},
        {"var y;\nmodel;\ny = y(-1) + u;\nend;\n", "'u' is not declared", "(varexo)",
         "var y;\nvarexo u;\nmodel;"},
        {"// plots\nrplot u;\n", "'u' is not declared", "(var)", "// plots\nvar u;\nrplot u;"},
        {"var y k\nparameters alpha;\nmodel;\ny = alpha*k;\nk = y;\nend;\n", "'parameters' is a statement keyword",
         "Add the ';'", "var y k;\nparameters"},
        {model + "rplot y\nsteady;\n", "'steady' is a statement keyword", "Add the ';'", "rplot y;\nsteady;"},
        {model + "rplot y // the output\nsteady;\n", "'steady' is a statement keyword", "Add the ';'",
         "rplot y; // the output\nsteady;"},
        {model + "initval;\ny = 1;\nk = 1;\nend;\nsimul;\n", "simul comes before any periods", "periods",
         "end;\nperiods 100;\ninitval;"},
        {model + "simul;\n", "simul comes before any periods", "periods", "periods 100;\nsimul;"},
    };
    for (const auto& c : cases) {
        analysis a = checked(c.text);
        ASSERT_TRUE(has_finding(a, c.finding)) << c.text;
        // The range covers the whole text, so fixes for its other findings may be in the list too.
        json actions = code_actions_in(a, 0, a.text.size(), uri, utf8);
        // Both title and message must match: one finding can have several fixes, as kapa has for
        // var, varexo and parameters, and a title such as "Add the ';'" doesn't say which finding
        // it belongs to.
        auto chosen = std::find_if(actions.begin(), actions.end(), [&](const json& x) {
            return x["title"].get<std::string>().find(c.title) != std::string::npos &&
                   x["diagnostics"][0]["message"].get<std::string>().find(c.finding) != std::string::npos;
        });
        // Prints the actions offered, which shows whether the title or the message failed to
        // match.
        ASSERT_NE(chosen, actions.end()) << c.finding << " / " << c.title << ": " << actions.dump();
        EXPECT_EQ((*chosen)["kind"], "quickfix");
        std::string fixed = applied(a, (*chosen)["edit"]);
        EXPECT_NE(fixed.find(c.written), std::string::npos) << fixed;
        // The fixed text is checked from scratch, since finding the written piece alone would not
        // prove that the finding went away.
        analysis again = checked(fixed);
        EXPECT_FALSE(has_finding(again, c.finding)) << fixed;
        // A periods statement put in too late would swap one finding for another; this is why the
        // initval case expects it ahead of the block and not just ahead of simul.
        EXPECT_FALSE(has_finding(again, "periods comes after")) << fixed;
    }
    // The fixes of a range are those of the findings there only.
    analysis a = checked(model + "rplot kapa;\nstedy;\n");
    std::size_t stedy = at(a, 10, "stedy");
    // An empty range at the start of the word is enough to get its fix. The undeclared kapa one
    // line above has fixes as well, and the size of 1 shows that they are left out.
    json here = code_actions_in(a, stedy, stedy, uri, utf8);
    ASSERT_EQ(here.size(), 1u) << here.dump();
    EXPECT_EQ(here[0]["title"], "Write 'steady'");
}

TEST(Features, FoldingRangesOfBlocksLoopsCommentsAndLongStatements)
{
    analysis a = checked("var y\n"                  // 1
                         "    k x1-x2; // ends\n"   // 2
                         "// a run\n"               // 3
                         "// of lines\n"            // 4
                         "varexo e u;\n"            // 5
                         "model;\n"                 // 6
                         "y = e; /* over\n"         // 7
                         "  two */\n"               // 8
                         "k = u;\n"                 // 9
                         "do i = 1 to 2;\n"         // 10
                         "x$i = y(-1)\n"            // 11
                         "  + k;\n"                 // 12
                         "endo;\n"                  // 13
                         "end;\n"                   // 14
                         "Sigma_e = [ 1;\n"         // 15
                         "0 1 ];\n");               // 16
    ASSERT_TRUE(a.checked);
    // A set, so the order in which the ranges are returned doesn't matter, but one too many or too
    // few fails the test.
    std::set<std::tuple<int, int, std::string>> found;
    // Lines come counted from 0 and are moved to count from 1, like the numbers beside the text. A
    // range without a kind is stored with an empty one, which keeps code apart from comments.
    for (const json& r : folding_ranges(a))
        found.insert({r["startLine"].get<int>() + 1, r["endLine"].get<int>() + 1, r.value("kind", "")});
    // The block and the loop keep their 'end;' and 'endo;' in sight; a
    // comment after code on its line begins no range.
    EXPECT_EQ(found, (std::set<std::tuple<int, int, std::string>>{
                         {1, 2, ""}, {3, 4, "comment"}, {6, 13, ""}, {10, 12, ""}, {15, 16, ""}}));
}

TEST(Features, HighlightsWriteWhereANameIsDefined)
{
    analysis a = checked("var y;\nparameters alpha;\nmodel;\n# r = alpha;\ny = r + alpha;\nend;\n");
    json h = highlights_at(a, at(a, 5, "alpha"), utf8);
    std::vector<std::pair<int, int>> kinds;
    for (const json& x : h)
        kinds.emplace_back(x["range"]["start"]["line"].get<int>() + 1, x["kind"].get<int>());
    // In the protocol 3 is a write and 2 a read. The pairs are compared as a vector, so the
    // highlights must also come in text order.
    EXPECT_EQ(kinds, (std::vector<std::pair<int, int>>{{2, 3}, {4, 2}, {5, 2}}));
    json local = highlights_at(a, at(a, 5, "r"), utf8);
    ASSERT_EQ(local.size(), 2u);
    EXPECT_EQ(local[0]["kind"], 3);
}

TEST(Features, SignatureHelpShowsTheOptionsWithTheirStartValues)
{
    // The texts break off inside the parentheses, as while typing. The active option follows the
    // name begun and not its position: li picks linear, var picks varexo, and order in resol is
    // active although listed last. With nothing typed, the first case expects the first option,
    // and the last case expects order while drop is already given.
    struct {
        const char* text;  // the place is at its end
        const char* label;
        const char* active;
    } cases[] = {
        {"stoch_simul(",
         "stoch_simul(dr_algo = 0, simul_algo = 0, linear, order = 2, replic = 0, drop = 100, ar = -1, "
         "nocorr, nofunctions, nomoments, irf = -1)",
         "dr_algo = 0"},
        {"simul(order = 1, li", "simul(simul_algo = 0, linear, order = 2, replic = 0)", "linear"},
        {"resol(order = 3", "resol(dr_algo = 0, linear, order = 2)", "order = 2"},
        {"irf(shock_size = 0.5, var", "irf(order = 2, replic = 0, drop = 100, varexo = name, shock_size = 1)",
         "varexo = name"},
        {"var y;\nDISP_MOMENTS(drop = 10,\n  ", "disp_moments(order = 2, drop = 100)", "order = 2"},
    };
    for (const auto& c : cases) {
        analysis a = checked(c.text);
        json help = signature_help_at(a, a.text.size());
        // Stops here on a null answer, which has no signatures to read.
        ASSERT_FALSE(help.is_null()) << c.text;
        const json& signature = help["signatures"][0];
        std::string label = signature["label"];
        EXPECT_EQ(label, c.label);
        // A parameter's label is a pair of offsets into the signature's label, start included and
        // end excluded.
        json span = signature["parameters"][help["activeParameter"].get<std::size_t>()]["label"];
        // In the simul case linear has the offsets 22 and 28, so six characters are cut out. The
        // labels are plain ASCII, so the offsets can be used as byte positions.
        EXPECT_EQ(label.substr(span[0], span[1].get<std::size_t>() - span[0].get<std::size_t>()), c.active)
            << c.text;
    }
    // No help without an open parenthesis, after the closing one, or inside the parentheses of
    // rplot or of a function such as exp.
    for (const char* outside : {"simul;", "simul(order = 1)", "rplot(", "y = exp(", "simul"}) {
        analysis a = checked(outside);
        EXPECT_TRUE(signature_help_at(a, a.text.size()).is_null()) << outside;
    }
}

TEST(Features, HoverOnTheWordsOfTheLanguage)
{
    analysis a = checked("var y;\nvarexo e;\nmodel;\ndo i = 1 to 1;\ny = sum(j = 1 to 2: e(-j));\nendo;\nend;\n"
                         "shocks;\nvar e;\nperiods 1;\nvalues 0.1;\nend;\nsimul(linear);\n");
    ASSERT_TRUE(a.checked);
    struct {
        int line;
        const char* word;
        const char* said;
    } cases[] = {
        {1, "var", "**var** · statement"},
        {9, "var", "**var** · word of the shocks block"},
        {3, "model", "The model block"},
        {4, "do", "word of the model block"},
        {5, "sum", "the sum of the expression"},
        {6, "endo", "Ends a `do` loop"},
        {10, "periods", "the periods of the entry"},
        {13, "linear", "**linear** · option of simul"},
        {13, "simul", "**simul** · statement"},
    };
    for (const auto& c : cases) {
        // One past the start puts the place inside the word, as with a pointer resting on it.
        std::string text = hover_text(a, at(a, c.line, c.word) + 1);
        EXPECT_NE(text.find(c.said), std::string::npos) << c.word << " on line " << c.line << ": " << text;
    }
    // linear is a switch that takes no value, so its help must not speak of a start value.
    EXPECT_NE(hover_text(a, at(a, 13, "linear")).find("starts at 0"), std::string::npos);
    // Every word has its help.
    for (const char* word : statement_keywords)
        EXPECT_NE(statement_help(word), nullptr) << word;
    // A word added to one of these lists without a help text fails here and is named in the
    // message.
    for (const char* word : block_words)
        EXPECT_NE(block_word_help(word), nullptr) << word;
    // Options have a list and a lookup of their own; a null result means that there is no help for
    // the word.
    for (const char* word : option_words)
        EXPECT_NE(option_help(word), nullptr) << word;
}

} // namespace
