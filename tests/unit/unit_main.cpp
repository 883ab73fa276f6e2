// Entry point of the unit tests; also runs the translations that the tests
// ask for, each in a process of its own (see translate). Death tests, too,
// run in a new copy of this program, so that what earlier tests left in the
// translator's state cannot change their outcome in any test order.
#include <gtest/gtest.h>

#include <cstring>

#include "symbols/held_model.h"
#include "test_streams.h"

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], translate_option) == 0)
        run_translation(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], translate_queues_option) == 0) {
        hold_as_queues = true;
        run_translation(argv[2], argv[3]);
    }
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
