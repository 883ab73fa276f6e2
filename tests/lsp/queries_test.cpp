// The index of names as a check makes it, read through the server's
// answers: what a name is wherever it stands, its uses in every kind of
// statement but comments and copied text, renames and their refusals, the
// outline and the completions of each place.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "checked_text.h"
#include "lsp/messages.h"
#include "lsp/query_text.h"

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
    // No name: a number, a comment, copied text; a keyword has its help.
    for (auto [line, word] : {std::pair{18, "1"}, {7, "alpha"}, {6, "alpha"}})
        EXPECT_EQ(hover_text(a, at(a, line, word)), "") << word << " on line " << line;
    // Found at 0, so the help must begin with the keyword's heading, not merely hold it.
    EXPECT_EQ(hover_text(a, at(a, 8, "model")).find("**model** · statement"), 0u);
}

TEST(NameIndex, LongNamesWholeAfterTheirStatement)
{
    // `_longnames;` stands before the declaration here. In the model above, which lacks it, the
    // same name is reported as cut to "technolo".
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
        // With true the declaration is among the places, so the answer is the same set from
        // whichever use the question is asked.
        json found = references_at(a, at(a, c.line, c.word), true, uri, utf8);
        EXPECT_EQ(places(found), c.uses) << c.word;
    }
    // Without the declaration.
    json uses = references_at(a, at(a, 2, "e"), false, uri, utf8);
    EXPECT_EQ(places(uses), (std::set<std::pair<int, int>>{{10, 19}, {21, 5}}));
    // Definitions: the declaration, a range's text, the loop head, '#'.
    EXPECT_EQ(places(definition_at(a, at(a, 18, "k", 1), uri, utf8)),
              (std::set<std::pair<int, int>>{{1, 9}}));
    // Asked from the i in the lag, the answer is the i of `do i`, since the loop head is what
    // defines an index.
    EXPECT_EQ(places(definition_at(a, at(a, 13, "i", 2), uri, utf8)),
              (std::set<std::pair<int, int>>{{12, 4}}));
    EXPECT_EQ(places(definition_at(a, at(a, 10, "r"), uri, utf8)),
              (std::set<std::pair<int, int>>{{9, 3}}));
    // x3 has no declaration of its own, so its definition is the text of the whole range. `x1-x3`
    // follows the four characters of "var " and is five long, so its end, counted from 0 and
    // exclusive, is 9.
    json range = definition_at(a, at(a, 5, "x3"), uri, utf8);
    // An assertion that ends the test, as the next line reads the first element.
    ASSERT_EQ(range.size(), 1u);
    EXPECT_EQ(range[0]["range"]["end"]["character"], 9);
}

TEST(NameIndex, RenameEditsTheIndexedPlacesOnly)
{
    analysis a = checked(model_text);
    std::string refusal;
    // The false asks for the plain form of the edit, a map from the document's uri to its edits.
    // The rename starts from the use in Sigma_e and must still reach the declaration and the other
    // places.
    json edit = rename_at(a, at(a, 23, "alpha"), "a0", uri, utf8, false, refusal);
    ASSERT_EQ(refusal, "");
    EXPECT_EQ(places(edit["changes"][uri]),
              (std::set<std::pair<int, int>>{{4, 12}, {9, 7}, {10, 5}, {18, 19}, {23, 14}}));
    // The copied `alpha = 0.36;` is not among the edits. Its line is reported apart, so that the
    // old name left there can be told to the user.
    EXPECT_EQ(copied_assignments_of(a, at(a, 23, "alpha")), (std::vector<int>{6}));
    // Renaming to the same name in another case is a rename too.
    rename_at(a, at(a, 1, "y"), "Y", uri, utf8, false, refusal);
    // Names are compared without regard to case, as K is refused below because of k. So the search
    // for a name declared already has to leave out the name being renamed, or Y would clash with y
    // itself.
    EXPECT_EQ(refusal, "");

    // These refusals come from the name under the cursor or from the new one. x1 exists only as an
    // end of `x1-x3`, so it has no text of its own to edit; r, i and model are not declared names.
    // The rows for y try new names that are taken, reserved or not names at all.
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
        // A refusal has two halves, a null result and a reason. The reason is matched by a part
        // only, so its wording may change around that.
        json result = rename_at(a, at(a, r.line, r.word), r.new_name, uri, utf8, false, refusal);
        EXPECT_TRUE(result.is_null()) << r.word;
        EXPECT_NE(refusal.find(r.refused), std::string::npos) << r.word << ": " << refusal;
    }
    // A name reached through an indexed name.
    analysis built = checked("var z1 z2;\nmodel;\ndo i = 1 to 2;\nz$i = 1;\nendo;\nend;\n");
    // Refused before a new name is even given. z$i with i = 1 stands for z1, so a rename would
    // have to change z$i too, which also stands for z2.
    prepare_rename_at(built, at(built, 1, "z1"), utf8, refusal);
    EXPECT_NE(refusal.find("indexed name"), std::string::npos) << refusal;
}

