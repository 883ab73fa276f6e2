// The index of names as a check makes it, read through the server's
// answers: what a name is wherever it stands, its uses in every kind of
// statement but comments and copied text, renames and their refusals, the
// outline and the completions of each place.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <utility>

#include "driver/translation.h"
#include "lsp/analysis.h"
#include "lsp/queries.h"

namespace {

const std::string model_text =
    "var y c k;\n"                             // 1
    "varexo e technology_shock;\n"             // 2
    "varrecur w;\n"                            // 3
    "parameters alpha beta_long_name;\n"       // 4
    "var x1-x3;\n"                             // 5
    "alpha = 0.36;\n"                          // 6
    "/* alpha in a comment */\n"               // 7
    "model;\n"                                 // 8
    "# r = alpha*2;\n"                         // 9
    "y = alpha*k(-1) + e + r + w + technology_shock;\n" // 10
    "c = y(+1) - beta_long_name*k;\n"          // 11
    "do i = 1 to 3;\n"                         // 12
    "x$i = y(-i);\n"                           // 13
    "endo;\n"                                  // 14
    "k = sum(j = 1 to 3: x$j);\n"              // 15
    "end;\n"                                   // 16
    "initval;\n"                               // 17
    "y = 1; c = 1; k = alpha;\n"               // 18
    "end;\n"                                   // 19
    "shocks;\n"                                // 20
    "var e; periods 1; values 0.1;\n"          // 21
    "end;\n"                                   // 22
    "Sigma_e = [ (alpha) 0 ; 1 ];\n"           // 23
    "rplot y k;\n"                             // 24
    "stoch_simul(order=1) c;\n";               // 25

const position_encoding utf8 = position_encoding::utf8;
const std::string uri = "file:///m.mod";

analysis checked(const std::string& text)
{
    analysis a;
    check_text(text, "m.mod", a);
    reset_translation();
    return a;
}

bool is_name_char(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The offset of the `nth` word `word` on `line` (from 1).
std::size_t at(const analysis& a, int line, const std::string& word, int nth = 1)
{
    std::size_t found = a.lines[static_cast<std::size_t>(line - 1)];
    for (int i = 0; i < nth; ++found) {
        found = a.text.find(word, found);
        if (found == std::string::npos)
            break;
        bool whole = (found == 0 || !is_name_char(a.text[found - 1])) &&
                     !is_name_char(a.text[found + word.size()]);
        if (whole && ++i == nth)
            break;
    }
    EXPECT_LT(found, a.lines[static_cast<std::size_t>(line)]) << word << " on line " << line;
    return found;
}

std::string hover_text(const analysis& a, std::size_t offset)
{
    json h = hover_at(a, offset, utf8);
    return h.is_null() ? "" : h["contents"]["value"].get<std::string>();
}

// The places (line from 1, byte column from 1) of a list of locations or
// of the edits of a workspace edit.
std::set<std::pair<int, int>> places(const json& list)
{
    std::set<std::pair<int, int>> found;
    for (const json& item : list) {
        const json& start = item["range"]["start"];
        found.insert({start["line"].get<int>() + 1, start["character"].get<int>() + 1});
    }
    return found;
}

TEST(NameIndex, WhatANameIsWhereItStands)
{
    analysis a = checked(model_text);
    ASSERT_TRUE(a.checked);
    struct {
        int line;
        const char* word;
        int nth;
        std::vector<const char*> said;
    } cases[] = {
        {10, "y", 1, {"**y** · endogenous variable", "Declared on line 1: `var y c k;`", "`_lgy`"}},
        {25, "c", 1, {"endogenous variable", "number 1 of the name list `_lgy`"}},
        {21, "e", 1, {"exogenous variable", "number 1 of the name list `_lgx`"}},
        {10, "w", 1, {"recursive variable", "`_lgr`"}},
        {23, "alpha", 1, {"parameter", "Value: `0.36`, set on line 6."}},
        {11, "beta_long_name", 1, {"parameter", "No copied statement"}},
        {10, "technology_shock", 1, {"GAUSS keeps eight characters", "(\"technolo\")", "`_longnames;`"}},
        {5, "x1", 1, {"Declared on line 5 by the name range `x1-x3`."}},
        {13, "i", 2, {"loop index", "Of the loop on line 12: `do i = 1 to 3;`"}},
        {15, "j", 2, {"loop index", "line 15"}},
        {10, "r", 1, {"`#` definition", "Defined on line 9: `# r = alpha*2;`"}},
    };
    for (const auto& c : cases) {
        std::string text = hover_text(a, at(a, c.line, c.word, c.nth));
        for (const char* part : c.said)
            EXPECT_NE(text.find(part), std::string::npos)
                << c.word << " on line " << c.line << ": " << text << "\nlacks: " << part;
    }
    // No name: a number, a keyword, a comment, copied text.
    for (auto [line, word] : {std::pair{18, "1"}, {8, "model"}, {7, "alpha"}, {6, "alpha"}})
        EXPECT_EQ(hover_text(a, at(a, line, word)), "") << word << " on line " << line;
}

TEST(NameIndex, LongNamesWholeAfterTheirStatement)
{
    analysis a = checked("_longnames;\nvarexo technology_shock;\nvar y;\nmodel;\ny = technology_shock;\nend;\n");
    std::string text = hover_text(a, at(a, 5, "technology_shock"));
    EXPECT_NE(text.find("\"technology_shock\" whole"), std::string::npos) << text;
}

TEST(NameIndex, UsesInEveryKindOfStatementButCommentsAndCopiedText)
{
    analysis a = checked(model_text);
    struct {
        int line;
        const char* word;
        std::set<std::pair<int, int>> uses;
    } cases[] = {
        // The declaration, '#' line, equation, initval, Sigma_e.
        {10, "alpha", {{4, 12}, {9, 7}, {10, 5}, {18, 19}, {23, 14}}},
        // Equations, a lag by a loop index, initval, a command's list.
        {1, "y", {{1, 5}, {10, 1}, {11, 5}, {13, 7}, {18, 1}, {24, 7}}},
        // The declaration, the shocks block.
        {2, "e", {{2, 8}, {10, 19}, {21, 5}}},
        {25, "c", {{1, 7}, {11, 1}, {18, 8}, {25, 22}}},
        {13, "i", {{12, 4}, {13, 3}, {13, 10}}},
    };
    for (const auto& c : cases) {
        json found = references_at(a, at(a, c.line, c.word), true, uri, utf8);
        EXPECT_EQ(places(found), c.uses) << c.word;
    }
    // Without the declaration.
    json uses = references_at(a, at(a, 2, "e"), false, uri, utf8);
    EXPECT_EQ(places(uses), (std::set<std::pair<int, int>>{{10, 19}, {21, 5}}));
    // Definitions: the declaration, a range's text, the loop head, '#'.
    EXPECT_EQ(places(definition_at(a, at(a, 18, "k", 1), uri, utf8)),
              (std::set<std::pair<int, int>>{{1, 9}}));
    EXPECT_EQ(places(definition_at(a, at(a, 13, "i", 2), uri, utf8)),
              (std::set<std::pair<int, int>>{{12, 4}}));
    EXPECT_EQ(places(definition_at(a, at(a, 10, "r"), uri, utf8)),
              (std::set<std::pair<int, int>>{{9, 3}}));
    json range = definition_at(a, at(a, 5, "x3"), uri, utf8);
    ASSERT_EQ(range.size(), 1u);
    EXPECT_EQ(range[0]["range"]["end"]["character"], 9);
}

TEST(NameIndex, RenameEditsTheIndexedPlacesOnly)
{
    analysis a = checked(model_text);
    std::string refusal;
    json edit = rename_at(a, at(a, 23, "alpha"), "a0", uri, utf8, refusal);
    ASSERT_EQ(refusal, "");
    EXPECT_EQ(places(edit["changes"][uri]),
              (std::set<std::pair<int, int>>{{4, 12}, {9, 7}, {10, 5}, {18, 19}, {23, 14}}));
    EXPECT_EQ(copied_assignments_of(a, at(a, 23, "alpha")), (std::vector<int>{6}));
    // Renaming to the same name in another case is a rename too.
    rename_at(a, at(a, 1, "y"), "Y", uri, utf8, refusal);
    EXPECT_EQ(refusal, "");

    struct {
        int line;
        const char* word;
        const char* new_name;
        const char* refused;
    } refusals[] = {
        {5, "x1", "z1", "name range"},
        {10, "r", "s", "only a declared name"},
        {13, "i", "n", "only a declared name"},
        {8, "model", "m", "only a declared name"},
        {1, "y", "K", "declared already"},
        {1, "y", "steady", "statement keyword"},
        {1, "y", "sum", "word of blocks"},
        {1, "y", "2y", "no name"},
    };
    for (const auto& r : refusals) {
        json result = rename_at(a, at(a, r.line, r.word), r.new_name, uri, utf8, refusal);
        EXPECT_TRUE(result.is_null()) << r.word;
        EXPECT_NE(refusal.find(r.refused), std::string::npos) << r.word << ": " << refusal;
    }
    // A name reached through an indexed name.
    analysis built = checked("var z1 z2;\nmodel;\ndo i = 1 to 2;\nz$i = 1;\nendo;\nend;\n");
    prepare_rename_at(built, at(built, 1, "z1"), utf8, refusal);
    EXPECT_NE(refusal.find("indexed name"), std::string::npos) << refusal;
}

TEST(NameIndex, TheOutline)
{
    analysis a = checked(model_text);
    json symbols = document_symbols(a, true, uri, utf8);
    std::vector<std::string> top;
    std::vector<std::string> items;
    for (const json& s : symbols) {
        top.push_back(s["name"]);
        if (s["name"] == "model") {
            for (const json& item : s["children"])
                items.push_back(item["name"]);
        }
        if (s["name"] == "parameters") {
            EXPECT_EQ(s["children"].size(), 2u);
        }
    }
    EXPECT_EQ(top, (std::vector<std::string>{"var", "varexo", "varrecur", "parameters", "var", "model",
                                             "initval", "shocks", "sigma_e", "rplot", "stoch_simul"}));
    EXPECT_EQ(items, (std::vector<std::string>{"# r = alpha*2;", "y = alpha*k(-1) + e + r + w + technology_shock;",
                                               "c = y(+1) - beta_long_name*k;", "do i = 1 to 3;",
                                               "k = sum(j = 1 to 3: x$j);"}));
    // The flat form names each item's statement.
    json flat = document_symbols(a, false, uri, utf8);
    EXPECT_EQ(flat[1]["containerName"], "var");
}

TEST(NameIndex, CompletionsOfEachPlace)
{
    analysis a = checked(model_text);
    auto labels = [&](const std::string& text, std::size_t offset) {
        std::set<std::string> found;
        json list = completion_at(text, offset, a);
        for (const json& item : list["items"])
            found.insert(item["label"].get<std::string>());
        return found;
    };
    std::string options = model_text + "stoch_simul(order=1, no";
    EXPECT_EQ(labels(options, options.size()),
              (std::set<std::string>{"nocorr", "nofunctions", "nomoments"}));
    std::string statement = model_text + "st";
    EXPECT_EQ(labels(statement, statement.size()), (std::set<std::string>{"steady", "stoch_simul"}));
    std::string names = model_text + "rplot be";
    EXPECT_EQ(labels(names, names.size()), (std::set<std::string>{"beta_long_name"}));
    // In the initval block: the words of blocks and the names, members of
    // ranges too.
    std::set<std::string> in_block = labels(model_text, at(a, 18, "y"));
    EXPECT_TRUE(in_block.count("end") && in_block.count("x2") && in_block.count("alpha"));
    EXPECT_FALSE(in_block.count("steady"));
}

TEST(NameIndex, DiagnosticsMarkTheTokenOfTheirFinding)
{
    analysis a = checked("var y;\nmodel;\ny = y(-1) + yy2 + 2x;\nend;\n");
    json list = diagnostics_of(a, utf8);
    std::set<std::pair<std::string, std::string>> found;
    for (const json& d : list) {
        std::size_t from = a.lines[d["range"]["start"]["line"].get<std::size_t>()] +
                           d["range"]["start"]["character"].get<std::size_t>();
        std::size_t to = a.lines[d["range"]["end"]["line"].get<std::size_t>()] +
                         d["range"]["end"]["character"].get<std::size_t>();
        found.insert({std::string(a.text.substr(from, to - from)), d["message"]});
    }
    EXPECT_TRUE(found.count({"yy2", "'yy2' is not declared; it is copied into the program as it stands"}));
    EXPECT_TRUE(found.count({"2x", "'2x' is a number glued to a name: nothing multiplies them, and GAUSS "
                                   "reads '2x' as one word"}));
}

} // namespace
