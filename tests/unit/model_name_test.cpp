// Which command-line arguments name a model file, and their base names.
#include <gtest/gtest.h>

#include <string>

#include "driver/model_name.h"

// The extension starts at the first '.' after the last '/', so "v1.2/rbc" has none and is accepted
// whole, while "my.rbc.mod" is refused although it ends in .mod.
TEST(ModelName, ExtensionOfTheLastPathComponent)
{
    // A refused name comes with what is wrong with it.
    struct Case {
        const char* arg;
        bool accepted;
        // The expected base name, directories kept, if accepted is true; otherwise the exact
        // wording of the reason.
        const char* base_or_why;
    } cases[] = {
        {"rbc", true, "rbc"},
        {"rbc.mod", true, "rbc"},
        {"rbc.MoD", true, "rbc"},
        {"rbc.mdl", true, "rbc"},
        {"../models/rbc.mod", true, "../models/rbc"},
        {"./rbc", true, "./rbc"},
        {"v1.2/rbc", true, "v1.2/rbc"},
        {"v1.2/rbc.MDL", true, "v1.2/rbc"},
        {"rbc.txt", false, "its extension '.txt' is neither .mod nor .mdl"},
        {"rbc.mod.bak", false, "its extension '.mod.bak' is neither .mod nor .mdl"},
        {"rbc.", false, "its extension '.' is neither .mod nor .mdl"},
        {"my.rbc.mod", false,
         "the name has a second '.', and all from the first '.' on, '.rbc.mod', is read as its "
         "extension"},
        {"v1.2/my.rbc.MDL", false,
         "the name has a second '.', and all from the first '.' on, '.rbc.MDL', is read as its "
         "extension"},
    };
    for (const auto& c : cases) {
        // Both strings are new for each case, so a result left by an earlier one cannot satisfy
        // the comparison.
        std::string base;
        std::string why;
        EXPECT_EQ(model_base_name(c.arg, base, &why), c.accepted) << c.arg;
        // Only the string that belongs to the expected outcome is compared; the other's content is
        // left open.
        EXPECT_EQ(c.accepted ? base : why, c.base_or_why) << c.arg;
    }
}