// Names the text has already, words of the language, GAUSS's and the
// generated program's names: each would change what the model means.
TEST(NameIndex, RenameRefusesWhatWouldChangeTheModel)
{
    // The text puts names of several kinds where a new name could meet them: kapa is used without
    // a declaration, f is called as a function, r is defined by a '#' line, i is a loop index, and
    // gamma_copied occurs only in a copied statement.
    analysis a = checked("var y k;\n"                         // 1
                         "varexo e;\n"                        // 2
                         "parameters beta;\n"                 // 3
                         "beta = 0.99;\n"                     // 4
                         "gamma_copied = beta*2;\n"           // 5
                         "model;\n"                           // 6
                         "# r = beta*kapa;\n"                 // 7
                         "y = exp(k(-1)) + e + kapa + r + f(y, k);\n" // 8
                         "do i = 1 to 2;\n"                   // 9
                         "k = y(-i);\n"                       // 10
                         "endo;\n"                            // 11
                         "end;\n");
    ASSERT_TRUE(a.checked);
    // The refusals and accepted names below are all tried on this one variable, so the new name
    // alone decides the result.
    std::size_t k = at(a, 1, "k");
    struct {
        const char* new_name;
        const char* refused;
    } refusals[] = {
        {"kapa", "used in the model without a declaration (line 7)"},
        {"f", "a function the model calls (line 8)"},
        {"r", "defined on a '#' line"},
        {"i", "a loop index"},
        {"gamma_copied", "a name of a copied GAUSS statement (line 5)"},
        {"BETA", "declared already"},
        {"exp", "GAUSS's own"},
        {"pi", "GAUSS's own"},
        {"z", "generated program's own"},
        {"_ex", "generated program's own"},
        {"Ys_", "generated program's own"},
        {"steady", "a statement keyword"},
        {"initvalf", "begins a copied statement"},
        {"endo", "a word of blocks"},
        {"order", "an option word"},
        {"2k", "no name"},
    };
    // Kept across the calls on purpose: after the last refusal it still holds a reason, so the
    // accepted names below pass only if a successful rename empties it.
    std::string refusal;
    for (const auto& r : refusals) {
        json result = rename_at(a, k, r.new_name, uri, utf8, true, refusal);
        EXPECT_TRUE(result.is_null()) << r.new_name;
        EXPECT_NE(refusal.find(r.refused), std::string::npos) << r.new_name << ": " << refusal;
    }
    // K is the same name in another case, and beta2 only begins like the declared beta, which is
    // no clash.
    for (const char* accepted : {"K", "capital", "beta2"}) {
        json result = rename_at(a, k, accepted, uri, utf8, true, refusal);
        EXPECT_EQ(refusal, "") << accepted;
        // The true allows edits that ask for confirmation, but k stands in no copied statement, so
        // the plain `changes` form comes back. The k that begins kapa is no use of k, while the
        // argument in f(y, k) is: hence {8, 38}.
        EXPECT_EQ(places(result["changes"][uri]),
                  (std::set<std::pair<int, int>>{{1, 7}, {8, 9}, {8, 38}, {10, 1}}))
            << accepted;
    }
}

