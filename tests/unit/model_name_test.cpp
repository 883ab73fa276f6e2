// Which command-line arguments name a model file, and their base names.
#include <gtest/gtest.h>

#include <string>

#include "driver/model_name.h"

// Checks model_base_name on bare names, paths and refused arguments. Only the last path component
// decides, so the dots in "../models/rbc" and "v1.2/rbc" start no extension, and only .mod and
// .mdl, in either case, are taken and cut off.
TEST(ModelName, ExtensionOfTheLastPathComponent)
{
    struct Case {
        const char* arg;
        bool accepted;
        const char* base;
    } cases[] = {
        {"rbc", true, "rbc"},
        {"rbc.mod", true, "rbc"},
        {"rbc.MoD", true, "rbc"},
        {"rbc.mdl", true, "rbc"},
        {"../models/rbc.mod", true, "../models/rbc"},
        {"./rbc", true, "./rbc"},
        {"v1.2/rbc", true, "v1.2/rbc"},
        {"v1.2/rbc.MDL", true, "v1.2/rbc"},
        {"rbc.txt", false, ""},
        {"rbc.mod.bak", false, ""},
        {"rbc.", false, ""},
    };
    for (const auto& c : cases) {
        std::string base;
        EXPECT_EQ(model_base_name(c.arg, base), c.accepted) << c.arg;
        // A refused argument promises nothing about base, so it is compared only after acceptance.
        if (c.accepted) {
            EXPECT_EQ(base, c.base) << c.arg;
        }
    }
}
