// Name ranges, name order and lookups of the variable table.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "grammar/declarations.h"
#include "symbols/var_table.h"

namespace {

// Names added by one range, in the order they were appended; a refused
// range adds none.
std::vector<std::string> range(const char* a, const char* b)
{
    std::size_t before = var_list.size();
    bool added = declare_range(a, b, KIND_ENDO);
    std::vector<std::string> names;
    for (std::size_t i = before; i < var_list.size(); ++i)
        names.push_back(var_list[i].name);
    EXPECT_EQ(added, !names.empty()) << a << "-" << b;
    return names;
}

using Names = std::vector<std::string>;

TEST(VarTable, NameRanges)
{
    struct Case {
        const char* first;
        const char* last;
        Names names;
    } cases[] = {
        {"x1", "x5", {"x1", "x2", "x3", "x4", "x5"}},
        {"x8", "x12", {"x8", "x9", "x10", "x11", "x12"}},
        {"x10", "x15", {"x10", "x11", "x12", "x13", "x14", "x15"}},
        {"x1", "x12", {}},
        {"x5", "x1", {}},
        {"x05", "x10", {"x5", "x6", "x7", "x8", "x9", "x10"}},
        {"x05", "x07", {"x05", "x06", "x07"}},
        // The ends share "x10": the numbers counted are 00 to 10.
        {"x1000", "x1010",
         {"x100", "x101", "x102", "x103", "x104", "x105", "x106", "x107", "x108", "x109",
          "x1010"}},
        {"a1b", "a3b", {"a1", "a2", "a3"}},
        {"x3", "x03", {"x3"}},
        {"same", "same", {}},
        {"ab", "a1", {}},
        {"x1", "x99999999999", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(range(c.first, c.last), c.names) << c.first << "-" << c.last;
}

TEST(VarTable, RangeMembersTakeTheKind)
{
    declare_range("kindr1", "kindr3", KIND_PARAM);
    for (const char* name : {"kindr1", "kindr2", "kindr3"}) {
        var* v = var_search(name);
        ASSERT_NE(v, nullptr) << name;
        EXPECT_EQ(v->endo_exo, KIND_PARAM);
    }
}

TEST(VarTable, ComparisonFoldsCaseAndOrdersByCode)
{
    EXPECT_LT(var_comp("a_b", "ab"), 0);
    EXPECT_LT(var_comp("A1", "a_"), 0);
    EXPECT_LT(var_comp("ab", "abc"), 0);
    EXPECT_EQ(var_comp("Alpha", "aLPHA"), 0);
    EXPECT_GT(var_comp("b", "A"), 0);
}

TEST(VarTable, LookupIgnoresCaseAndSeesEveryEntryAtOnce)
{
    add_var("Zeta1", KIND_ENDO);
    add_var("beta1", KIND_EXO);
    ASSERT_NE(var_search("ZETA1"), nullptr);
    EXPECT_EQ(var_search("zeta1")->name, "Zeta1");
    EXPECT_EQ(var_search("BETA1")->endo_exo, KIND_EXO);
    EXPECT_EQ(var_search("gamma1"), nullptr);
}

TEST(VarTable, ANewEntryHidesAnOlderOneOfTheSameNameEvenAfterLookups)
{
    add_var("Shadowed", KIND_ENDO);
    // Found several times before and after the table grows.
    var* first = var_search("shadowed");
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 3000; ++i)
        add_var("fill" + std::to_string(i), KIND_PARAM);
    EXPECT_EQ(var_search("SHADOWED"), first);
    add_var("shadowed", KIND_INDEX);
    var* second = var_search("Shadowed");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->endo_exo, KIND_INDEX);
    EXPECT_EQ(var_search("fill2999")->endo_exo, KIND_PARAM);
}

// The entries whose names begin with `prefix`, in table order.
std::vector<std::string> table_order(const std::string& prefix)
{
    std::vector<std::string> names;
    for (const var* v : vars_by_name())
        if (var_comp(std::string_view(v->name).substr(0, prefix.size()), prefix) == 0)
            names.push_back(v->name);
    return names;
}

TEST(VarTable, TableOrderFoldsCaseAndKeepsDeclarationOrderAmongEqualNames)
{
    // Names that agree in their first 16 characters and beyond, prefixes,
    // digits and '_' against letters, letter case.
    for (const char* name : {"qq_long_name_part_b", "QQ_long_name_part_a2", "qq_long_name_part_a",
                             "qq_b", "QQ_A", "qq_a", "qq_a1", "qq_", "Qq_a_",
                             "qq_x_very_long_shared_prefix_of_names_1",
                             "QQ_X_VERY_LONG_SHARED_PREFIX_OF_NAMES_0",
                             "qq_x_very_long_shared_prefix_of_names",
                             "qq_x_very_long_shared_prefix_of_NAMES_0"})
        add_var(name, KIND_ENDO);
    std::vector<std::string> expected = {"qq_",
                                         "QQ_A",
                                         "qq_a",
                                         "qq_a1",
                                         "Qq_a_",
                                         "qq_b",
                                         "qq_long_name_part_a",
                                         "QQ_long_name_part_a2",
                                         "qq_long_name_part_b",
                                         "qq_x_very_long_shared_prefix_of_names",
                                         "QQ_X_VERY_LONG_SHARED_PREFIX_OF_NAMES_0",
                                         "qq_x_very_long_shared_prefix_of_NAMES_0",
                                         "qq_x_very_long_shared_prefix_of_names_1"};
    EXPECT_EQ(table_order("qq_"), expected);

    // Entries added later are merged in; among equal names the older first.
    add_var("qq_A", KIND_INDEX);
    add_var("qq_0", KIND_EXO);
    expected.insert(expected.begin() + 3, "qq_A");
    expected.insert(expected.begin() + 1, "qq_0");
    EXPECT_EQ(table_order("qq_"), expected);
}

TEST(VarTable, EntriesStayInPlaceAndTheIndexStaysOrdered)
{
    add_var("stay_here", KIND_ENDO);
    var* kept = var_search("stay_here");
    for (int i = 0; i < 5000; ++i)
        add_var("grow" + std::to_string(i), KIND_INDEX);
    EXPECT_EQ(var_search("stay_here"), kept);
    EXPECT_EQ(kept->name, "stay_here");

    const var* previous = nullptr;
    for (const var* v : vars_by_name()) {
        if (previous != nullptr) {
            EXPECT_LE(var_comp(previous->name, v->name), 0);
        }
        previous = v;
    }
    EXPECT_EQ(vars_by_name().size(), var_list.size());
    EXPECT_EQ(static_cast<std::size_t>(var_nbr), var_list.size());
}

// Lookups of names that end in a number, before and after the table gives
// up its index by number (when the numbers lie too far apart), in a table
// that holds these names only.
TEST(VarTable, NamesEndingInANumberAreFoundWithOrWithoutTheirIndex)
{
    auto expect = [](const char* key, const var* entry) { EXPECT_EQ(var_search(key), entry) << key; };
    for (int i = 1; i <= 50; ++i)
        add_var("y" + std::to_string(i), KIND_ENDO);
    for (int i = 300; i >= 200; --i)
        add_var("d" + std::to_string(i), KIND_EXO);
    add_var("q007", KIND_PARAM);
    add_var("x_0", KIND_ENDO);
    add_var("Y7", KIND_RECUR);
    add_var("y3", KIND_INDEX);
    for (int pass = 0; pass < 2; ++pass) {
        expect("y1", &var_list[0]);
        expect("Y50", &var_list[49]);
        expect("y51", nullptr);
        expect("y0", nullptr);
        expect("d250", &var_list[50 + 50]);
        expect("D200", &var_list[150]);
        expect("d301", nullptr);
        expect("q007", &var_list[151]);
        expect("q7", nullptr);
        expect("X_0", &var_list[152]);
        expect("y7", &var_list[153]); // the newer entry of the same name
        expect("Y3", &var_list[154]);
        expect("y", nullptr);
        // Far apart: the index by number is given up, lookups go on.
        add_var("far999999999", KIND_ENDO);
        expect("far999999999", &var_list.back());
    }
}

// Names that end in a number, where the index tells them apart by stem,
// digits and letter case alone: each key against the entry it must find,
// before and after numbering, and once more after the index is given up.
TEST(VarTable, NumberedNamesDifferingInStemDigitsOrCaseAreToldApart)
{
    const char* names[] = {"y7",      "Y07",  "y007", "inv7", "INV12", "household_capital_7",
                           "a1b7",    "k5",   "e5",   "K5",   "e",     "household_capitaL_8",
                           "Pi7"};
    const int kinds[] = {KIND_ENDO, KIND_EXO,  KIND_PARAM, KIND_ENDO, KIND_RECUR, KIND_ENDO, KIND_EXO,
                         KIND_ENDO, KIND_EXO,  KIND_INDEX, KIND_PARAM, KIND_PARAM, KIND_RECUR};
    for (std::size_t i = 0; i < std::size(names); ++i)
        add_var(names[i], kinds[i]);
    // Enough short stems of their own to make the stems' table grow.
    for (int i = 0; i < 300; ++i)
        add_var("t" + std::string(1, static_cast<char>('a' + i % 26)) + std::to_string(i / 26) + "x" +
                    std::to_string(i),
                KIND_ENDO);
    struct Case {
        const char* key;
        int entry; // place in var_list, -1 for none
    } cases[] = {
        {"Y7", 0},   {"y07", 1},   {"y007", 2},  {"y0007", -1}, {"INV7", 3},  {"inv07", -1},
        {"iNv12", 4}, {"inv12x", -1}, {"HOUSEHOLD_capital_7", 5}, {"household_capital_8", 11},
        {"household_capital_9", -1}, {"household_capita_7", -1}, {"A1B7", 6}, {"a1b07", -1},
        {"ab7", -1}, {"a17", -1},  {"k5", 9},    {"E5", 8},     {"e", 10},    {"y8", -1},
        {"q7", -1},  {"pi7", 12},  {"PI07", -1}, {"7", -1},     {"y4294967303", -1},
        {"tz10x285", 13 + 285}, {"TA0X0", 13}, {"ta0x26", -1}, {"household_capital_07", -1},
    };
    auto check = [&](const char* when) {
        for (const Case& c : cases) {
            var_ref found = var_lookup(c.key);
            const var* expected = c.entry < 0 ? nullptr : &var_list[static_cast<std::size_t>(c.entry)];
            bool right = found.entry == expected &&
                         (expected == nullptr ||
                          (found.nbr == expected->nbr && found.endo_exo == expected->endo_exo));
            EXPECT_TRUE(right) << when << ": " << c.key;
        }
    };
    check("declared");
    for (var& v : var_list)
        v.nbr = 100 + v.id;
    var_numbers_set();
    check("numbered");
    // Entered after the numbering: found with the number it has.
    add_var("late9", KIND_ENDO);
    EXPECT_EQ(var_lookup("LATE9").entry, &var_list.back());
    EXPECT_EQ(var_lookup("late9").nbr, 0);
    add_var("far999999999", KIND_ENDO);
    check("given up");
}

} // namespace