// A parameter's name in copied statements is renamed with it, as edits the
// client asks the user to confirm; a client without them gets the model's
// places only.
TEST(NameIndex, RenameOfAParameterAnnotatesItsCopiedStatements)
{
    analysis a = checked("var y;\nparameters beta;\nbeta = 0.99;\nb2 = 1 + beta + y;\nmodel;\ny = beta*y(-1);\nend;\n");
    // The version goes out with the edit below, which ties the edit to the text it was made for.
    a.version = 7;
    std::string refusal;
    json plain = rename_at(a, at(a, 6, "beta"), "discount", uri, utf8, false, refusal);
    EXPECT_EQ(places(plain["changes"][uri]), (std::set<std::pair<int, int>>{{2, 12}, {6, 5}}));
    json edit = rename_at(a, at(a, 6, "beta"), "discount", uri, utf8, true, refusal);
    ASSERT_EQ(refusal, "");
    ASSERT_EQ(edit["documentChanges"].size(), 1u);
    const json& change = edit["documentChanges"][0];
    EXPECT_EQ(change["textDocument"], (json{{"uri", uri}, {"version", 7}}));
    std::set<std::pair<int, int>> model_places;
    std::set<std::pair<int, int>> confirmed;
    // The edits come in one list, and only the annotation tells the two kinds apart. Each is
    // sorted into its own set, so a copied place without an annotation would show up among the
    // model's places and fail the test.
    for (const json& e : change["edits"]) {
        EXPECT_EQ(e["newText"], "discount");
        // The protocol counts lines and characters from 0, the tables here from 1.
        std::pair<int, int> place{e["range"]["start"]["line"].get<int>() + 1,
                                  e["range"]["start"]["character"].get<int>() + 1};
        if (e.contains("annotationId")) {
            // The edit holds only the annotation's id; whether to ask the user stands in the table
            // of annotations under that id.
            EXPECT_TRUE(edit["changeAnnotations"][e["annotationId"].get<std::string>()]["needsConfirmation"]);
            confirmed.insert(place);
        } else {
            model_places.insert(place);
        }
    }
    EXPECT_EQ(model_places, (std::set<std::pair<int, int>>{{2, 12}, {6, 5}}));
    EXPECT_EQ(confirmed, (std::set<std::pair<int, int>>{{3, 1}, {4, 10}}));
    // A variable's copied namesake is a GAUSS name of its own.
    json variable = rename_at(a, at(a, 1, "y"), "gdp", uri, utf8, true, refusal);
    EXPECT_EQ(places(variable["changes"][uri]), (std::set<std::pair<int, int>>{{1, 5}, {6, 1}, {6, 10}}));
}

// The names of a range reached through indexed names in loops and sums.
TEST(NameIndex, NamesThroughIndexes)
{
    analysis a = checked("var y1-y3 x;\n"                     // 1
                         "model;\n"                           // 2
                         "do i = 1 to 3;\n"                   // 3
                         "y$i = x(-1);\n"                     // 4
                         "endo;\n"                            // 5
                         "x = sum(j = 1 to 3: y$j) + y2;\n"   // 6
                         "end;\n");
    ASSERT_TRUE(a.checked);
    std::set<std::pair<int, int>> uses{{1, 5}, {4, 1}, {6, 21}, {6, 28}};
    // An indexed name is asked about as all the names it reaches, so its uses include the plain
    // y2; and y2 asked by itself includes the indexed names that reach it. All three questions
    // therefore have one answer.
    for (std::size_t offset : {at(a, 6, "y2"), at(a, 4, "y"), at(a, 6, "y")})
        EXPECT_EQ(places(references_at(a, offset, true, uri, utf8)), uses);
    std::string text = hover_text(a, at(a, 4, "y"));
    for (const char* part : {"indexed name", "3 declared names", "endogenous variable", "`y1`, `y2`, `y3`",
                             "Declared on line 1: `var y1-y3 x;`"})
        EXPECT_NE(text.find(part), std::string::npos) << text << "\nlacks: " << part;
    // Three names are reached but one place is returned, because a single range declares them all.
    EXPECT_EQ(places(definition_at(a, at(a, 6, "y"), uri, utf8)), (std::set<std::pair<int, int>>{{1, 5}}));
    analysis named = checked("var z1 z2;\nmodel;\ndo i = 1 to 2;\nz$i = 1;\nendo;\nend;\n");
    std::string refusal;
    prepare_rename_at(named, at(named, 1, "z2"), utf8, refusal);
    EXPECT_NE(refusal.find("indexed name (x$i) on line 4"), std::string::npos) << refusal;
}

TEST(NameIndex, TheOutline)
{
    analysis a = checked(model_text);
    // The true asks for the nested form, in which a statement holds its names or items as
    // children.
    json symbols = document_symbols(a, true, uri, utf8);
    std::vector<std::string> top;
    std::vector<std::string> items;
    std::vector<std::vector<std::string>> declared; // by var statement
    for (const json& s : symbols) {
        top.push_back(s["name"]);
        // The model has two var statements. Each opens a list of its own, so names put under the
        // wrong one would be seen.
        if (s["name"] == "var") {
            declared.emplace_back();
            for (const json& name : s["children"])
                declared.back().push_back(name["name"].get<std::string>() + " " + name["detail"].get<std::string>());
        }
        if (s["name"] == "model") {
            for (const json& item : s["children"])
                items.push_back(item["name"]);
        }
        if (s["name"] == "parameters") {
            EXPECT_EQ(s["children"].size(), 2u);
        }
    }
    // Statements come in the order of the text. The copied `alpha = 0.36;` and the comment have no
    // entry, and Sigma_e is listed in lower case.
    EXPECT_EQ(top, (std::vector<std::string>{"var", "varexo", "varrecur", "parameters", "var", "model",
                                             "initval", "shocks", "sigma_e", "rplot", "stoch_simul"}));
    // The loop is one item, named by its head: the equation inside it, `x$i = y(-i);`, is not
    // listed beside it.
    EXPECT_EQ(items, (std::vector<std::string>{"# r = alpha*2;", "y = alpha*k(-1) + e + r + w + technology_shock;",
                                               "c = y(+1) - beta_long_name*k;", "do i = 1 to 3;",
                                               "k = sum(j = 1 to 3: x$j);"}));
    // Each declaration holds its own names and ranges.
    EXPECT_EQ(declared, (std::vector<std::vector<std::string>>{
                            {"y endogenous variable", "c endogenous variable", "k endogenous variable"},
                            {"x1-x3 3 endogenous variable names"}}));
    // The flat form names each item's statement.
    json flat = document_symbols(a, false, uri, utf8);
    // The flat form has no children, so the statement is given by name. Entry 1 belongs to the
    // first `var`, whose names follow it in the list.
    EXPECT_EQ(flat[1]["containerName"], "var");
    // An item begins at its first token, past comments.
    analysis commented = checked("var y k;\nmodel;\ny = 1; // on y\n/* on k */ k = 2;\nend;\n");
    std::vector<std::string> named;
    for (const json& s : document_symbols(commented, true, uri, utf8))
        if (s["name"] == "model")
            for (const json& item : s["children"])
                named.push_back(item["name"]);
    EXPECT_EQ(named, (std::vector<std::string>{"y = 1;", "k = 2;"}));
    // A second model block, where the check stops, has no items of the
    // first.
    analysis two = checked("var y k;\nmodel;\ny = 1;\nk = 1;\nend;\nmodel;\nk = 2;\ny = 3;\nend;\n");
    std::vector<std::vector<std::string>> blocks;
    for (const json& s : document_symbols(two, true, uri, utf8))
        if (s["name"] == "model") {
            blocks.emplace_back();
            // A block without items may have no "children" at all. value() then gives an empty
            // array, where indexing a constant object by a missing key is not allowed.
            for (const json& item : s.value("children", json::array()))
                blocks.back().push_back(item["name"]);
        }
    // The second block keeps its entry, only empty, although it has equations: borrowing the first
    // block's items would be the error looked for here.
    EXPECT_EQ(blocks, (std::vector<std::vector<std::string>>{{"y = 1;", "k = 1;"}, {}}));
}

TEST(NameIndex, CompletionsOfEachPlace)
{
    analysis a = checked(model_text);
    // The text and the check are given apart, as they are while a user types: `a` stays the check
    // of model_text, and the texts below go on past its end. Labels are gathered in a set, so
    // their order is not tested.
    auto labels = [&](const std::string& text, std::size_t offset) {
        std::set<std::string> found;
        json list = completion_at(text, offset, a);
        for (const json& item : list["items"])
            found.insert(item["label"].get<std::string>());
        return found;
    };
    // The bracket is still open and "no" is the part typed, so only options that begin with it are
    // offered.
    std::string options = model_text + "stoch_simul(order=1, no";
    EXPECT_EQ(labels(options, options.size()),
              (std::set<std::string>{"nocorr", "nofunctions", "nomoments"}));
    // At the start of a statement the keywords beginning with "st" are offered.
    std::string statement = model_text + "st";
    EXPECT_EQ(labels(statement, statement.size()), (std::set<std::string>{"steady", "stoch_simul"}));
    // Typed since the check: a statement ended, another begun; an option
    // list opened.
    std::string typed = model_text + "resol(order = 1); st";
    EXPECT_EQ(labels(typed, typed.size()), (std::set<std::string>{"steady", "stoch_simul"}));
    // The options depend on the command before the bracket: simul offers replic for "rep".
    std::string opened = model_text + "simul(rep";
    EXPECT_EQ(labels(opened, opened.size()), (std::set<std::string>{"replic"}));
    // After a command that takes names, "be" finds the parameter beta_long_name, from the earlier
    // check.
    std::string names = model_text + "rplot be";
    EXPECT_EQ(labels(names, names.size()), (std::set<std::string>{"beta_long_name"}));
    // In the initval block: the words of blocks and the names, members of
    // ranges too.
    std::set<std::string> in_block = labels(model_text, at(a, 18, "y"));
    // x2 is written nowhere in the text; it can come only from the members of x1-x3.
    EXPECT_TRUE(in_block.count("end") && in_block.count("x2") && in_block.count("alpha"));
    // steady begins a statement outside blocks, so it must not be offered inside one.
    EXPECT_FALSE(in_block.count("steady"));
}

TEST(NameIndex, DiagnosticsMarkTheTokenOfTheirFinding)
{
    analysis a = checked("var y;\nmodel;\ny = y(-1) + yy2 + 2x;\nend;\n");
    json list = json::parse(diagnostics_text(a, utf8));
    std::set<std::pair<std::string, std::string>> found;
    for (const json& d : list) {
        // Turns the protocol's place back into an offset: the line's start plus the character. The
        // sum is right only because utf8 was asked for, where a character counts one byte; in
        // UTF-16 it would fail after any wider character.
        std::size_t from = a.lines[d["range"]["start"]["line"].get<std::size_t>()] +
                           d["range"]["start"]["character"].get<std::size_t>();
        std::size_t to = a.lines[d["range"]["end"]["line"].get<std::size_t>()] +
                         d["range"]["end"]["character"].get<std::size_t>();
        found.insert({std::string(a.text.substr(from, to - from)), d["message"]});
    }
    // Text and message are compared as a pair, so a right message on the wrong token fails.
    EXPECT_TRUE(found.count({"yy2", "'yy2' is not declared; it is copied into the program as it stands"}));
    EXPECT_TRUE(found.count({"2x", "'2x' is a number glued to a name: nothing multiplies them, and GAUSS "
                                   "reads '2x' as one word"}));
    // After a byte-order mark, which the check's places leave out: the
    // command's keyword, marked as the token there.
    analysis marked = checked("\xEF\xBB\xBFsteady;\n");
    json first = json::parse(diagnostics_text(marked, utf8))[0];
    // The mark takes three bytes, so the keyword begins at 3, and its six letters end at 9.
    EXPECT_EQ(first["range"]["start"]["character"], 3);
    EXPECT_EQ(first["range"]["end"]["character"], 9) << first;
}

// The diagnostics' text, written at once, is what the JSON library writes
// of them, whatever their messages hold; and so are those of a check that
// found nothing and of findings beyond those shown.
TEST(NameIndex, DiagnosticsAreWrittenAsTheJsonLibraryWrites)
{
    analysis a = checked("var y;\nmodel;\ny = 1; // \xC3\xA9\xF0\x9F\x98\x80\nend;\n");
    // The messages hold what a writer of JSON has to treat with care: quotes, backslashes, control
    // characters, characters of two and four bytes, a sequence cut short, bytes that are no UTF-8,
    // and nothing at all.
    std::vector<std::string> messages = {"plain", "a \"quote\" and a \\", "tab\tnew\nline\r\x01\x1F\x7F",
                                         "\xC3\xA9 \xF0\x9F\x98\x80", "cut \xC3", "\xFF\xFE bad", ""};
    // The check's own findings are replaced by made ones. The two lists go together by index, so
    // both are emptied and then filled in step.
    a.findings.clear();
    a.marks.clear();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        a.findings.push_back({{3, static_cast<int>(i) + 1}, i % 2 == 0, messages[i]});
        // The ends fall in different places of the line `y = 1; // ` with its two wide characters:
        // 12 is just after the first, 14 is inside the emoji's four bytes, 16 is the end of the
        // line, and 18 is already on the next.
        a.marks.push_back({a.lines[2] + i, a.lines[2] + 12 + 2 * i});
    }
    // Builds the list by the library from the same findings, as a standard to compare with. The
    // place comes from the mark, not from the finding's own line and column. The comparison is of
    // text, so the order of keys and the escapes must agree as well as the values.
    auto expected = [&](position_encoding encoding) {
        json list = json::array();
        for (std::size_t i = 0; i < a.findings.size(); ++i)
            list.push_back({{"range", range_json(a, a.marks[i].from, a.marks[i].to, encoding)},
                            {"severity", a.findings[i].error ? 1 : 2},
                            {"source", "korvel"},
                            {"message", a.findings[i].text}});
        return json_text(list);
    };
    for (position_encoding encoding : {position_encoding::utf8, position_encoding::utf16, position_encoding::utf32})
        EXPECT_EQ(diagnostics_text(a, encoding), expected(encoding));
    // The findings are still there, but a check that did not finish gives only the one diagnostic
    // of its failure, put on the six bytes of the first line, `var y;`. The quotes in the reason
    // test the escapes on this path too.
    a.checked = false;
    a.failure = "the check \"stopped\"";
    EXPECT_EQ(diagnostics_text(a, utf8),
              json_text(json::array({{{"range", range_json(a, 0, 6, utf8)}, {"severity", 1}, {"source", "korvel"},
                                      {"message", "korvel could not check this text: the check \"stopped\""}}})));
    // The findings beyond those shown, in one diagnostic of their own.
    a.checked = true;
    // Two more than are shown, so the last diagnostic has to stand for more than one finding. Both
    // lists grow alike, to keep a mark for each finding.
    a.findings.resize(diagnostics_limit + 2, a.findings[0]);
    a.marks.resize(diagnostics_limit + 2, a.marks[0]);
    std::string text = diagnostics_text(a, utf8);
    json list = json::parse(text);
    // Those up to the limit, and one more for the two left over.
    ASSERT_EQ(list.size(), diagnostics_limit + 1);
    // Parsed and written again, the text must not change, which holds the added diagnostic to the
    // library's form as well.
    EXPECT_EQ(json_text(list), text);
    // In the protocol 3 is information, below the 1 of errors and the 2 of warnings: the last
    // entry is a note and no finding.
    EXPECT_EQ(list.back()["severity"], 3);
}

} // namespace
